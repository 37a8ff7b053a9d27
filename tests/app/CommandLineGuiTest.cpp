// The command line in process: its argument errors and exit codes, and --solve against the real
// window's "Komputer" on the same board, dictionary and length.
#include <QDate>
#include <QLineEdit>
#include <QProcess>
#include <cerrno>
#include <functional>
#include <sstream>

#include "ArgumentBytes.h"
#include "CommandLine.h"
#include "GameSettings.h"
#include "GuiHelpers.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::app;
using namespace wirdel::support;

namespace {

// Standard error must equal this text, line end included, when a plain --solve finds no list. A
// --dictionary that cannot be opened has to give it too, there looked for as a part of what is
// said.
const char CannotOpenMessage[] = "Nie mozna otworzyc pliku slownika!\n";
// Exactly 25 letters, one full board with the rows ABCDE, FGHIJ, KLMNO, PQRST and UVWXY. No letter
// repeats, so a word can lie on it in one way at most, and ABC, BCD and CDE all run along the
// first row. Z is left over, which makes Alphabet + "Z" one letter too many.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

// Both texts are compared byte for byte with the literals below, so Polish letters are expected in
// UTF-8, although the word lists these tests write are in Windows-1250.
struct CommandLineRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Puts the program's name first, where argv has it, so `arguments` holds just what follows it. The
// run shares this process's current folder and settings, which is how a list written by a test is
// found.
CommandLineRun RunWirdel(const QStringList& arguments) {
  std::ostringstream out, err;
  const int exitCode = RunCommandLine(QStringList{"wirdel"} + arguments, out, err);
  return {exitCode, out.str(), err.str()};
}

// Standard output that refuses every write, as the system does, with errno saying why.
class RefusingOutput : public std::streambuf {
 public:
  explicit RefusingOutput(int reason) : reason_(reason) {}

 protected:
  // No buffer is ever set, so the characters written arrive here. Returning eof makes the ostream
  // go bad, and errno is set just before, so that the code that notices the failure can still read
  // the reason.
  int_type overflow(int_type) override {
    errno = reason_;
    return traits_type::eof();
  }

 private:
  int reason_;
};

// A board with Polish letters in every row, and words along its rows.
const std::string PolishBoard =
    "\xAF\xD3\xA3WA"  // ŻÓŁWA
    "KOTE\x8C"        // KOTEŚ
    "MYSZ\xA5"        // MYSZĄ
    "PIES\xC6"        // PIESĆ
    "R\xCAKA\xD1";    // RĘKAŃ
// PolishBoard again in UTF-8, row by row, with mixed case and with blanks and slashes between some
// rows. It is the same 25 letters once the case is levelled and the separators are dropped.
const char PolishBoardTyped[] = "żółwa koteś mysZą/PIESć / rękań";
// Windows-1250 bytes with the irregularities of a real list: both cases, leading blanks and a CR
// LF line end. "ko" lies on the board but is too short to be listed by default, and "teka" cannot
// be traced on it, so neither may appear in the results.
const std::string PolishWords =
    "\xBF\xF3\xB3w\n\xBF\xF3\xB3wa\nkot\nMYSZ\n  pies\r\nr\xEAka\nko\nteka\n";

// `letters` has one byte for each of the 25 squares, while `typed` may mix case and add
// separators. A case means something only while both describe the same board.
struct AgreementCase {
  const char* name;
  std::string letters;  // Windows-1250, row-major, as the window's squares hold them
  QString typed;        // the same board as LETTERS
  QString length;       // typed into the length box, and given to --max
};

// The length texts go unchanged to both sides, so --max must read them as the length box does:
// "x3" is taken as hexadecimal, and the blank before the sign in " -3" is allowed, while another
// test has "5 ", with the blank behind, refused. A length of 30 is more than the board's 25
// squares, so no chain can ever reach it.
const AgreementCase AgreementCases[] = {
    {"PolishWordsAtTheDefaultLength", PolishBoard, PolishBoardTyped, "5"},
    {"ShorterLengthKeepsFewerWords", PolishBoard, PolishBoardTyped, "4"},
    {"HexadecimalLength", PolishBoard, PolishBoardTyped, "x3"},
    {"NothingFound", Alphabet.toStdString(), Alphabet.toLower(), "3"},
    {"NoChainThatLongKeepsTheProgress", PolishBoard, PolishBoardTyped, "30"},
    {"NegativeLengthLoadsNothing", PolishBoard, PolishBoardTyped, " -3"},
};

class CommandLineGuiTest : public WindowFixture {
 protected:
  // Makes the temporary folder the current one before a test body runs. A slowa-win.txt written to
  // `folder` is then the list that both "Słownik" and --solve find first.
  CommandLineGuiTest() : inFolder(folder.Path()) {}

