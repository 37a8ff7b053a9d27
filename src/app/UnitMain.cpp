/*
 * Builds the window with its fixed layout and stands between the controls and the game model. A
 * control's signal goes through RunGuarded to a short handler, which calls the model; the model
 * answers through the GameView methods at the end, which draw on the controls. Both sides share
 * the GameState fields that the window inherits, such as MaxWordLength. Texts are converted on the
 * way, as the model works in Windows-1250 and Qt in Unicode. Controls have to exist before the
 * model, and the model before the numbered games that observe it.
 */
#include "UnitMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QScreen>
#include <ctime>

#include "AccessibleNames.h"
#include "ButtonShortcuts.h"
#include "Cp1250Text.h"
#include "DictionaryLocation.h"
#include "EventPump.h"
#include "GameSettings.h"
#include "HandlerGuard.h"
#include "HistoryLocation.h"
#include "NumberedGames.h"
#include "SpokenTexts.h"
#include "WindowLook.h"
#include "WordTableMenu.h"

namespace {

// Returns the control in its own type, so creating, placing and storing it fit in one expression.
// The name is copied, so it need only last for the call.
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

// The squares' colour before the first game: any non-white system colour, as the model counts
// every square not white until the first board is drawn.
TColor InitialSquareColor(const QPalette& palette) {
  // Packed with red in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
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

}  // namespace

// The order of the steps matters. Tab order and signals need the controls; the model's view
// methods write to them; the options are passed on through both Game and the menu. Until Game is
// set, no handler may run, which holds because the clock's timer is not started and the length box
// gets its "5" before its signal is connected.
TFormMain::TFormMain(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Wirdel PL"));
  setWindowIcon(GameIcon());
  setFont(SansFont(11));
  setFixedSize(417, 271);
  CreateControls();
  SetTabOrder();
  WireEvents();
  // GameView is a private base, so the conversion has to be made here: inside make_unique it would
  // not be accessible.
  wirdel::play::GameView& view = *this;
  Game = std::make_unique<wirdel::play::GameModel>(*this, view,
                                                   static_cast<std::uint32_t>(std::time(nullptr)));
  // Nothing was picked yet; this hands the remembered options to the model so that the first game
  // already has them.
  GameMenuOptionsChosen();
  CreateNumberedGames();

  if (const QScreen* desktop = screen()) {
    // On an available area of 1920 by 1080 at the origin, the centre is (959, 539) and the
    // window's own is (208, 135), so it moves to (751, 404).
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
      // Squares of 32 pixels stand 40 apart: row 1, column 2 lands at left 88, top 80.
      LabelLit[row][column] =
          Place(label, name.constData(), 8 + 40 * column, 40 + 40 * row, 32, 32);
    }
  }
  QList<QLabel*> squares;
  // Listed row by row, so a square's index is row * BoardSize + column. The overlay is created
  // after the squares because Qt stacks a later child above its earlier siblings.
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
  ButtonPause = MakeButton(this, "ButtonPause", QStringLiteral("Pauza"), 144, 8, 57);
  ButtonKomputer = MakeButton(this, "ButtonKomputer", QStringLiteral("Komputer"), 344, 240, 67);
  EditMaxWordLength =
      Place(new QLineEdit(QStringLiteral("5"), this), "EditMaxWordLength", 312, 240, 25, 21);
  TablePaths = new TablePathView(StringGridSlowa, PathOverlay);
  // The function itself is passed, not its result, so the address need not be fixed when the
  // window is built.
  new WordTableMenu(StringGridSlowa, TotalScore, &wirdel::app::settings::WordLookupUrlPattern);
  // Game is still null here; the lambda looks it up when called, which must not happen before the
  // constructor has made the model.
  Keys = new BoardKeys(this, EditMaxWordLength, [this] { return Game->WordInProgress(); });
  // Last, as it watches the controls for dropped files.
  Choice = new wirdel::app::DictionaryChoice(this, ButtonSlownik);
  QList<QWidget*> menuTargets{PanelTime};
  for (auto& row : LabelLit) menuTargets.append(QList<QWidget*>(std::begin(row), std::end(row)));
  Options = new wirdel::app::GameMenu(this, menuTargets, PanelTime);
  TimerTime = new QTimer(this);
  TimerTime->setObjectName(QStringLiteral("TimerTime"));
  // Only set up here: SetClockRunning starts and stops it when the model says so.
  TimerTime->setInterval(1000);
}

// Kept apart from CreateControls because it needs the model, which is made after the controls.
void TFormMain::CreateNumberedGames() {
  QList<QWidget*> squares;
  for (auto& row : LabelLit) squares.append(QList<QWidget*>(std::begin(row), std::end(row)));
  new wirdel::app::NumberedGames(this, *Game, *this, Options->Menu(), squares, PanelTime,
                                 wirdel::app::HistoryFilePath());
}

