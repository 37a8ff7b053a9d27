#include "BoardLettersArgument.h"

#include <QList>

#include "CodePage1250.h"

namespace wirdel::app {

using game::SquareCount;

namespace {

std::optional<unsigned char> Cp1250Byte(char32_t codePoint) {
  if (codePoint > 0xFFFF) return std::nullopt;
  return dict::UnicodeToCp1250(static_cast<char16_t>(codePoint));
}

// A control character that is no blank (U+0001, DEL, the C1 controls ...) would reach the
// terminal raw in the last line printed, so it is refused rather than taken as a letter.
bool IsControlCharacter(char32_t codePoint) {
  return QChar::category(codePoint) == QChar::Other_Control;
}

}  // namespace

BoardLettersArgument ReadBoardLetters(const QString& argument) {
  std::string upperCase;
  for (const char32_t codePoint : argument.toUcs4()) {
    if (QChar::isSpace(codePoint) || codePoint == U'/') continue;
    if (IsControlCharacter(codePoint)) {
      const QString code = QString::number(codePoint, 16).toUpper().rightJustified(4, u'0');
      return {std::nullopt, QStringLiteral("control character U+%1 in LETTERS").arg(code)};
    }
    const auto byte = Cp1250Byte(codePoint);
    if (!byte) {
      return {std::nullopt, QStringLiteral("\"%1\" in LETTERS is not in the Windows-1250 code page")
                                .arg(QString::fromUcs4(&codePoint, 1))};
    }
    upperCase.push_back(static_cast<char>(dict::UpperCase1250(*byte)));
  }
  if (upperCase.size() != SquareCount) {
    return {std::nullopt, QStringLiteral("LETTERS must be the board's %1 letters, not %2")
                              .arg(SquareCount)
                              .arg(upperCase.size())};
  }
  game::BoardLetters letters;
  for (int square = 0; square < SquareCount; ++square)
    letters[square] = std::string(1, upperCase[static_cast<std::size_t>(square)]);
  return {letters, {}};
}

}  // namespace wirdel::app