  // What the window's table and status line show after "Komputer", written as --solve prints it.
  std::string WindowListing(const AgreementCase& board) {
    // A new window for every board, so that no words, table rows or status text of the case before
    // can end up in this listing.
    form = std::make_unique<TFormMain>();
    form->show();
    // The length has to be in the box before "Słownik" is pressed, because the load already leaves
    // out longer words: at a maximum of 1, a list of five words keeps just one.
    Find<QLineEdit>("EditMaxWordLength")->setText(board.length);
    Press("ButtonSlownik");
    SetLetters(board.letters);
    Press("ButtonKomputer");
    QStringList lines;
    // Row 0 and the last row are not results and are skipped. A table of 8 rows gives rows 1 to 6,
    // and one of 2 rows or fewer gives none.
    for (int row = 1; row + 1 < GridRows(); ++row)
      lines << Cell(0, row) + '\t' + Cell(1, row) + '\t' + Cell(2, row);
    // The total and the status follow the rows even when no word was found, so a listing has at
    // least these two lines. The join puts line ends between the lines, and the last one is added
    // below.
    lines << "Suma punktów:\t" + QString::number(form->TotalScore) << Status();
    return (lines.join('\n') + '\n').toStdString();
  }

  // Must stay declared before `inFolder`: members are initialized in this order, and `inFolder`
  // takes its path from `folder`.
  TempDir folder;
  CurrentDirectory inFolder;
};

}  // namespace

// The expected text is not written down here but read from the window, so a change to the search,
// the scoring or the messages has to reach both ways of playing, or this fails.
TEST_F(CommandLineGuiTest, SolveListsWhatKomputerListsOnTheSameBoard) {
  folder.Write("slowa-win.txt", PolishWords);
  for (const AgreementCase& board : AgreementCases) {
    const CommandLineRun run = RunWirdel({"--solve", board.typed, "--max", board.length});
    EXPECT_EQ(run.exitCode, ExitDone) << board.name;
    EXPECT_EQ(run.err, "") << board.name;
    EXPECT_EQ(run.out, WindowListing(board)) << board.name;
  }
}

// The rows come in the order of their starting squares, and from one square the longer word comes
// first: ŻÓŁWA, then ŻÓŁW, then KOT from the second row. Each word scores its length, and 5 + 4 +
// 3 + 4 + 4 + 4 makes the 24. No --max is given, so this also fixes the default length of 5.
TEST_F(CommandLineGuiTest, SolvePrintsNumberedRowsTheTotalAndTheClosingStatus) {
  folder.Write("slowa-win.txt", PolishWords);
  const CommandLineRun run = RunWirdel({"--solve", PolishBoardTyped});
  EXPECT_EQ(run.out,
            "1\tŻÓŁWA\t5\n"
            "2\tŻÓŁW\t4\n"
            "3\tKOT\t3\n"
            "4\tMYSZ\t4\n"
            "5\tPIES\t4\n"
            "6\tRĘKA\t4\n"
            "Suma punktów:\t24\n"
            // From the last square the last chain runs back along the bottom row.
            "Słowa \"ŃAKĘR\" nie ma w słowniku.\n");
}

TEST_F(CommandLineGuiTest, SolveFindsTheInstalledListWhenTheFolderHasNone) {
  const InstalledDictionary installed("abc\n");
  const CommandLineRun run = RunWirdel({"--solve", Alphabet, "--max", "3"});
  EXPECT_EQ(run.exitCode, ExitDone);
  // The first row alone tells which list was read; the total and the status after it do not matter
  // here.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "1\tABC\t3");
}

