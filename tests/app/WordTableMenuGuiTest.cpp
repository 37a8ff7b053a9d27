// The word table's menu, double click and Ctrl+C on the real window: looking a word up in the
// online dictionary (through a URL handler in place of the browser) and copying words.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <iostream>
#include <sstream>

#include "GuiHelpers.h"
#include "WindowFixture.h"

namespace {

// ŻÓŁW along the top row, K O T below it.
const std::string TortoiseBoard =
    "\xAF\xD3\xA3WA"
    "KOTBC"
    "DEFGH"
    "IJLMN"
    "PRSUY";

class WordTableMenuGuiTest : public WindowFixture {
 protected:
  WordTableMenuGuiTest() {
    SetDictionary({"KOT", "\xAF\xD3\xA3W"});
    Press("ButtonLosuj");
    SetLetters(TortoiseBoard);
    Type(QStringLiteral("żółw"));
    Key(Qt::Key_Return);
    Type("kot");
    Key(Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
  }
  ~WordTableMenuGuiTest() override {
    if (QMenu* menu = Menu()) menu->hide();
  }

  QTableWidget* Grid() const { return Find<QTableWidget>("StringGridSlowa"); }
  QMenu* Menu() const { return Grid()->findChild<QMenu*>(QStringLiteral("WordTableMenu")); }
  QPoint RowCentre(int tableRow) const {
    return Grid()->visualRect(Grid()->model()->index(tableRow, 1)).center();
  }
  // A right click as the window system reports it; true when the menu opened.
  bool RightClick(QPoint at) const {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, Grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Grid()->viewport(), &request);
    return Menu()->isVisible();
  }
  // The Menu key, as the window system reports it to the focused table.
  bool MenuKey() const {
    Grid()->setFocus();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, Grid()->mapToGlobal(QPoint()));
    QApplication::sendEvent(Grid(), &request);
    return Menu()->isVisible();
  }
  void Choose(const QString& action) const {
    for (QAction* item : Menu()->actions()) {
      if (item->text() == action) {
        item->trigger();
        Menu()->hide();
        return;
      }
    }
    ADD_FAILURE() << "no action " << action.toStdString();
  }
  // A double click as the window system reports it: a click, then the second press.
  void DoubleClick(QPoint at) const {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, at);
  }
  QString Clipboard() const { return QApplication::clipboard()->text(); }
  void SelectRow(int tableRow) const { Grid()->selectRow(tableRow); }

  OpenedUrls opened;
};

}  // namespace

TEST_F(WordTableMenuGuiTest, TheMenusThreeActionsOnAWordsRow) {
  ASSERT_TRUE(RightClick(RowCentre(0)));
  QStringList actions;
  for (QAction* item : Menu()->actions()) actions << item->text();
  EXPECT_EQ(actions, (QStringList{"Znaczenie słowa…", "Kopiuj słowo", "Kopiuj wszystkie słowa"}));
  Choose(QStringLiteral("Znaczenie słowa…"));
  EXPECT_EQ(opened.urls, QStringList{"https://sjp.pl/%C5%BC%C3%B3%C5%82w"});

  ASSERT_TRUE(RightClick(RowCentre(0)));
  Choose(QStringLiteral("Kopiuj słowo"));
  EXPECT_EQ(Clipboard(), "ŻÓŁW");

  ASSERT_TRUE(RightClick(RowCentre(1)));
  Choose(QStringLiteral("Kopiuj wszystkie słowa"));
  EXPECT_EQ(Clipboard(), "1\tŻÓŁW\t4\n2\tKOT\t3\nSuma punktów:\t7\n");

  SelectRow(1);
  ASSERT_TRUE(MenuKey());
  Choose(QStringLiteral("Znaczenie słowa…"));
  EXPECT_EQ(opened.urls.last(), "https://sjp.pl/kot");
}

TEST_F(WordTableMenuGuiTest, DoubleClickLooksUpAndCtrlCCopiesTheSelectedWord) {
  DoubleClick(RowCentre(0));
  EXPECT_EQ(opened.urls, QStringList{"https://sjp.pl/%C5%BC%C3%B3%C5%82w"});

  Grid()->setFocus();
  SelectRow(1);
  QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "KOT");
}

TEST_F(WordTableMenuGuiTest, TheTotalRowAndEmptySpaceGiveNothing) {
  const QPoint total = RowCentre(2);
  const QPoint belowTheRows(RowCentre(2).x(), RowCentre(2).y() + 40);
  ASSERT_EQ(Grid()->rowAt(belowTheRows.y()), -1);
  for (const QPoint at : {total, belowTheRows}) {
    EXPECT_FALSE(RightClick(at)) << at.y();
    DoubleClick(at);
  }
  Grid()->setFocus();
  SelectRow(2);
  EXPECT_FALSE(MenuKey());
  QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
  Grid()->clearSelection();
  EXPECT_FALSE(MenuKey());
  QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);

  EXPECT_EQ(opened.urls, QStringList{});
  EXPECT_EQ(Clipboard(), "(nothing copied)");
}

TEST_F(WordTableMenuGuiTest, ThePlayerMayPointTheLookupAtAnotherDictionary) {
  QSettings settings(QStringLiteral("pl.wirdel.WirdelPL"), QStringLiteral("pl.wirdel.WirdelPL"));
  settings.setValue(QStringLiteral("lookup/url"),
                    QStringLiteral("https://pl.wiktionary.org/wiki/%1?action=view"));
  settings.sync();
  DoubleClick(RowCentre(0));
  settings.remove(QStringLiteral("lookup/url"));
  EXPECT_EQ(opened.urls,
            QStringList{"https://pl.wiktionary.org/wiki/%C5%BC%C3%B3%C5%82w?action=view"});
}

// A pattern that gives no web address, or has no "%1", never reaches the desktop's opener: the
// default dictionary is opened instead, and standard error says which pattern was refused.
TEST_F(WordTableMenuGuiTest, ALookupPatternThatGivesNoWebAddressOpensTheDefault) {
  QSettings settings(QStringLiteral("pl.wirdel.WirdelPL"), QStringLiteral("pl.wirdel.WirdelPL"));
  for (const QString& pattern :
       {QStringLiteral("file:///etc/passwd?%1"), QStringLiteral("https://example.pl/")}) {
    settings.setValue(QStringLiteral("lookup/url"), pattern);
    settings.sync();
    std::ostringstream warnings;
    std::streambuf* const standardError = std::cerr.rdbuf(warnings.rdbuf());
    DoubleClick(RowCentre(1));
    std::cerr.rdbuf(standardError);
    EXPECT_EQ(opened.urls.value(0).toStdString(), "https://sjp.pl/kot") << pattern.toStdString();
    EXPECT_NE(warnings.str().find(pattern.toStdString()), std::string::npos) << warnings.str();
    opened.urls.clear();
  }
  settings.remove(QStringLiteral("lookup/url"));
}
