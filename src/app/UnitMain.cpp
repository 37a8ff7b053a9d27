#include "UnitMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QScreen>
#include <algorithm>
#include <ctime>

#include "AccessibleNames.h"
#include "ButtonShortcuts.h"
#include "ClockText.h"
#include "Cp1250Text.h"
#include "DictionaryLoader.h"
#include "DictionaryLocation.h"
#include "EventPump.h"
#include "GameMessages.h"
#include "GameSettings.h"
#include "HandlerGuard.h"
#include "IntegerText.h"
#include "LetterPool.h"
#include "SearchListing.h"
#include "SpokenTexts.h"
#include "SquareSet.h"
#include "WindowLook.h"
#include "WordSearch.h"
#include "WordTable.h"
#include "WordTableMenu.h"

namespace {

constexpr int GameSeconds = 300;
// Painting at most this often keeps it from dominating fast work.
constexpr std::chrono::milliseconds SearchPumpInterval(15);

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int width) {
  return Place(new QPushButton(text, parent), name, left, top, width, 25);
}

// The squares' colour before the first game: any non-white system colour,
// so a click on it is told apart from a free (white) square.
TColor InitialSquareColor(const QPalette& palette) {
  const QColor color = palette.color(QPalette::Midlight);
  const TColor value = static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
                       static_cast<TColor>(color.blue()) << 16;
  return value == White ? 0xC0C0C0 : value;
}

// The game's icon in every size the menus have, built into the program.
QIcon GameIcon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

SquarePath SquaresOf(const BoardPath& path) {
  return {path.squares.begin(), path.squares.begin() + path.length};
}

bool OnPath(const SquarePath& path, int square) {
  return std::find(path.begin(), path.end(), square) != path.end();
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Wirdel PL"));
  setWindowIcon(GameIcon());
  setFont(SansFont(11));
  setFixedSize(417, 271);
  CreateControls();
  SetTabOrder();
  WireEvents();

  // Each square's letter starts as "?" (t_LitData's own default).
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column)
      Board[row][column].Label = LabelLit[row][column];
  }
  Dictionary = std::make_unique<WordList>();
  WriteTableHeader(*StringGridSlowa);
  Random.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
  ApplyLetterColors(Board);
  SetTimerEnabled(false);
  ShowPattern(Board, StartPattern);

  if (const QScreen* desktop = screen()) {
    move(desktop->availableGeometry().center() - rect().center());
  }
}

void TFormMain::CreateControls() {
  const TColor initialSquare = InitialSquareColor(palette());
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) {
      const QByteArray name = QStringLiteral("LabelLit%1%2").arg(row).arg(column).toLatin1();
      auto* label = new TLetterLabel(this, initialSquare, row, column);
      label->setText(QStringLiteral("L1"));
      label->setFont(SansFont(19));
      LabelLit[row][column] =
          Place(label, name.constData(), 8 + 40 * column, 40 + 40 * row, 32, 32);
    }
  }
  QList<QLabel*> squares;
  for (auto& row : LabelLit) squares.append(QList<QLabel*>(std::begin(row), std::end(row)));
  PathOverlay = new BoardPathOverlay(this, squares);
  LabelMaxLn =
      Place(new QLabel(QStringLiteral("Max. długość słów:"), this), "LabelMaxLn", 208, 240, 94, 13);
  ButtonSlownik = MakeButton(this, "ButtonSlownik", QStringLiteral("Słownik"), 8, 8, 57);
  StringGridSlowa =
      Place(new TStringGrid(this, {27, 105, 45}, 16), "StringGridSlowa", 208, 40, 201, 193);
  EditSlowo = Place(new QLineEdit(this), "EditSlowo", 208, 8, 145, 21);
  EditSlowo->setEnabled(false);
  NameWordBoxByItsWord(EditSlowo);
  ButtonLosuj = MakeButton(this, "ButtonLosuj", QStringLiteral("Nowa gra"), 72, 8, 65);
  PanelStatus = Place(new TPanel(this), "PanelStatus", 8, 240, 193, 25);
  // Messages often outgrow the line: their beginning says the most.
  PanelStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PanelStatus->setIndent(3);
  PanelStatus->SetCaption(QStringLiteral("Wirdel PL – gra w słowa"));
  PanelTime = Place(new TPanel(this), "PanelTime", 360, 8, 49, 25);
  PanelTime->setFont(SansFont(19));
  PanelTime->ReadCaptionAsValueOf(ToQString(ClockSpokenName()));
  PanelTime->SetCaption(QStringLiteral("5:00"));
  ButtonPause = MakeButton(this, "ButtonPause", QStringLiteral("Pauza"), 144, 8, 57);
  ButtonKomputer = MakeButton(this, "ButtonKomputer", QStringLiteral("Komputer"), 344, 240, 67);
  EditMaxWordLength =
      Place(new QLineEdit(QStringLiteral("5"), this), "EditMaxWordLength", 312, 240, 25, 21);
  TablePaths = new TablePathView(StringGridSlowa, PathOverlay);
  new WordTableMenu(StringGridSlowa, TotalScore, &wirdel::app::settings::WordLookupUrlPattern);
  Keys = new BoardKeys(this, EditMaxWordLength, [this] { return !CurrentWord.empty(); });
  // Last, as it watches the controls for dropped files.
  Choice = new wirdel::app::DictionaryChoice(this, ButtonSlownik);
  TimerTime = new QTimer(this);
  TimerTime->setObjectName(QStringLiteral("TimerTime"));
  TimerTime->setInterval(1000);
}