// As "Słownik" looks, from the last resort up: the system's list, the installed copy, the chosen.
TEST_F(CommandLineGuiTest, SolveLooksForAListAsSlownikDoes) {
  const DataFolder data;
  const TempDir lists;
  // Each step adds a list that must win over those already there, and none is taken away, so the
  // steps work only in this order. The three words differ, so the first row shows which list was
  // used.
  const struct {
    std::function<void()> add;
    const char* firstLine;
  } steps[] = {
      {[&] { data.Write("dict/polish", "abc\n"); }, "1\tABC\t3"},
      {[&] { data.Write("wirdel/slowa-win.txt", "bcd\n"); }, "1\tBCD\t3"},
      {[&] {
         // Kept as bytes, since a file name need not be valid UTF-8. The file lies outside the
         // current folder, so it can be found through the settings alone.
         settings::RememberDictionary(
             QByteArray::fromStdString(lists.Write("moje.txt", "cde\n").string()));
       },
       "1\tCDE\t3"},
  };
  for (const auto& [add, firstLine] : steps) {
    add();
    const CommandLineRun run = RunWirdel({"--solve", Alphabet, "--max", "3"});
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), firstLine);
  }
  // The settings outlive the window, and a list left remembered would be found by a later test.
  // The checks above are EXPECT and not ASSERT, so a failing step still gets here.
  settings::ForgetDictionary();
}

TEST_F(CommandLineGuiTest, ALegacyFileNameOpensAsTheBytesGiven) {
  const std::filesystem::path file = folder.Write("s\xB3ownik.txt", "abc\n");
  // Byte B3 is not valid UTF-8 in this place, so ArgumentText carries it as the lone surrogate
  // U+DCB3, and the command line has to turn that back into B3 to open the file.
  // QString::fromStdString would put U+FFFD there and lose the name.
  const CommandLineRun run = RunWirdel({"--solve", Alphabet, "--max", "3", "--dictionary",
                                        ArgumentText(QByteArray::fromStdString(file.string()))});
  EXPECT_EQ(run.exitCode, ExitDone) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "1\tABC\t3");
}

TEST_F(CommandLineGuiTest, WrongArgumentsAndMissingDictionariesHaveTheirOwnExitCodes) {
  // A good list stands in the folder throughout, so the two --dictionary cases also show that a
  // named list that fails is not replaced by one the search would have found.
  folder.Write("slowa-win.txt", "abc\n");
  std::filesystem::create_directory(folder.Path() / "folder");
  const QString missing = QString::fromStdString((folder.Path() / "missing.txt").string());
  const QString aFolder = QString::fromStdString((folder.Path() / "folder").string());
  // The limits are tried just outside: 24 and 26 letters, and 2147483648, one more than a 32-bit
  // int holds. Blanks and slashes count as no letters, so " / / " is 0. An escape character before
  // a full alphabet is reported as a control character, not as a 26th letter.
  const struct {
    QStringList arguments;
    int exitCode;
    const char* err;  // a part of what standard error says
  } cases[] = {
      {{"--solve", Alphabet.left(24)}, ExitWrongArguments, "25 letters, not 24"},
      {{"--solve", Alphabet + "Z"}, ExitWrongArguments, "25 letters, not 26"},
      {{"--solve", " / / "}, ExitWrongArguments, "25 letters, not 0"},
      {{"--solve", Alphabet.left(24) + "ж"}, ExitWrongArguments, "\"ж\" in LETTERS"},
      {{"--solve", Alphabet.left(24) + "😀"}, ExitWrongArguments, "Windows-1250"},
      {{"--solve", Alphabet.left(24) + "\u0001"}, ExitWrongArguments, "control character U+0001"},
      {{"--solve", "\u001B" + Alphabet}, ExitWrongArguments, "control character U+001B"},
      {{"--solve", Alphabet.left(24) + "\u007F"}, ExitWrongArguments, "control character U+007F"},
      {{"--solve", Alphabet.left(24) + "\u0081"}, ExitWrongArguments, "control character U+0081"},
      {{"--solve", Alphabet.left(24) + "\u009F"}, ExitWrongArguments, "control character U+009F"},
      {{"--solve", Alphabet, "--max", "five"}, ExitWrongArguments, "--max \"five\""},
      {{"--solve", Alphabet, "--max", "5 "}, ExitWrongArguments, "not a whole number"},
      {{"--solve", Alphabet, "--max", ""}, ExitWrongArguments, "not a whole number"},
      {{"--solve", Alphabet, "--max", "2147483648"}, ExitWrongArguments, "not a whole number"},
      {{"--solve", Alphabet, "--shortest", "0"}, ExitWrongArguments, "--shortest \"0\""},
      {{"--solve", Alphabet, "--shortest", "-2"}, ExitWrongArguments, "1 or more"},
      {{"--solve", Alphabet, "--shortest", "trzy"}, ExitWrongArguments, "1 or more"},
      {{"--solve"}, ExitWrongArguments, "Missing value"},
      {{"--solve", "ABCDE FGHIJ", "KLMNO"}, ExitWrongArguments, "unexpected \"KLMNO\""},
      {{"--max", "5"}, ExitWrongArguments, "--solve"},
      {{"--frobnicate"}, ExitWrongArguments, "Unknown option"},
      {{"-solve", Alphabet},
       ExitWrongArguments,
       "Unknown options: s, o, l, e. Did you mean --solve?"},
      {{"--solve", Alphabet, "--dictionary", missing}, ExitDictionaryNotLoaded, CannotOpenMessage},
      {{"--solve", Alphabet, "--dictionary", aFolder}, ExitDictionaryNotLoaded, CannotOpenMessage},
  };
  for (const auto& [arguments, exitCode, err] : cases) {
    const CommandLineRun run = RunWirdel(arguments);
    const std::string name = arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, exitCode) << name;
    EXPECT_NE(run.err.find(err), std::string::npos) << name << ": " << run.err;
    // A refused run prints nothing to standard output, so a script reading it never takes part of
    // an error for a result.
    EXPECT_EQ(run.out, "") << name;
  }
}

