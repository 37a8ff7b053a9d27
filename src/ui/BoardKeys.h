// The keys that build words on the board, taken from whichever control of the
// window has the focus, so the player never has to click the board first. One
// control is left alone to edit its own text. Space, Tab and the arrows are not
// taken: buttons and the word table keep them.
#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace wirdel::ui {

class BoardKeys : public QObject {
  Q_OBJECT

 public:
  // Watches key presses for `window` and its controls, except `ownKeys`.
  BoardKeys(QWidget* window, QWidget* ownKeys);

 signals:
  void Letter(char cp1250);
  void TakeBack();  // Backspace
  void Drop();      // Escape
  void Submit();    // Enter or Return

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Handle(const QKeyEvent& key);

  QWidget* window_;
  QPointer<QWidget> ownKeys_;
};

}  // namespace wirdel::ui
