/*
 * Turns menu picks, double clicks and keys on the word table into lookups and clipboard copies.
 * The event filter sees context-menu and key events before the table does, and keeps those it
 * handles. Rows go through WordAt, which gives nothing for a row without a word, so such rows
 * cause no action.
 */
#include "WordTableMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <iostream>

#include "Cp1250Text.h"
#include "TStringGrid.h"
#include "WordLookupUrl.h"
#include "WordTableText.h"

namespace wirdel::ui {

// The score is held by reference, so the caller's variable must outlive this object.
WordTableMenu::WordTableMenu(TStringGrid* table, const int& totalScore,
                             std::function<QString()> lookupPattern)
    : QObject(table),
      table_(table),
      totalScore_(totalScore),
      lookupPattern_(std::move(lookupPattern)),
      menu_(new QMenu(table)) {
  menu_->setObjectName(QStringLiteral("WordTableMenu"));
  // The menu acts on the word it was opened for, even if the table changes meanwhile.
  menu_->addAction(QStringLiteral("Znaczenie słowa…"), this, [this] { LookUp(menuWord_); });
  menu_->addAction(QStringLiteral("Kopiuj słowo"), this,
                   [this] { QApplication::clipboard()->setText(menuWord_); });
  menu_->addAction(QStringLiteral("Kopiuj wszystkie słowa"), this, [this] { CopyAllWords(); });
  // A right click reaches the viewport, the Menu key and Ctrl+C the table itself.
  table->viewport()->installEventFilter(this);
  table->installEventFilter(this);
  connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    if (const auto word = WordAt(row)) LookUp(*word);
  });
}

bool WordTableMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    const auto* request = static_cast<QContextMenuEvent*>(event);
    const bool byMouse = request->reason() == QContextMenuEvent::Mouse;
    // Mouse requests are taken at the viewport, whose coordinates rowAt expects, and the others at
    // the table.
    if (byMouse != (watched == table_->viewport())) return false;
    const int tableRow = byMouse ? table_->rowAt(request->pos().y()) : SelectedRow();
    if (const auto word = WordAt(tableRow)) {
      // A request from the keyboard opens the menu at the centre of the row's first cell.
      const QRect cell = table_->visualRect(table_->model()->index(tableRow, 0));
      OpenMenu(*word,
               byMouse ? request->globalPos() : table_->viewport()->mapToGlobal(cell.center()));
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == table_ &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Taken even with no word selected: the table would copy the total row's cell.
    if (const auto word = WordAt(SelectedRow())) QApplication::clipboard()->setText(*word);
    return true;
  }
  return false;
}

std::optional<QString> WordTableMenu::WordAt(int tableRow) const {
  // Adds the header: table row 0 is grid row 1. No row, -1, becomes grid row 0, so ListedWordAt
  // has to give no word for the header.
  const std::optional<std::string> word = ListedWordAt(*table_, tableRow + 1);
  if (!word) return std::nullopt;
  return ToQString(*word);
}

int WordTableMenu::SelectedRow() const {
  const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void WordTableMenu::OpenMenu(const QString& word, const QPoint& where) {
  // Stored before the menu is shown, because popup returns at once and the actions read the word
  // later.
  menuWord_ = word;
  menu_->popup(where);
}

void WordTableMenu::LookUp(const QString& word) const {
  QDesktopServices::openUrl(WordLookupUrlOrDefault(lookupPattern_(), word, std::cerr));
}

void WordTableMenu::CopyAllWords() const {
  QApplication::clipboard()->setText(ToQString(WordTableText(*table_, totalScore_)));
}

}  // namespace wirdel::ui
