// Writes every finished game to the history file as the model ends it: the model's "game ended"
// event, the board's possible points worked out at once, the list that lookups use. A game the
// file does not take is lost, but never the game in play: the failure waits, once, for the
// history window to say it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "GameEvents.h"
#include "GameModel.h"
#include "GameRecord.h"
#include "GameState.h"

namespace wirdel::play {

class GameRecorder : public GameObserver {
 public:
  // The local time, ISO 8601 with its offset.
  using Clock = std::function<std::string()>;

  // Records `model`'s games, whose lists `state` holds, in the file at `historyPath` (UTF-8).
  GameRecorder(const GameModel& model, const GameState& state, std::string historyPath,
               Clock now = LocalTimeNow);

  void OnGameEnded(const GameEnded& ended) override;

  const std::string& HistoryPath() const { return historyPath_; }
  // The last game recorded (or not written) since the window opened.
  const std::optional<GameRecord>& LastGame() const { return lastGame_; }
  // Whether a game could not be written since this was last asked.
  bool TakeFailure();

  static std::string LocalTimeNow();

 private:
  GameRecord RecordOf(const GameEnded& ended) const;

  const GameModel& model_;
  const GameState& state_;
  std::string historyPath_;
  Clock now_;
  std::optional<GameRecord> lastGame_;
  bool failed_ = false;
};

}  // namespace wirdel::play
