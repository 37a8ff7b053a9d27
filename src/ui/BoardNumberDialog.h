// "Gra o numerze…": asks for a board's number in one line. A text that is no number (anything
// but decimal digits, or more than 4294967295) is refused in the dialog with the reason, and the
// dialog stays open; nothing changes until a number is accepted.
#pragma once

#include <QDialog>
#include <optional>

#include "BoardNumber.h"

class QLabel;
class QLineEdit;

namespace wirdel::ui {

class BoardNumberDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BoardNumberDialog(QWidget* parent);

  // The number accepted, once the dialog was accepted.
  std::optional<game::BoardNumber> Number() const { return number_; }

  void accept() override;

 private:
  QLineEdit* edit_;
  QLabel* refusal_;
  std::optional<game::BoardNumber> number_;
};

}  // namespace wirdel::ui
