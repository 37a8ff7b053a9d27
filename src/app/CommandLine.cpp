#include "CommandLine.h"

#include <QCommandLineParser>

#include "ArgumentBytes.h"
#include "BoardLettersArgument.h"
#include "Cp1250Text.h"
#include "DictionaryLocation.h"
#include "IntegerText.h"
#include "SolveCommand.h"

namespace {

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
};

int WrongArguments(std::ostream& err, const QString& why) {
  err << "wirdel: " << why.toStdString() << "\nSee wirdel --help.\n";
  return ExitWrongArguments;
}

int SolveAsAsked(const QCommandLineParser& parser, const Options& options, std::ostream& out,
                 std::ostream& err) {
  const BoardLettersArgument board = ReadBoardLetters(parser.value(options.solve));
  if (!board.letters) return WrongArguments(err, board.error);
  const QString lengthText = parser.value(options.max);
  const std::optional<int> maxWordLength = ParseInteger(ToCp1250(lengthText));
  if (!maxWordLength)
    return WrongArguments(err,
                          QStringLiteral("--max \"%1\" is not a whole number").arg(lengthText));
  const std::string dictionaryPath =
      parser.isSet(options.dictionary)
          ? ArgumentBytes(parser.value(options.dictionary)).toStdString()
          : DictionaryFilePath();
  return Solve({*board.letters, *maxWordLength, dictionaryPath}, out, err)
             ? ExitDone
             : ExitDictionaryNotLoaded;
}

}  // namespace

int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  const Options options;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Wirdel PL, a Polish word-search game. With no arguments it opens its "
                     "window."));
  parser.addOptions(
      {options.help, options.version, options.solve, options.max, options.dictionary});
  if (!parser.parse(arguments)) return WrongArguments(err, parser.errorText());
  if (parser.isSet(options.help)) {
    out << parser.helpText().toStdString();
    return ExitDone;
  }
  if (parser.isSet(options.version)) {
    out << "Wirdel PL " << WIRDEL_VERSION << '\n';
    return ExitDone;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return WrongArguments(err, QStringLiteral("unexpected \"%1\" (LETTERS with blanks need quotes)")
                                   .arg(parser.positionalArguments().first()));
  }
  if (!parser.isSet(options.solve))
    return WrongArguments(err, QStringLiteral("nothing to do without --solve LETTERS"));
  return SolveAsAsked(parser, options, out, err);
}
