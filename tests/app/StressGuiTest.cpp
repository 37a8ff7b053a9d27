// A seeded random player plays a thousand whole games on the real window:
// new games, clicks anywhere, typed letters and keys, submissions, pauses,
// changes of the maximum length, loads and searches, and commands in the
// middle of those. After
// every step the game's invariants must hold. A failure names its seed:
// WIRDEL_STRESS_SEED=N replays that game alone.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <bitset>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "ClockText.h"
#include "Cp1250Text.h"
#include "GuiHelpers.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::support;

namespace {

constexpr int Games = 1000;
constexpr int StepsPerGame = 40;

// Every 50th word of the Polish list: a real dictionary of about 86,000
// lines, long enough for the load to report progress and pump.
std::string SampleDictionary() {
  QFile list(QStringLiteral("/usr/share/dict/polish"));
  if (!list.open(QIODevice::ReadOnly)) return {};
  std::string sample;
  for (int line = 0; !list.atEnd(); ++line) {
    const QByteArray word = list.readLine();
    if (line % 50 == 0) sample += ToCp1250(QString::fromUtf8(word));
  }
  return sample;
}

class StressGuiTest : public WindowFixture {
 protected:
  StressGuiTest() : inFolder(folder.Path()) {
    // The clock moves only when the player below lets a tick arrive.
    form->TimerTime->setInterval(24 * 3600 * 1000);
  }

  void PlayGame(unsigned seed);
  void Step(bool duringLongWork);
  void Click(int row, int column);
  void PressBoardKey();
  std::optional<std::string> BrokenInvariant() const;
  bool YellowSquaresSpellTheWord() const;
  bool SpellsBackFrom(int square, std::size_t letters, std::bitset<25> yellow) const;
  void ForgetEndedWord();