void TFormMain::SetTabOrder() {
  const QWidget* order[] = {ButtonSlownik, StringGridSlowa, EditSlowo,
                            ButtonLosuj,   PanelStatus,     PanelTime,
                            ButtonPause,   ButtonKomputer,  EditMaxWordLength};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
  }
}

void TFormMain::WireEvents() {
  auto guarded = [this](void (TFormMain::*handler)()) {
    return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
  };
  connect(ButtonSlownik, &QPushButton::clicked, this, guarded(&TFormMain::ButtonSlownikClick));
  connect(ButtonKomputer, &QPushButton::clicked, this, guarded(&TFormMain::ButtonKomputerClick));
  connect(ButtonLosuj, &QPushButton::clicked, this, guarded(&TFormMain::ButtonLosujClick));
  connect(ButtonPause, &QPushButton::clicked, this, guarded(&TFormMain::ButtonPauseClick));
  connect(TimerTime, &QTimer::timeout, this, guarded(&TFormMain::TimerTimeTimer));
  connect(EditMaxWordLength, &QLineEdit::textChanged, this,
          guarded(&TFormMain::EditMaxWordLengthChange));
  GiveShortcuts(ButtonLosuj, {QKeySequence(Qt::CTRL | Qt::Key_N)});
  GiveShortcuts(ButtonPause, {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  GiveShortcuts(ButtonKomputer, {QKeySequence(Qt::CTRL | Qt::Key_K)});
  GiveShortcuts(ButtonSlownik, {QKeySequence(Qt::CTRL | Qt::Key_L)});
  connect(Keys, &BoardKeys::Letter, this,
          [this](char letter) { RunGuarded([this, letter] { BoardKeyLetter(letter); }); });
  connect(Keys, &BoardKeys::TakeBack, this, guarded(&TFormMain::BoardKeyTakeBack));
  connect(Keys, &BoardKeys::Drop, this, guarded(&TFormMain::BoardKeyDrop));
  connect(Keys, &BoardKeys::Submit, this, guarded(&TFormMain::BoardKeySubmit));
  connect(Choice, &wirdel::app::DictionaryChoice::Chosen, this, [this](const QByteArray& path) {
    RunGuarded([this, path] { LoadDictionaryFile({path.toStdString()}); });
  });
  for (auto& row : LabelLit) {
    for (TLetterLabel* label : row) {
      connect(label, &TLetterLabel::Click, this,
              [this, label] { RunGuarded([this, label] { LabelLitClick(label); }); });
    }
  }
}

void TFormMain::ButtonLosujClick() {
  if (RunningWork == LongWork::Searching) StopLongWork = true;
  DrawBoard(Board, Random);
  WordOnBoard.Clear();
  CurrentWord.clear();
  LastRow = -1;
  LastCol = -1;
  EditSlowo->clear();
  ResetTable(*StringGridSlowa);
  TablePaths->Clear();
  TablePaths->SetLettersHidden(false);
  TotalScore = 0;
  SecondsLeft = GameSeconds;
  PanelTime->SetCaption(ToQString(ClockText(SecondsLeft)));
  SetTimerEnabled(true);
  // Keys meant for the board can no longer press "Nowa gra" by accident.
  StringGridSlowa->setFocus();
}

void TFormMain::TimerTimeTimer() {
  if (SecondsLeft <= 0) {
    SetTimerEnabled(false);
    return;
  }
  --SecondsLeft;
  PanelTime->SetCaption(ToQString(ClockText(SecondsLeft)));
}

void TFormMain::ButtonPauseClick() {
  if (TimerTime->isActive()) {
    SetTimerEnabled(false);
    ShowPattern(Board, PausePattern);
    TablePaths->SetLettersHidden(true);
  } else {
    SetTimerEnabled(true);
    ShowPattern(Board, "");
    TablePaths->SetLettersHidden(false);
  }
}

void TFormMain::EditMaxWordLengthChange() {
  MaxWordLength = ParseIntegerOr(ToCp1250(EditMaxWordLength->text()), 7);
}

void TFormMain::LabelLitClick(QObject* Sender) {
  if (!TimerTime->isActive()) return;
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) {
      if (LabelLit[row][column] != Sender) continue;
      t_LitData& square = Board[row][column];
      if (square.Label->Background() != White) {
        SubmitWord();
        return;
      }
      const bool noWordYet = LastRow == -1 && LastCol == -1;
      // The last square itself may follow too: after "Komputer" whitens the board it is white.
      const int clicked = row * BoardSize + column, last = LastRow * BoardSize + LastCol;
      if (!noWordYet && clicked != last && !SquaresTouch(last, clicked)) return;
      LastRow = row;
      LastCol = column;
      WordOnBoard.AddClickedSquare(row * BoardSize + column);
      CurrentWord += square.Letter;
      EditSlowo->setText(ToQString(CurrentWord));
      square.Label->SetBackground(Yellow);
      return;
    }
  }
}

