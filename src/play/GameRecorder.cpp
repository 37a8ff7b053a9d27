/*
 * Turns the model's game-ended event into a history record and appends it to the history file.
 * RecordOf copies the event's figures and adds the time, the possible points and the word list's
 * details. A failed append only raises a flag, which TakeFailure hands out and clears.
 */
#include "GameRecorder.h"

#include "GameHistory.h"
#include "LocalTime.h"
#include "PossiblePoints.h"

namespace wirdel::play {

namespace {

// The file name alone, whichever system's separator stands before it.
std::string FileNameOf(const std::string& path) {
  // Both "a/b.txt" and "a\b.txt" give "b.txt"; a path with no separator comes back whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

GameRecorder::GameRecorder(const GameModel& model, const GameState& state, std::string historyPath,
                           Clock now)
    : model_(model), state_(state), historyPath_(std::move(historyPath)), now_(std::move(now)) {}

void GameRecorder::OnGameEnded(const GameEnded& ended) {
  lastGame_ = RecordOf(ended);
  // The record is kept before the write is tried, so LastGame has it even when the file refuses
  // it. A later success does not lower the flag.
  if (!AppendGameRecord(historyPath_, *lastGame_)) failed_ = true;
}

bool GameRecorder::TakeFailure() {
  return std::exchange(failed_, false);
}

std::string GameRecorder::LocalTimeNow() {
  return game::Iso8601Text(game::LocalNow());
}

GameRecord GameRecorder::RecordOf(const GameEnded& ended) const {
  GameRecord record;
  record.played = now_();
  record.number = ended.boardNumber;
  record.daily = ended.daily;
  for (const std::string& letter : ended.letters) record.letters += letter;
  record.maxLength = ended.maxWordLength;
  record.seconds = ended.secondsPlayed;
  for (const ScoredRow& row : ended.rows) record.words.push_back({row.word, row.points});
  record.total = ended.totalScore;
  record.shortest = ended.shortestWord;
  record.timeLimit = ended.timeLimit;
  record.properNames = ended.properNamesKept;
  // With no list loaded there is nothing to find, and nothing to count.
  if (!model_.DictionaryPath().empty() && state_.Dictionary) {
    // Set together with the dictionary, so a record has both or neither.
    record.possible = PossiblePoints(ended.letters, ended.maxWordLength, *state_.Dictionary);
    record.dictionary = RecordedDictionary{FileNameOf(model_.DictionaryPath()),
                                           static_cast<std::int64_t>(state_.Dictionary->Count())};
  }
  return record;
}

}  // namespace wirdel::play
