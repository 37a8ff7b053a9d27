// A window for the game model with no toolkit: it keeps what the model shows (squares, table,
// texts, the clock's and the buttons' state) and lets a test act inside the model's pumps and
// deferred calls, as a window's pending events would.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameView.h"
#include "MemoryGrid.h"

namespace wirdel::support {

class FakeSquare : public game::SquareView {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void SetLetterHidden(bool hidden) override { letterHidden = hidden; }
  void SetBackground(game::TColor color) override { background = color; }
  game::TColor Background() const override { return background; }
  void SetFontColor(game::TColor color) override { fontColor = color; }

  std::string caption;
  bool letterHidden = false;
  game::TColor background = 0xC0C0C0;  // a window's own colour before the first game
  game::TColor fontColor = 0;
};

class FakeGameView : public play::GameView {
 public:
  game::SquareView& Square(int row, int column) override {
    return squares[static_cast<std::size_t>(row * game::BoardSize + column)];
  }
  game::StringGrid& Table() override { return table; }
  void ShowTableEnd() override {}
  void SetRowPath(int row, const game::SquarePath& path) override { rowPaths[row] = path; }
  void ClearRowPaths() override { rowPaths.clear(); }
  void SetPathsHidden(bool hidden) override { pathsHidden = hidden; }
  void ShowWord(const std::string& text) override { word = text; }
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void ShowPassingStatus(const std::string& text) override { statuses.push_back(text); }
  void AnnounceStatus() override {}
  void RepaintStatus() override {}
  void ShowClock(const std::string& text) override { clock = text; }
  void SetClockRunning(bool running) override { clockRunning = running; }
  void SetLongWorkCommandsEnabled(bool enabled) override { longWorkEnabled = enabled; }
  void ShowError(const std::string& text, const std::string&) override { errors.push_back(text); }
  void Beep() override { ++beeps; }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump(pumps);
  }
  void RunLater(std::function<void()> call) override { later.push_back(std::move(call)); }
  void SaveFocus() override { ++focusSaves; }
  void RestoreFocus() override { ++focusRestores; }
  void FocusTable() override {}
  void Close() override {
    ++closes;
    if (onClose) onClose();
  }

  // The deferred calls, as the next turn of an event loop runs them.
  void RunDeferredCalls() {
    std::vector<std::function<void()>> calls;
    calls.swap(later);
    for (const auto& call : calls) call();
  }
  std::string Status() const { return statuses.empty() ? std::string() : statuses.back(); }
  // The 25 backgrounds, row-major: 'Y' yellow, 'W' white, '-' any other colour.
  std::string Colours() const {
    std::string colours;
    for (const FakeSquare& square : squares) {
      colours += square.background == game::Yellow  ? 'Y'
                 : square.background == game::White ? 'W'
                                                    : '-';
    }
    return colours;
  }

  std::array<FakeSquare, game::SquareCount> squares;
  game::MemoryGrid table;
  std::map<int, game::SquarePath> rowPaths;
  bool pathsHidden = false;
  std::string word, clock;
  std::vector<std::string> statuses;  // the lasting and the passing ones, in order
  bool clockRunning = false;
  bool longWorkEnabled = true;
  std::vector<std::string> errors;
  int beeps = 0;
  int pumps = 0;
  // Runs at every pump with its number, as the window's pending events would.
  std::function<void(int)> onPump;
  std::vector<std::function<void()>> later;
  int focusSaves = 0, focusRestores = 0;
  int closes = 0;
  std::function<void()> onClose;
};

}  // namespace wirdel::support