void TFormMain::SetTabOrder() {
  const QWidget* order[] = {ButtonSlownik, StringGridSlowa, EditSlowo,
                            ButtonLosuj,   PanelStatus,     PanelTime,
                            ButtonPause,   ButtonKomputer,  EditMaxWordLength};
  // Links each control to the one after it, so nine controls take eight calls and the last has no
  // successor here.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
  }
}

void TFormMain::WireEvents() {
  // The inner lambda copies `this` and the handler's pointer, so it stays valid after this
  // function returns. It fits handlers without arguments; signals that carry a value or need the
  // label get lambdas of their own below.
  auto guarded = [this](void (TFormMain::*handler)()) {
    return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
  };
  connect(ButtonSlownik, &QPushButton::clicked, this, guarded(&TFormMain::ButtonSlownikClick));
  connect(ButtonKomputer, &QPushButton::clicked, this, guarded(&TFormMain::ButtonKomputerClick));
  connect(ButtonLosuj, &QPushButton::clicked, this, guarded(&TFormMain::ButtonLosujClick));
  connect(ButtonPause, &QPushButton::clicked, this, guarded(&TFormMain::ButtonPauseClick));
  connect(TimerTime, &QTimer::timeout, this, guarded(&TFormMain::TimerTimeTimer));
  // textChanged, unlike textEdited, also reports text set by code, so the model hears of those
  // changes too.
  connect(EditMaxWordLength, &QLineEdit::textChanged, this,
          guarded(&TFormMain::EditMaxWordLengthChange));
  GiveShortcuts(ButtonLosuj, {QKeySequence(Qt::CTRL | Qt::Key_N)});
  GiveShortcuts(ButtonPause, {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  // Long work starts once the key has been handled, as from a menu.
  GiveShortcuts(ButtonKomputer, {QKeySequence(Qt::CTRL | Qt::Key_K)}, ShortcutClick::Queued);
  GiveShortcuts(ButtonSlownik, {QKeySequence(Qt::CTRL | Qt::Key_L)}, ShortcutClick::Queued);
  connect(Keys, &BoardKeys::Letter, this,
          [this](char letter) { RunGuarded([this, letter] { BoardKeyLetter(letter); }); });
  connect(Keys, &BoardKeys::TakeBack, this, guarded(&TFormMain::BoardKeyTakeBack));
  connect(Keys, &BoardKeys::Drop, this, guarded(&TFormMain::BoardKeyDrop));
  connect(Keys, &BoardKeys::Submit, this, guarded(&TFormMain::BoardKeySubmit));
  connect(Choice, &wirdel::app::DictionaryChoice::Chosen, this, [this](const QByteArray& path) {
    RunGuarded([this, path] {
      // The list's name stays a string of bytes all the way, with no decoding that could spoil a
      // name that is not valid UTF-8.
      Game->AskToLoadDictionary(path.toStdString(), ProperNamesOf({path.toStdString()}));
    });
  });
  connect(Options, &wirdel::app::GameMenu::GameOptionsChosen, this,
          guarded(&TFormMain::GameMenuOptionsChosen));
  connect(Options, &wirdel::app::GameMenu::FinishGameAsked, this,
          guarded(&TFormMain::GameMenuFinishGame));
  for (auto& row : LabelLit) {
    for (TLetterLabel* label : row) {
      connect(label, &TLetterLabel::Click, this,
              [this, label] { RunGuarded([this, label] { LabelLitClick(label); }); });
    }
  }
}

void TFormMain::ButtonLosujClick() {
  Game->NewGame();
}

void TFormMain::TimerTimeTimer() {
  Game->Tick();
}

void TFormMain::ButtonPauseClick() {
  Game->Pause();
}

// The model has to take the text first: the note compares with MaxWordLength, which is read from
// the state shared with the model.
void TFormMain::EditMaxWordLengthChange() {
  Game->SetMaxWordLength(ToCp1250(EditMaxWordLength->text()));
  Options->ShowLengthNote(EditMaxWordLength, MaxWordLength);
}

void TFormMain::GameMenuOptionsChosen() {
  // Starts from the model's own settings, so whatever ReadGameOptions does not replace goes back
  // unchanged.
  wirdel::play::PlaySettings settings = Game->Settings();
  wirdel::app::settings::ReadGameOptions(settings);
  Game->SetSettings(settings);
  Options->ShowLengthNote(EditMaxWordLength, MaxWordLength);
}

void TFormMain::GameMenuFinishGame() {
  Game->FinishGame();
}

// Finds the square by comparing pointers; a Sender that is not one of the labels matches nothing
// and no click reaches the model.
void TFormMain::LabelLitClick(QObject* Sender) {
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) {
      if (LabelLit[row][column] == Sender) Game->Click(row, column);
    }
  }
}