TEST_F(CommandLineGuiTest, BoardAndDailyPrintANumberedBoardAsSolveReadsIt) {
  // The boards are fixed by their numbers: a change to how they are drawn would give another board
  // for a number already passed on. 4294967295 is the largest number accepted. A date is read as
  // the number its digits make, so 2026-12-19 gives board 20261219, and --daily prints that number
  // on a line before the board.
  const struct {
    QStringList arguments;
    const char* out;
  } cases[] = {
      {{"--board", "20261219"}, "TYAPN/CAOOL/DZWBP/EIMFA/LSKŃK\n"},
      {{"--board", "12345"}, "ZZDŚA/YASNC/MNIAP/YPAJĄ/ŹAAIU\n"},
      {{"--board=0"}, "ANJET/RSYBŹ/GŃEIY/CAUPZ/GDLFA\n"},
      {{"--board", "4294967295"}, "EAOĘB/DZIOI/AWEAJ/NOSPF/EYŃZI\n"},
      {{"--daily", "2026-12-19"}, "20261219\nTYAPN/CAOOL/DZWBP/EIMFA/LSKŃK\n"},
      {{"--daily", "2024-02-29"}, "20240229\nEWZNZ/ŚYYŹA/DNLIA/ŁAUAD/IOMOT\n"},
  };
  for (const auto& [arguments, out] : cases) {
    const CommandLineRun run = RunWirdel(arguments);
    const std::string name = arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, ExitDone) << name << ": " << run.err;
    EXPECT_EQ(run.out, out) << name;
  }

  // TYA is the start of the board's first row, TYAPN, so finding it shows that the printed rows,
  // slashes and Polish letters included, can be given straight to --solve.
  folder.Write("slowa-win.txt", "tya\n");
  const std::string letters = RunWirdel({"--board", "20261219"}).out;
  const CommandLineRun solved =
      RunWirdel({"--solve", QString::fromStdString(letters).trimmed(), "--max", "3"});
  EXPECT_EQ(solved.out.substr(0, solved.out.find('\n')), "1\tTYA\t3") << solved.err;
}

TEST_F(CommandLineGuiTest, TodaysBoardIsTheNumberOfTheLocalDate) {
  const CommandLineRun run = RunWirdel({"--daily"});
  EXPECT_EQ(run.exitCode, ExitDone) << run.err;
  const QString today = QDate::currentDate().toString("yyyyMMdd");
  // The date without its dashes is the board's number, so --board with it must print what --daily
  // prints after its first line.
  const CommandLineRun board = RunWirdel({"--board", today});
  // Unless the date changed in between.
  if (QDate::currentDate().toString("yyyyMMdd") == today) {
    EXPECT_EQ(run.out, today.toStdString() + '\n' + board.out);
  }
}