void TFormMain::SubmitWord() {
  const std::string word = CurrentWord;
  const SquarePath path = WordOnBoard.Shown();
  if (!word.empty()) {
    PaintAllSquaresWhite();
    if (IsListed(*StringGridSlowa, word)) {
      ShowStatus(WordAlreadyListedMessage(word));
    } else {
      const int row = BeginScoredRow(*StringGridSlowa, word);
      TablePaths->SetRowPath(row, path);
      ShowStatus(CheckingWordMessage(word));
      // Only the status line is repainted: handling clicks or commands here
      // could change the word or the table in the middle of the check.
      PanelStatus->repaint();
      const bool found = Contains(word);
      const int points = found ? static_cast<int>(word.size()) : 0;
      TotalScore += points;
      ShowStatus(WordCheckedMessage(word, found));
      FinishScoredRow(*StringGridSlowa, row, points, TotalScore);
      StringGridSlowa->scrollToBottom();
    }
  }
  LastRow = -1;
  LastCol = -1;
  CurrentWord.clear();
  WordOnBoard.Clear();
}

bool TFormMain::Contains(const std::string& word) const {
  return Dictionary && Dictionary->Contains(word);
}

void TFormMain::ButtonSlownikClick() {
  LoadDictionaryFile(wirdel::app::FindDictionaryFile());
}

void TFormMain::LoadDictionaryFile(const wirdel::app::DictionaryFile& file) {
  if (RunningWork != LongWork::None) return;
  const LongWorkScope scope(*this, LongWork::Loading);
  // Lookups keep using the old words until the new list is complete and sorted.
  auto loaded = std::make_unique<WordList>();
  PanelWorkHost host(PanelStatus, StopLongWork, std::chrono::milliseconds(0));
  const ProperNames properNames =
      wirdel::app::ProperNamesOf(file, wirdel::app::settings::LeavesOutProperNames());
  const DictionaryLoadOutcome outcome =
      LoadDictionary(file.path, MaxWordLength, host, *loaded, properNames).outcome;
  if (outcome == DictionaryLoadOutcome::Loaded) {
    Dictionary = std::move(loaded);
  } else if (outcome != DictionaryLoadOutcome::Stopped) {
    Dictionary->Clear();
    ShowMessageBox(this, ToQString(LoadFailureMessage(outcome)), QStringLiteral("Error"));
  }
}

void TFormMain::ButtonKomputerClick() {
  if (RunningWork != LongWork::None) return;
  const LongWorkScope scope(*this, LongWork::Searching);
  ResetSearchMarks(Board);
  PanelWorkHost host(PanelStatus, StopLongWork, SearchPumpInterval);
  // The search keeps the letters and the length it started with.
  const BoardSearchResult result = SearchWords(LettersOf(Board), MaxWordLength, *Dictionary, host);
  ProgressBase = result.progress.base;
  ProgressStep = result.progress.step;
  if (result.stopped) return;
  FoundWords.clear();
  for (const ListedWord& word : result.listed) {
    FoundWords.push_back(word.text);
    if (!CheckFoundWord(word, host)) return;
  }
  if (const auto closing = ClosingSearchStatus(result)) ShowStatus(*closing);
  ResetSearchMarks(Board);
  host.FinalPump();
}