  TempDir folder;
  CurrentDirectory inFolder;
  MessageBoxAnswerer answerer;
  std::mt19937 random;
  std::set<int> wordSquares;  // squares clicked or typed into the word in progress
  // A search whitens the board and leaves the word in progress: its squares are no longer yellow.
  bool searchSinceWordBegan = false;
  int depth = 0;
};

int Roll(std::mt19937& random, int sides) {
  return std::uniform_int_distribution<int>(0, sides - 1)(random);
}

void StressGuiTest::Click(int row, int column) {
  const std::size_t before = form->CurrentWord.size();
  ClickSquare(row, column);
  if (form->CurrentWord.size() > before) wordSquares.insert(row * 5 + column);
  ForgetEndedWord();
}

void StressGuiTest::ForgetEndedWord() {
  if (!form->CurrentWord.empty()) return;
  wordSquares.clear();
  searchSinceWordBegan = false;
}

// A letter of the board (mostly taken), any letter A to Z in either case, or
// one of the keys that take back, drop or submit the word.
void StressGuiTest::PressBoardKey() {
  static const Qt::Key WordKeys[] = {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return};
  const int pick = Roll(random, 10);
  if (pick < 3) {
    Key(WordKeys[pick]);
  } else if (pick < 8) {
    Type(ToQString(form->Board[Roll(random, 5)][Roll(random, 5)].Letter));
  } else {
    Type(QString(QChar((pick == 8 ? 'a' : 'A') + Roll(random, 26))));
  }
  // The typed path may move: any square it now shows yellow is in the word.
  for (int square = 0; square < 25; ++square) {
    if (Background(square / 5, square % 5) == QColor(Qt::yellow)) wordSquares.insert(square);
  }
  ForgetEndedWord();
}

void StressGuiTest::Step(bool duringLongWork) {
  static const char* const Lengths[] = {"5", "3", "1", "0", "-2", "8", "$C", "25", "x", ""};
  const int action = Roll(random, 100);
  if (action < 40) {
    Click(Roll(random, 5), Roll(random, 5));
  } else if (action < 55) {
    PressBoardKey();
  } else if (action < 75) {
    Tick();
  } else if (action < 80) {
    Press("ButtonPause");
  } else if (action < 85) {
    Find<QLineEdit>("EditMaxWordLength")->setText(Lengths[Roll(random, 10)]);
  } else if (action < 90) {
    Press("ButtonLosuj");
    ForgetEndedWord();
  } else if (action < 95 && depth < 2) {
    ++depth;
    Press("ButtonKomputer");
    --depth;
    // Also when the press came during long work and did nothing: that only skips a check.
    searchSinceWordBegan = true;
  } else if (depth < 2 && (!duringLongWork || Roll(random, 4) == 0)) {
    ++depth;
    Press("ButtonSlownik");
    --depth;
  }
}

std::optional<std::string> StressGuiTest::BrokenInvariant() const {
  const int last = GridRows() - 1;
  int sum = 0;
  for (int row = 1; row < last; ++row) {
    if (Cell(0, row) != QString::number(row)) return "row " + std::to_string(row) + " misnumbered";
    sum += Cell(2, row).toInt();
  }
  const bool fresh = last == 1 && Cell(1, 1).isEmpty() && Cell(2, 1).isEmpty();
  if (!fresh && (Cell(1, last) != "Suma punktów:" || Cell(2, last) != QString::number(sum))) {
    return "the last row is not the total " + std::to_string(sum);
  }
  if (form->TotalScore != sum) return "TotalScore differs from the listed points";
  const std::vector<wirdel::play::ScoredRow>& rows = form->Model().Rows();
  if (static_cast<int>(rows.size()) != (fresh ? 0 : last - 1))
    return "the table is not the model's";
  for (int row = 1; row < last; ++row) {
    const wirdel::play::ScoredRow& kept = rows[static_cast<std::size_t>(row - 1)];
    if (Cell(1, row) != ToQString(kept.word) || Cell(2, row) != QString::number(kept.points))
      return "row " + std::to_string(row) + " is not the model's";
  }
  for (int square = 0; square < 25; ++square) {
    if (Background(square / 5, square % 5) == QColor(Qt::yellow) && !wordSquares.count(square)) {
      return "square " + std::to_string(square) + " is yellow but not in the word";
    }
  }
  if (!searchSinceWordBegan && !YellowSquaresSpellTheWord()) {
    return "the yellow squares are not the squares of the word in progress";
  }
  if (!form->CurrentWord.empty() &&
      ToCp1250(Find<QLineEdit>("EditSlowo")->text()) != form->CurrentWord) {
    return "EditSlowo does not show the word in progress";
  }
  if (form->CurrentWord.empty() != (form->LastRow == -1 && form->LastCol == -1)) {
    return "LastRow and LastCol disagree with the word in progress";
  }
  if (form->LastRow != -1 &&
      form->Board[form->LastRow][form->LastCol].Letter.back() != form->CurrentWord.back()) {
    return "the last square's letter does not end the word in progress";
  }
  if (Clock() != QString::fromStdString(ClockText(form->SecondsLeft))) return "clock text";
  if (!Find<QPushButton>("ButtonSlownik")->isEnabled()) return "Słownik left disabled";
  if (!Find<QPushButton>("ButtonKomputer")->isEnabled()) return "Komputer left disabled";
  return std::nullopt;
}

// Whether the yellow squares, each once, make a path that spells the word in progress and ends
// on its last square: then they are exactly that word's squares.
bool StressGuiTest::YellowSquaresSpellTheWord() const {
  std::bitset<25> yellow;
  for (int square = 0; square < 25; ++square)
    yellow[square] = Background(square / 5, square % 5) == QColor(Qt::yellow);
  if (yellow.count() != form->CurrentWord.size()) return false;
  return yellow.none() || SpellsBackFrom(form->LastRow * 5 + form->LastCol, yellow.count(), yellow);
}

// Whether the word's first `letters` letters run back from `square` over all the yellow squares.
bool StressGuiTest::SpellsBackFrom(int square, std::size_t letters, std::bitset<25> yellow) const {
  if (!yellow[square] ||
      form->Board[square / 5][square % 5].Letter.back() != form->CurrentWord[letters - 1]) {
    return false;
  }
  yellow.reset(square);
  if (letters == 1) return true;
  for (int next = 0; next < 25; ++next) {
    if (SquaresTouch(next, square) && SpellsBackFrom(next, letters - 1, yellow)) return true;
  }
  return false;
}

void StressGuiTest::PlayGame(unsigned seed) {
  random.seed(seed);
  Press("ButtonLosuj");
  ForgetEndedWord();
  for (int step = 0; step < StepsPerGame; ++step) {
    Step(false);
    if (const auto broken = BrokenInvariant()) {
      FAIL() << "seed " << seed << ", step " << step << ": " << *broken;
    }
  }
}

}  // namespace

TEST_F(StressGuiTest, AThousandRandomGamesKeepEveryInvariant) {
  const std::string dictionary = SampleDictionary();
  ASSERT_FALSE(dictionary.empty()) << "the Polish word list (Debian wpolish) is missing";
  folder.Write("slowa-win.txt", dictionary);

  // Commands arrive in the middle of loads and searches, at their pumps.
  StatusRecorder middle(Find<TPanel>("PanelStatus"), [this](const QString& caption) {
    const bool longWork = caption.startsWith("Czytam") || caption.startsWith("Trwa") ||
                          caption.startsWith("Wyszukiwanie");
    if (longWork && Roll(random, 8) == 0) {
      QTimer::singleShot(0, form.get(), [this] { Step(true); });
    }
  });

  const char* replay = std::getenv("WIRDEL_STRESS_SEED");
  const unsigned first = replay ? static_cast<unsigned>(std::atoi(replay)) : 1;
  const int games = replay ? 1 : Games;
  for (int game = 0; game < games && !HasFatalFailure(); ++game) {
    PlayGame(first + static_cast<unsigned>(game));
  }
  EXPECT_TRUE(answerer.texts.isEmpty());
}
