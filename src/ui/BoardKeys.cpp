#include "BoardKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "CodePage1250.h"

namespace wirdel::ui {

BoardKeys::BoardKeys(QWidget* window, QWidget* ownKeys, std::function<bool()> wordInProgress)
    : QObject(window),
      window_(window),
      ownKeys_(ownKeys),
      wordInProgress_(std::move(wordInProgress)) {
  // On the application, since a key goes to the focused control first and
  // the word table would use letters and Backspace for itself.
  qApp->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // A key the box leaves unused goes on to its parents: it is still the box's.
  if (widget == ownKeys_ || window_->focusWidget() == ownKeys_) return false;
  return Handle(*static_cast<QKeyEvent*>(event));
}

bool BoardKeys::Handle(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Backspace:
      emit TakeBack();
      return true;
    case Qt::Key_Escape:
      emit Drop();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Submit();
      return true;
    case Qt::Key_Space:
      if (!wordInProgress_() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
      emit Submit();
      return true;
    default:
      break;
  }
  // With Ctrl a letter is a command (a shortcut, or Ctrl+C in the word table).
  const QString text = key.text();
  if (text.size() != 1 || !text[0].isLetter() || key.modifiers() & Qt::ControlModifier)
    return false;
  // A letter the code page lacks is on no square: taken, and it builds nothing.
  if (const auto byte = dict::UnicodeToCp1250(text[0].unicode()))
    emit Letter(static_cast<char>(*byte));
  return true;
}

}  // namespace wirdel::ui
