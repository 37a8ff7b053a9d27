// What the player can do with the words listed in the word table: look a word up in an online
// dictionary ("Znaczenie słowa…", also a double click), copy it ("Kopiuj słowo", also Ctrl+C)
// or copy the whole table ("Kopiuj wszystkie słowa"). The menu opens on a word's row by a right
// click, or by the Menu key on the selected row; the total row and empty rows offer nothing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QPoint;

namespace wirdel::ui {

class TStringGrid;

class WordTableMenu : public QObject {
  Q_OBJECT

 public:
  // `totalScore` is the game's total, read when the table is copied; `lookupPattern` gives the
  // dictionary's address with "%1" for the word, read at each lookup.
  WordTableMenu(TStringGrid* table, const int& totalScore, std::function<QString()> lookupPattern);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The word in table row `tableRow` (the header not counted), if the row lists one.
  std::optional<QString> WordAt(int tableRow) const;
  // The selected table row, or -1.
  int SelectedRow() const;
  void OpenMenu(const QString& word, const QPoint& where);
  void LookUp(const QString& word) const;
  void CopyAllWords() const;

  TStringGrid* table_;
  const int& totalScore_;
  std::function<QString()> lookupPattern_;
  QMenu* menu_;
  QString menuWord_;
};

}  // namespace wirdel::ui