void TFormMain::ButtonSlownikClick() {
  // Looked up at each click, so the choice of file is made anew for every load.
  const wirdel::app::DictionaryFile file = wirdel::app::FindDictionaryFile();
  Game->LoadDictionary(file.path, ProperNamesOf(file));
}

// The player's option is read here at each load, which is why a change to it counts from the next
// load on.
ProperNames TFormMain::ProperNamesOf(const wirdel::app::DictionaryFile& file) const {
  return wirdel::app::ProperNamesOf(file, wirdel::app::settings::LeavesOutProperNames());
}

void TFormMain::ButtonKomputerClick() {
  Game->SearchWords();
}

void TFormMain::FormClose() {
  Game->Close();
}

void TFormMain::BoardKeyLetter(char Letter) {
  Game->TypeLetter(Letter);
}

void TFormMain::BoardKeyTakeBack() {
  Game->TakeBackLetter();
}

void TFormMain::BoardKeyDrop() {
  Game->DropWord();
}

void TFormMain::BoardKeySubmit() {
  Game->SubmitKey();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // During long work the model stops it and closes the window once it has returned.
  if (Game->Close()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Does not check its arguments: both must be from 0 to BoardSize - 1.
SquareView& TFormMain::Square(int row, int column) {
  return *LabelLit[row][column];
}

StringGrid& TFormMain::Table() {
  return *StringGridSlowa;
}

void TFormMain::ShowTableEnd() {
  StringGridSlowa->scrollToBottom();
}

void TFormMain::SetRowPath(int row, const SquarePath& path) {
  TablePaths->SetRowPath(row, path);
}

void TFormMain::ClearRowPaths() {
  TablePaths->Clear();
}

void TFormMain::SetPathsHidden(bool hidden) {
  TablePaths->SetLettersHidden(hidden);
}

void TFormMain::ShowWord(const std::string& word) {
  EditSlowo->setText(ToQString(word));
}

void TFormMain::ShowStatus(const std::string& text) {
  PanelStatus->SetCaption(ToQString(text));
}

void TFormMain::ShowPassingStatus(const std::string& text) {
  PanelStatus->SetPassingCaption(ToQString(text));
}

void TFormMain::AnnounceStatus() {
  PanelStatus->AnnounceCaption();
}

void TFormMain::RepaintStatus() {
  // Paints at once, where update() would wait for the event loop, which long work keeps from
  // running.
  PanelStatus->repaint();
}

void TFormMain::ShowClock(const std::string& text) {
  PanelTime->SetCaption(ToQString(text));
}

void TFormMain::SetClockRunning(bool running) {
  // Enabling a running clock must not restart its second.
  if (!running) {
    TimerTime->stop();
  } else if (!TimerTime->isActive()) {
    TimerTime->start();
  }
}

void TFormMain::SetLongWorkCommandsEnabled(bool enabled) {
  ButtonSlownik->setEnabled(enabled);
  ButtonKomputer->setEnabled(enabled);
}

void TFormMain::ShowError(const std::string& text, const std::string& caption) {
  ShowMessageBox(this, ToQString(text), ToQString(caption));
}

void TFormMain::Beep() {
  QApplication::beep();
}

void TFormMain::PumpEvents() {
  // Waiting events are handled inside this call, so a handler, closeEvent among them, can call the
  // model while its long work is still on the stack.
  ProcessMessages();
}

// Queued, so the call never runs inside the caller, even on the same thread; it waits for the
// event loop and is dropped if the window is destroyed first.
void TFormMain::RunLater(std::function<void()> call) {
  QMetaObject::invokeMethod(
      this, [call = std::move(call)] { RunGuarded(call); }, Qt::QueuedConnection);
}

// Has to come before SetLongWorkCommandsEnabled(false), or the focus will already have moved and
// the wrong control will be remembered.
void TFormMain::SaveFocus() {
  // Disabling the focused button would pass the focus on to the next control (the length box
  // after "Komputer"); the window holds it meanwhile instead, so keys still reach the board.
  FocusBeforeWork = focusWidget();
  if (FocusBeforeWork == ButtonSlownik || FocusBeforeWork == ButtonKomputer) setFocus();
}

// The window itself has the focus only if SaveFocus put it there and nobody has moved it since.
// The buttons must be enabled again by now, as Qt gives no focus to a disabled widget. The
// QPointer turns null if the control was deleted meanwhile.
void TFormMain::RestoreFocus() {
  // Unless the player has moved the focus during the work.
  if (FocusBeforeWork && focusWidget() == this) FocusBeforeWork->setFocus();
}

void TFormMain::FocusTable() {
  StringGridSlowa->setFocus();
}

// close() sends a close event, so closeEvent asks the model once more; the window goes only if
// Game->Close() then returns true.
void TFormMain::Close() {
  close();
}
