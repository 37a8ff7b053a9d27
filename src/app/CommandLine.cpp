/*
 * Parses the arguments, picks one command and turns its outcome into an exit code. Help is
 * answered before version, and both before the check that --solve, --board and --daily are not
 * combined. Refusals go to the error stream with ExitWrongArguments. Once the command has
 * returned, the output stream is flushed and checked, and a failed write can replace the command's
 * code.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "ArgumentBytes.h"
#include "BoardCommand.h"
#include "BoardLettersArgument.h"
#include "Cp1250Text.h"
#include "DictionaryLocation.h"
#include "IntegerText.h"
#include "SolveCommand.h"

namespace wirdel::app {

namespace {

// The parser, the isSet and value lookups and the search for a meant name all use these same
// definitions. A new option must also be listed in All, or the parser will refuse it as unknown.
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version.")};
  QCommandLineOption solve{
      QStringLiteral("solve"),
      QStringLiteral("List what \"Komputer\" finds on the board LETTERS: its 25 letters row by "
                     "row, in any case; blanks and \"/\" are ignored."),
      QStringLiteral("LETTERS")};
  QCommandLineOption max{QStringLiteral("max"),
                         QStringLiteral("Maximum word length, read as the window's box reads it "
                                        "(default 5)."),
                         QStringLiteral("N"), QStringLiteral("5")};
  QCommandLineOption dictionary{
      QStringLiteral("dictionary"),
      QStringLiteral("Word list to load (default: the one \"S\u0142ownik\" loads)."),
      QStringLiteral("FILE")};
  QCommandLineOption keepProperNames{
      QStringLiteral("keep-proper-names"),
      QStringLiteral(
          "Keep the entries that begin with a capital letter in a mostly lower-case list "
          "(the folder's slowa-win.txt always keeps them).")};
  QCommandLineOption shortest{QStringLiteral("shortest"),
                              QStringLiteral("List only words of at least N letters (default 1)."),
                              QStringLiteral("N"), QStringLiteral("1")};

  QCommandLineOption board{
      QStringLiteral("board"),
      QStringLiteral("Print the letters of board number N (0 to 4294967295) in the form --solve "
                     "reads."),
      QStringLiteral("N")};
  QCommandLineOption daily{
      QStringLiteral("daily"),
      QStringLiteral("Print the number of the board of the day and its letters: today's, or "
                     "that of the date given as the next argument (YYYY-MM-DD).")};

  QList<QCommandLineOption> All() const {
    return {help, version, solve, max, dictionary, keepProperNames, shortest, board, daily};
  }
};

// How many letters must be inserted, deleted, replaced or swapped with their neighbour to turn
// one text into the other.
int EditDistance(const QString& from, const QString& to) {
  // Cell (i, j) holds the distance between the first i letters of one text and the first j of the
  // other. The extra row and column stand for the empty beginning, reached by i deletions or j
  // insertions.
  const auto rows = static_cast<std::size_t>(from.size()) + 1;
  const auto columns = static_cast<std::size_t>(to.size()) + 1;
  std::vector<int> distance(rows * columns);
  auto at = [&](std::size_t i, std::size_t j) -> int& { return distance[i * columns + j]; };
  for (std::size_t i = 0; i < rows; ++i) at(i, 0) = static_cast<int>(i);
  for (std::size_t j = 0; j < columns; ++j) at(0, j) = static_cast<int>(j);
  for (std::size_t i = 1; i < rows; ++i) {
    for (std::size_t j = 1; j < columns; ++j) {
      const int replace = from[i - 1] == to[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + replace});
      // A swap of neighbours counts as one slip. For "slove" and "solve", the line above gives
      // cell (3, 3) the value 2, but the swap takes cell (1, 1), which is 0, plus 1. The result
      // for the whole words is then 1.
      if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(rows - 1, columns - 1);
}

// The long option that an argument written as none most likely means, such as "--solve" for
// "-solve" (which the parser reads as the short options s, o, l, v, e) or for "--slove".
std::optional<QString> MeantOption(const QString& argument,
                                   const QList<QCommandLineOption>& options) {
  // Only the part before "=" is the name, so "--slove=ABC" is compared as "slove".
  const QString written = argument.section('=', 0, 0);
  qsizetype dashes = 0;
  while (dashes < written.size() && written[dashes] == '-') ++dashes;
  // Text without a leading dash is a value or a positional argument, not a misspelt option.
  if (dashes == 0) return std::nullopt;
  const QString name = written.mid(dashes).toLower();
  std::optional<QString> closest;
  int closestDistance = 0;
  for (const QCommandLineOption& option : options) {
    for (const QString& longName : option.names()) {
      // One-letter names would match any other single letter, since one slip is allowed for short
      // names.
      if (longName.size() < 2) continue;
      // An option written correctly is not the one the parser refused, so the caller goes on to
      // the next argument. "-solve" has one dash too few to match here and is then found at
      // distance 0.
      if (written == "--" + longName) return std::nullopt;
      const int distance = EditDistance(name, longName);
      // A short name allows one slip, a longer one two.
      const int allowed = longName.size() > 4 ? 2 : 1;
      // The comparison is strict, so of two equally close names the one listed first in All wins.
      if (distance <= allowed && (!closest || distance < closestDistance)) {
        closest = "--" + longName;
        closestDistance = distance;
      }
    }
  }
  return closest;
}

// The parser's reason, with the option the writer most likely meant.
QString UnknownOptionsText(const QCommandLineParser& parser, const QStringList& arguments,
                           const QList<QCommandLineOption>& options) {
  // The first argument is the program's own name, which the parser skips as well.
  for (const QString& argument : arguments.mid(1)) {
    if (const auto meant = MeantOption(argument, options))
      return parser.errorText() + QStringLiteral(" Did you mean %1?").arg(*meant);
  }
  return parser.errorText();
}

// The command's exit code, unless `out` could not take what it printed. errno still holds the
// reason then: the write that failed is the last call that failed.
int CheckOutput(int exitCode, std::ostream& out, std::ostream& err) {
  // Buffered text can fail as late as the moment it is written out, so the stream's state means
  // little before this flush.
  out.flush();
  if (out) return exitCode;
  // Copied before anything is written to err, because that write may change errno.
  const int reason = errno;
  // `| head` closes the pipe once it has read enough: Unix tools end quietly then.
  if (reason == EPIPE) return exitCode;
  err << "wirdel: cannot write output: " << std::strerror(reason) << '\n';
  return ExitCannotWrite;
}

// Returns the exit code, so a caller can report and leave in one statement.
int WrongArguments(std::ostream& err, const QString& why) {
  err << "wirdel: " << why.toStdString() << "\nSee wirdel --help.\n";
  return ExitWrongArguments;
}

// The list given with --dictionary, never the folder's own even when it is that file; else the
// one "Słownik" would load.
DictionaryFile DictionaryAsked(const QCommandLineParser& parser, const Options& options) {
  if (!parser.isSet(options.dictionary)) return FindDictionaryFile();
  // The text is turned back into the bytes it came as, so a file name that is not UTF-8 still
  // opens. The local flag keeps its default of false.
  return {ArgumentBytes(parser.value(options.dictionary)).toStdString()};
}

int SolveAsAsked(const QCommandLineParser& parser, const Options& options, std::ostream& out,
                 std::ostream& err) {
  const BoardLettersArgument board = ReadBoardLetters(parser.value(options.solve));
  if (!board.letters) return WrongArguments(err, board.error);
  const QString lengthText = parser.value(options.max);
  // There is no range check here: a whole number that ParseInteger accepts goes on to Solve, while
  // --shortest below must be at least 1.
  const std::optional<int> maxWordLength = game::ParseInteger(ui::ToCp1250(lengthText));
  if (!maxWordLength)
    return WrongArguments(err,
                          QStringLiteral("--max \"%1\" is not a whole number").arg(lengthText));
  const QString shortestText = parser.value(options.shortest);
  const std::optional<int> shortestWord = game::ParseInteger(ui::ToCp1250(shortestText));
  if (!shortestWord || *shortestWord < 1)
    return WrongArguments(
        err,
        QStringLiteral("--shortest \"%1\" is not a whole number of 1 or more").arg(shortestText));
  // Looked up only after the letters and both numbers are accepted, because the search can forget
  // a remembered list that is gone, and a mistyped argument should not cause that.
  const DictionaryFile dictionary = DictionaryAsked(parser, options);
  // The option says to keep proper names while the parameter says to leave them out, hence the
  // negation: without the option they are left out, except from the local list.
  const dict::ProperNames properNames =
      ProperNamesOf(dictionary, !parser.isSet(options.keepProperNames));
  return Solve({*board.letters, *maxWordLength, dictionary.path, properNames, *shortestWord}, out,
               err)
             ? ExitDone
             : ExitDictionaryNotLoaded;
}

// "--daily" takes its date, when it has one, as the next argument.
int DailyAsAsked(const QStringList& positional, std::ostream& out, std::ostream& err) {
  if (positional.size() > 1)
    return WrongArguments(
        err, QStringLiteral("unexpected \"%1\" after the date of --daily").arg(positional[1]));
  // An empty optional makes PrintDailyBoard use today's date. Both branches need one type, so the
  // date is wrapped explicitly.
  const std::optional<QString> date =
      positional.isEmpty() ? std::nullopt : std::optional<QString>(positional.first());
  const RefusedArgument refused = PrintDailyBoard(date, out);
  return refused ? WrongArguments(err, *refused) : ExitDone;
}

int RunCommand(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  const Options options;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Wirdel PL, a Polish word-search game. With no arguments it opens its "
                     "window."));
  parser.addOptions(options.All());
  // parse only reports a failure, where process would print its own message and exit. An unknown
  // option is refused here even when --help stands beside it.
  if (!parser.parse(arguments))
    return WrongArguments(err, UnknownOptionsText(parser, arguments, options.All()));
  if (parser.isSet(options.help)) {
    out << parser.helpText().toStdString();
    return ExitDone;
  }
  if (parser.isSet(options.version)) {
    out << "Wirdel PL " << WIRDEL_VERSION << '\n';
    return ExitDone;
  }
  // Each isSet adds 0 or 1, so --board 7 together with --daily makes 2 and is refused.
  const int commands =
      parser.isSet(options.solve) + parser.isSet(options.board) + parser.isSet(options.daily);
  if (commands > 1)
    return WrongArguments(err, QStringLiteral("--solve, --board and --daily go one at a time"));
  // Must come before the check for positional arguments, which would refuse the date.
  if (parser.isSet(options.daily)) return DailyAsAsked(parser.positionalArguments(), out, err);
  // Unquoted letters end up here: in --solve ABCDE FGHIJ the option takes ABCDE and FGHIJ is left
  // over.
  if (!parser.positionalArguments().isEmpty()) {
    return WrongArguments(err, QStringLiteral("unexpected \"%1\" (LETTERS with blanks need quotes)")
                                   .arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(options.board)) {
    const RefusedArgument refused = PrintNumberedBoard(parser.value(options.board), out);
    return refused ? WrongArguments(err, *refused) : ExitDone;
  }
  // Reached when there are only options that adjust a search, such as --max 6, or none.
  if (!parser.isSet(options.solve)) {
    return WrongArguments(
        err, QStringLiteral("nothing to do without --solve LETTERS, --board N or --daily"));
  }
  return SolveAsAsked(parser, options, out, err);
}

}  // namespace

int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  return CheckOutput(RunCommand(arguments, out, err), out, err);
}

}  // namespace wirdel::app