bool TFormMain::CheckFoundWord(const ListedWord& word, PanelWorkHost& host) {
  host.ShowStatus(ListFoundWord(word.text, *StringGridSlowa, TotalScore));
  // The word's row is the one above the new total row.
  TablePaths->SetRowPath(StringGridSlowa->RowCount() - 2, SquaresOf(word.path));
  host.PumpEvents();
  return !host.StopRequested();
}

TFormMain::LongWorkScope::LongWorkScope(TFormMain& form, LongWork kind) : form_(form) {
  form_.BeginLongWork(kind);
}

TFormMain::LongWorkScope::~LongWorkScope() {
  form_.EndLongWork();
}

void TFormMain::BeginLongWork(LongWork kind) {
  RunningWork = kind;
  StopLongWork = false;
  // Disabling the focused button would pass the focus on to the next control
  // (the length box after "Komputer"); the window holds it meanwhile instead,
  // so keys still reach the board.
  FocusBeforeWork = focusWidget();
  if (FocusBeforeWork == ButtonSlownik || FocusBeforeWork == ButtonKomputer) setFocus();
  ButtonSlownik->setEnabled(false);
  ButtonKomputer->setEnabled(false);
}

void TFormMain::EndLongWork() {
  RunningWork = LongWork::None;
  StopLongWork = false;
  ButtonSlownik->setEnabled(true);
  ButtonKomputer->setEnabled(true);
  PanelStatus->AnnounceCaption();
  // Unless the player has moved the focus during the work.
  if (FocusBeforeWork && focusWidget() == this) FocusBeforeWork->setFocus();
  if (ClosePending) close();
}

void TFormMain::BoardKeyLetter(char Letter) {
  if (!TimerTime->isActive()) return;
  const SquarePath before = WordOnBoard.Shown();
  if (!WordOnBoard.TypeLetter(Letter, LettersOf(Board))) {
    QApplication::beep();
    return;
  }
  ShowWordInProgress(before);
}

void TFormMain::BoardKeyTakeBack() {
  if (!TimerTime->isActive()) return;
  const SquarePath before = WordOnBoard.Shown();
  WordOnBoard.TakeBackLetter(LettersOf(Board));
  ShowWordInProgress(before);
}

void TFormMain::BoardKeyDrop() {
  if (!TimerTime->isActive()) return;
  PaintAllSquaresWhite();
  WordOnBoard.Clear();
  ShowWordInProgress({});
}

void TFormMain::BoardKeySubmit() {
  if (TimerTime->isActive()) SubmitWord();
}

void TFormMain::ShowWordInProgress(const SquarePath& shownBefore) {
  const SquarePath& shown = WordOnBoard.Shown();
  auto paint = [this](int square, TColor color) {
    Board[square / BoardSize][square % BoardSize].Label->SetBackground(color);
  };
  for (int square : shownBefore) {
    if (!OnPath(shown, square)) paint(square, White);
  }
  for (int square : shown) {
    if (!OnPath(shownBefore, square)) paint(square, Yellow);
  }
  CurrentWord = WordOnBoard.Text(LettersOf(Board));
  LastRow = shown.empty() ? -1 : shown.back() / BoardSize;
  LastCol = shown.empty() ? -1 : shown.back() % BoardSize;
  EditSlowo->setText(ToQString(CurrentWord));
}

void TFormMain::FormClose() {
  Dictionary.reset();
  FoundWords.clear();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  if (RunningWork != LongWork::None) {
    // The running work still uses the lists: stop it, and close once it has returned.
    StopLongWork = true;
    ClosePending = true;
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TFormMain::ShowStatus(const std::string& text) {
  PanelStatus->SetCaption(ToQString(text));
}

void TFormMain::SetTimerEnabled(bool enabled) {
  // Enabling a running clock must not restart its second.
  if (!enabled) {
    TimerTime->stop();
  } else if (!TimerTime->isActive()) {
    TimerTime->start();
  }
}

void TFormMain::PaintAllSquaresWhite() {
  for (auto& row : Board) {
    for (t_LitData& square : row) square.Label->SetBackground(White);
  }
}