TEST_F(CommandLineGuiTest, BadBoardNumbersAndDatesAreWrongArguments) {
  // Unlike --max, a board number is plain digits 0 to 9: no sign, blank, hexadecimal or other
  // script's digit. 4294967296 is one above the largest. 2026 is no leap year, so its 29 February
  // is refused. The date after --daily may be left out, so "--daily --board 1" is read as two
  // commands and not as a bad date.
  const struct {
    QStringList arguments;
    const char* err;  // a part of what standard error says
  } cases[] = {
      {{"--board", "4294967296"}, "--board \"4294967296\" is not a board number"},
      {{"--board", "-1"}, "is not a board number"},
      {{"--board", "+7"}, "is not a board number"},
      {{"--board", " 7"}, "is not a board number"},
      {{"--board", "0x1F"}, "is not a board number"},
      {{"--board", "٣"}, "is not a board number"},
      {{"--board", ""}, "is not a board number"},
      {{"--board"}, "Missing value"},
      {{"--board", "1", "2"}, "unexpected \"2\""},
      {{"--daily", "2026-02-29"}, "--daily \"2026-02-29\" is not a date"},
      {{"--daily", "2026-13-01"}, "is not a date"},
      {{"--daily", "19.12.2026"}, "is not a date"},
      {{"--daily", "2026-12-19", "x"}, "unexpected \"x\" after the date"},
      {{"--daily", "--board", "1"}, "one at a time"},
      {{"--solve", Alphabet, "--board", "1"}, "one at a time"},
  };
  for (const auto& [arguments, err] : cases) {
    const CommandLineRun run = RunWirdel(arguments);
    const std::string name = arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, ExitWrongArguments) << name;
    EXPECT_NE(run.err.find(err), std::string::npos) << name << ": " << run.err;
    EXPECT_EQ(run.out, "") << name;
  }
}

// The folder's own list keeps its proper names, as "Słownik" keeps them; the same file given with
// --dictionary, and the system's list, leave them out unless --keep-proper-names is given.
TEST_F(CommandLineGuiTest, SolveLeavesProperNamesOutOfListsButTheFoldersOwn) {
  // "Bcd" is the one capitalized word of the list. Leaving it out also moves CDE up from row 3 to
  // row 2, so the numbering is checked along with the words.
  const std::string withNames = "1\tABC\t3\n2\tBCD\t3\n3\tCDE\t3\n";
  const std::string withoutNames = "1\tABC\t3\n2\tCDE\t3\n";
  const std::string list = "abc\nBcd\ncde\n";
  const QString local = QString::fromStdString(folder.Write("slowa-win.txt", list).string());
  const DataFolder data;
  // The same words as in the folder's list, so a difference between the cases comes from where the
  // list was found and not from what it holds.
  data.Write("dict/polish", list);
  const struct {
    QStringList arguments;
    bool inTheFolder;
    std::string listed;
  } cases[] = {
      {{}, true, withNames},
      {{"--keep-proper-names"}, true, withNames},
      {{"--dictionary", local}, true, withoutNames},
      {{"--dictionary", local, "--keep-proper-names"}, true, withNames},
      {{}, false, withoutNames},
      {{"--keep-proper-names"}, false, withNames},
  };
  for (const auto& [arguments, inTheFolder, listed] : cases) {
    const std::string name = arguments.join(' ').toStdString() + (inTheFolder ? "" : " (system)");
    // The file is not put back, so the cases that need it, by search or by --dictionary, must all
    // stand before the first one without it.
    if (!inTheFolder) std::filesystem::remove(folder.Path() / "slowa-win.txt");
    const CommandLineRun run =
        RunWirdel(QStringList{"--solve", Alphabet, "--max", "3"} + arguments);
    EXPECT_EQ(run.exitCode, ExitDone) << name;
    EXPECT_EQ(run.out.substr(0, listed.size()), listed) << name;
    // The comparison above covers the expected rows alone. The next character must be the S of
    // "Suma", since a further row would begin with its number.
    EXPECT_EQ(run.out.substr(listed.size(), 1), "S") << name << " lists more";
  }
}

