// The control ID of every named control of the Windows window. Tests outside this repository
// find the controls by these numbers (the README lists them), so they never change.
#pragma once

namespace wirdel::win32 {

// Square (row, column) is LabelLitFirstId + 10 * row + column: 100 ... 144.
inline constexpr int LabelLitFirstId = 100;
constexpr int LabelLitId(int row, int column) {
  return LabelLitFirstId + 10 * row + column;
}

inline constexpr int ButtonSlownikId = 201;
inline constexpr int ButtonLosujId = 202;
inline constexpr int ButtonPauseId = 203;
inline constexpr int ButtonKomputerId = 204;
inline constexpr int EditSlowoId = 211;
inline constexpr int EditMaxWordLengthId = 212;
inline constexpr int PanelStatusId = 221;
inline constexpr int PanelTimeId = 222;
inline constexpr int LabelMaxLnId = 223;
inline constexpr int StringGridSlowaId = 231;

// The clock's timer, on the main window.
inline constexpr unsigned TimerTimeId = 1;

}  // namespace wirdel::win32
