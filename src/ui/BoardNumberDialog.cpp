/*
 * Asks for a number in one line of text and checks it when the player confirms, not while they
 * type. The confirm button leads to accept(), which parses the text and either keeps the number
 * and closes the dialog, or shows the refusal and leaves it open. Editing the text then clears the
 * refusal, so the next attempt starts clean.
 */
#include "BoardNumberDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wirdel::ui {

BoardNumberDialog::BoardNumberDialog(QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(this)), refusal_(new QLabel(this)) {
  setObjectName(QStringLiteral("BoardNumberDialog"));
  setWindowTitle(QStringLiteral("Gra o numerze"));
  auto* prompt = new QLabel(QStringLiteral("&Numer planszy (od 0 do 4294967295):"), this);
  prompt->setBuddy(edit_);
  edit_->setObjectName(QStringLiteral("EditBoardNumber"));
  edit_->setAccessibleName(QStringLiteral("Numer planszy"));
  refusal_->setObjectName(QStringLiteral("BoardNumberRefusal"));
  refusal_->setWordWrap(true);
  // Hidden, the label takes no room in the layout; accept() shows it when it refuses a text.
  refusal_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Graj"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  connect(buttons, &QDialogButtonBox::accepted, this, &BoardNumberDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &BoardNumberDialog::reject);
  // A refusal stands until the text changes.
  connect(edit_, &QLineEdit::textEdited, this, [this] {
    // textEdited comes from the user's own edits, not from setText().
    refusal_->hide();
    edit_->setAccessibleDescription(QString());
  });

  auto* layout = new QVBoxLayout(this);
  // The dialog grows to show a refusal whole.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(prompt);
  layout->addWidget(edit_);
  layout->addWidget(refusal_);
  layout->addWidget(buttons);
}

// Each attempt overwrites number_, so a refused text leaves it empty and QDialog::accept() is
// reached only with a number.
void BoardNumberDialog::accept() {
  number_ = game::ParseBoardNumber(edit_->text().toStdString());
  if (!number_) {
    refusal_->setText(QStringLiteral(
        "To nie jest numer planszy: same cyfry, bez znaku i odstępów, od 0 do 4294967295."));
    refusal_->show();
    // A screen reader hears the refusal with the field it is about.
    edit_->setAccessibleDescription(refusal_->text());
    edit_->setFocus();
    // With the whole text selected, the next key typed replaces it.
    edit_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace wirdel::ui
