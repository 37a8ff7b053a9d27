// The keys that build words on the board, taken from whichever control of the
// window has the focus, so the player never has to click the board first. One
// control is left alone to edit its own text. Space submits a word in progress,
// so a player who ends words with it never presses a focused button instead;
// with no word in progress it stays the buttons', as do Tab and the arrows.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace wirdel::ui {

class BoardKeys : public QObject {
  Q_OBJECT

 public:
  // Watches key presses for `window` and its controls, except `ownKeys`;
  // `wordInProgress` says whether a word is being built.
  BoardKeys(QWidget* window, QWidget* ownKeys, std::function<bool()> wordInProgress);

 signals:
  void Letter(char cp1250);
  void TakeBack();  // Backspace
  void Drop();      // Escape
  void Submit();    // Enter or Return, or Space with a word in progress

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Handle(const QKeyEvent& key);

  QWidget* window_;
  QPointer<QWidget> ownKeys_;
  std::function<bool()> wordInProgress_;
};

}  // namespace wirdel::ui
