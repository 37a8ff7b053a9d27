// What the model asks of a window: the small, toolkit-free surface every window implements (the
// Qt window and the Win32 one), so that everything a window must decide is decided by the model.
// Texts are Windows-1250; a window converts them where it shows them.
#pragma once

#include <functional>
#include <string>

#include "SquarePath.h"
#include "SquareView.h"
#include "StringGrid.h"

namespace wirdel::play {

class GameView {
 public:
  virtual ~GameView() = default;

  // The board: the label of square (row, column), bound once when the model is made. Its
  // background is only shown: the model keeps which squares are white itself.
  virtual game::SquareView& Square(int row, int column) = 0;

  // The word table: the model writes every cell; the grid only shows them.
  virtual game::StringGrid& Table() = 0;
  // Scrolls so the last row (the total) shows.
  virtual void ShowTableEnd() = 0;
  // The path the overlay draws for grid row `row`; cleared with the table.
  virtual void SetRowPath(int row, const game::SquarePath& path) = 0;
  virtual void ClearRowPaths() = 0;
  // While the letters are hidden (before the first game, paused), no path is drawn.
  virtual void SetPathsHidden(bool hidden) = 0;

  // The word box, which shows the word being built.
  virtual void ShowWord(const std::string& word) = 0;
  // The status line: a message that stays, and the passing texts of long work (progress), of
  // which only the last is announced, by AnnounceStatus, when the work ends.
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void ShowPassingStatus(const std::string& text) = 0;
  virtual void AnnounceStatus() = 0;
  // Paints the status line now, handling no event: the one repaint before a word's lookup.
  virtual void RepaintStatus() = 0;
  virtual void ShowClock(const std::string& text) = 0;
  // The one-second timer, which calls the model's Tick. Turning on a running timer keeps its
  // second going; turning on a stopped one starts a full second.
  virtual void SetClockRunning(bool running) = 0;
  // "Słownik" and "Komputer", and every other way to ask for long work (menus, drops, keys).
  virtual void SetLongWorkCommandsEnabled(bool enabled) = 0;
  // A modal message box with one OK button.
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
  // A typed letter the board cannot take.
  virtual void Beep() = 0;

  // Handles every pending window event, then returns: clicks, ticks and commands run inside.
  virtual void PumpEvents() = 0;
  // Runs `call` at the next turn of the event loop, once the event being handled is done.
  virtual void RunLater(std::function<void()> call) = 0;

  // Long work keeps the focus where it was: saved when the work begins (a window may move it off
  // the buttons it disables), given back when it ends unless the player moved it meanwhile.
  virtual void SaveFocus() = 0;
  virtual void RestoreFocus() = 0;
  // A new game puts the focus on the word table, so keys meant for the board press no button.
  virtual void FocusTable() = 0;
  // Closes the window; asked for when a close had to wait for long work to return.
  virtual void Close() = 0;
};

}  // namespace wirdel::play