// The computer lists no word shorter than --shortest. A last candidate that short is no candidate
// and does not end the listing, so the status keeps what came before it: here the load's summary.
TEST_F(CommandLineGuiTest, SolveListsOnlyWordsOfTheShortestLengthOrMore) {
  folder.Write("slowa-win.txt", "a\nab\nabc\nabcd\nbcd\n");
  const std::string total = "Suma punkt\u00f3w:\t";
  // `max` limits the load as well as the search. With 1 and 2 only "a" is kept of the five words,
  // which is why the summary says 1. With 5 and 1, A and AB still do not appear, and the total is
  // 4 + 3 + 3 = 10. The closing status names the last chain tried, which starts at Y, the last
  // square, and is as long as the maximum: Y, YX or YXWVU.
  const struct {
    const char* max;
    const char* shortest;
    std::string out;
  } cases[] = {
      {"1", "1", "1\tA\t1\n" + total + "1\nS\u0142owa \"Y\" nie ma w s\u0142owniku.\n"},
      {"1", "2", total + "0\nWczytano 5 slow (z tego zapisano 1)\n"},
      {"2", "2", "1\tAB\t2\n" + total + "2\nS\u0142owa \"YX\" nie ma w s\u0142owniku.\n"},
      {"5", "1",
       "1\tABCD\t4\n2\tABC\t3\n3\tBCD\t3\n" + total +
           "10\nS\u0142owa \"YXWVU\" nie ma w s\u0142owniku.\n"},
      {"5", "4", "1\tABCD\t4\n" + total + "4\nS\u0142owa \"YXWVU\" nie ma w s\u0142owniku.\n"},
      // Longer than the maximum: nothing to find, and the last progress text stays.
      {"4", "5", total + "0\nWyszukiwanie s\u0142\u00f3w: 100.44%\n"},
  };
  for (const auto& [max, shortest, out] : cases) {
    const CommandLineRun run =
        RunWirdel({"--solve", Alphabet, "--max", max, "--shortest", shortest});
    EXPECT_EQ(run.exitCode, ExitDone);
    EXPECT_EQ(run.out, out) << max << " " << shortest;
  }
}

TEST_F(CommandLineGuiTest, MissingDictionaryIsTheGamesMessageAlone) {
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "slowa-win.txt"));
  const CommandLineRun run = RunWirdel({"--solve", Alphabet});
  EXPECT_EQ(run.exitCode, ExitDictionaryNotLoaded);
  // Compared whole: the game's message stands without the "wirdel: " that begins the error for
  // output that cannot be written.
  EXPECT_EQ(run.err, CannotOpenMessage);
}

