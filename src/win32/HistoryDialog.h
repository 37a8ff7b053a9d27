// "Historia gier…" on Windows: a modal dialog over the recorded games, newest first (date, board
// number with the day's board marked, points, words, share of the possible points), the best
// results overall, per maximum length and per board, a chart of points or share over time, and
// the selected game's words. "Kopiuj wynik" copies the selected game's result line; "Zagraj
// ponownie" closes the dialog and says which board to deal, so the caller deals it once the
// dialog is gone. It only shows what it is given: reading the file is the caller's.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "BoardNumber.h"
#include "GameRecord.h"

namespace wirdel::win32 {

// The dialog's controls; tests outside this repository find them by these IDs.
inline constexpr int HistoryFailureId = 1101;
inline constexpr int HistoryGamesId = 1102;
inline constexpr int HistoryWordsId = 1103;
inline constexpr int HistoryBestId = 1104;
inline constexpr int HistoryMeasureId = 1105;
inline constexpr int HistoryChartId = 1106;
inline constexpr int HistoryReplayId = 1107;
inline constexpr int HistoryCopyId = 1108;
inline constexpr int HistoryGamesLabelId = 1111;
inline constexpr int HistoryWordsLabelId = 1112;
inline constexpr int HistoryBestLabelId = 1113;
inline constexpr int HistoryMeasureLabelId = 1114;
inline constexpr int HistoryCloseId = IDCANCEL;
inline constexpr wchar_t HistoryCaption[] = L"Historia gier";

// `games` oldest first, as the file holds them; `failure`, when not empty, says that a game could
// not be recorded. The board to deal when the player asked to play the selected game again.
std::optional<game::BoardNumber> ShowHistory(HWND owner, const std::vector<play::GameRecord>& games,
                                             const std::wstring& failure);

}  // namespace wirdel::win32