TEST_F(CommandLineGuiTest, HelpAndVersionAnswerOnStandardOutput) {
  const CommandLineRun help = RunWirdel({"--help"});
  EXPECT_EQ(help.exitCode, ExitDone);
  // Parts of the help are looked for, so its wording and layout may change as long as these
  // options stay described.
  for (const char* option : {"--solve <LETTERS>", "--max <N>", "--dictionary <FILE>", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  const CommandLineRun version = RunWirdel({"-v"});
  EXPECT_EQ(version.exitCode, ExitDone);
  // With position 0, rfind matches at the very start or not at all. The version number behind the
  // name is left open, so a new release does not break the test.
  EXPECT_EQ(version.out.rfind("Wirdel PL ", 0), 0u) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST_F(CommandLineGuiTest, BlanksInLettersAreIgnoredWhereverTheyStand) {
  folder.Write("slowa-win.txt", PolishWords);
  const std::string plain = RunWirdel({"--solve", PolishBoardTyped}).out;
  // U+0085 lies among the control characters U+0080 to U+009F, yet it counts as a blank, while its
  // neighbours U+0081 and U+009F are refused. A check for control characters must therefore let
  // the blanks through first.
  for (const QString blank : {"\t", "\r", "\n", "\v", "\f", "\u0085", "\u00A0", "\u2003"}) {
    // The blank goes before the first letter, in place of every space, and after the last letter.
    // The slashes stay, so both kinds of separator are met together.
    const QString letters = blank + QString(PolishBoardTyped).replace(' ', blank) + blank;
    const CommandLineRun run = RunWirdel({"--solve", letters});
    EXPECT_EQ(run.exitCode, ExitDone) << blank.toStdString() << run.err;
    EXPECT_EQ(run.out, plain) << blank.toStdString();
  }
}

TEST_F(CommandLineGuiTest, AMisspelledOptionGetsTheLikelyOne) {
  folder.Write("slowa-win.txt", "abc\n");
  // The near misses are a single dash, swapped or dropped letters, and a capital in an option that
  // carries its value after "=". A wrong option is also caught behind a correct --solve.
  // One-letter options such as -x get no suggestion.
  const struct {
    QStringList arguments;
    const char* meant;  // empty when nothing is near enough
  } cases[] = {
      {{"-solve", Alphabet}, "--solve"},
      {{"--slove", Alphabet}, "--solve"},
      {{"--Solve=" + Alphabet}, "--solve"},
      {{"--solve", Alphabet, "-max", "3"}, "--max"},
      {{"--solve", Alphabet, "--dictonary", "x"}, "--dictionary"},
      {{"--verison"}, "--version"},
      {{"-hepl"}, "--help"},
      {{"--frobnicate"}, ""},
      {{"-x"}, ""},
      {{"--solve", Alphabet, "-q"}, ""},
  };
  for (const auto& [arguments, meant] : cases) {
    const CommandLineRun run = RunWirdel(arguments);
    const std::string name = arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, ExitWrongArguments) << name;
    const std::string::size_type suggestion = run.err.find("Did you mean ");
    if (*meant == '\0') {
      EXPECT_EQ(suggestion, std::string::npos) << name << ": " << run.err;
    } else {
      // The question mark and line end are part of the match, so exactly one option is suggested
      // and its name is complete.
      EXPECT_NE(run.err.find(std::string("Did you mean ") + meant + "?\n"), std::string::npos)
          << name << ": " << run.err;
    }
  }
}

TEST_F(CommandLineGuiTest, OutputThatCannotBeWrittenIsAFailureUnlessTheReaderLeft) {
  folder.Write("slowa-win.txt", PolishWords);
  // `reason` is the errno that a write would fail with. In the last case the arguments are refused
  // before anything is written to standard output, so the full device goes unnoticed and the exit
  // code stays that of wrong arguments.
  const struct {
    QStringList arguments;
    int reason;
    int exitCode;
    const char* err;
  } cases[] = {
      {{"--solve", PolishBoardTyped},
       ENOSPC,
       ExitCannotWrite,
       "wirdel: cannot write output: No space left on device\n"},
      {{"--help"}, EIO, ExitCannotWrite, "wirdel: cannot write output: Input/output error\n"},
      {{"--version"}, EBADF, ExitCannotWrite, "wirdel: cannot write output: Bad file descriptor\n"},
      // A closed pipe, with SIGPIPE ignored: the reader has what it wanted.
      {{"--solve", PolishBoardTyped}, EPIPE, ExitDone, ""},
      // Nothing written: nothing failed.
      {{"--solve", Alphabet, "--max", "x"}, ENOSPC, ExitWrongArguments, nullptr},
  };
  for (const auto& [arguments, reason, exitCode, expectedErr] : cases) {
    // Called without RunWirdel, whose string stream accepts everything. `refusing` is declared
    // before `out`, so the buffer outlives the stream that writes to it.
    RefusingOutput refusing(reason);
    std::ostream out(&refusing);
    std::ostringstream err;
    const int runExitCode = RunCommandLine(QStringList{"wirdel"} + arguments, out, err);
    const std::string name = arguments.join(' ').toStdString();
    EXPECT_EQ(runExitCode, exitCode) << name;
    // Null means that the text is not compared, as it is then about the argument and not about
    // writing.
    if (expectedErr) {
      EXPECT_EQ(err.str(), expectedErr) << name;
    }
  }
}

// The program itself, with its standard output on a full device.
TEST_F(CommandLineGuiTest, TheProgramFailsOnAFullDevice) {
  folder.Write("slowa-win.txt", PolishWords);
  QProcess program;
  // On Linux, writes to /dev/full fail with ENOSPC. The real standard output is buffered, so the
  // failure may show only at a flush, which the stream used in process cannot reproduce.
  program.setStandardOutputFile(QStringLiteral("/dev/full"));
  // The child starts in this process's current folder, the temporary one, and so finds the list
  // written above.
  program.start(QStringLiteral(WIRDEL_PROGRAM), {"--solve", PolishBoardTyped});
  // Must hold before the checks below mean anything. It is also false when the program could not
  // be started or is still running after a minute.
  ASSERT_TRUE(program.waitForFinished(60000));
  // Checked apart from the exit code, which has no meaning after a crash.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), ExitCannotWrite);
  EXPECT_EQ(program.readAllStandardError(),
            "wirdel: cannot write output: No space left on device\n");
}
