/*
 * Reads a board number or a date from text and writes the letters of the numbered board it leads
 * to. Parsing comes first, and a refusal is returned as a message instead of being printed, so the
 * stream stays untouched when the text is refused.
 */
#include "BoardCommand.h"

#include "BoardNumber.h"
#include "CalendarDate.h"
#include "Cp1250Text.h"
#include "LocalTime.h"

namespace wirdel::app {

namespace {

void PrintLetters(game::BoardNumber number, std::ostream& out) {
  out << ui::ToQString(game::BoardLettersText(game::LettersOfBoard(number))).toStdString() << '\n';
}

}  // namespace

RefusedArgument PrintNumberedBoard(const QString& numberText, std::ostream& out) {
  const std::optional<game::BoardNumber> number = game::ParseBoardNumber(numberText.toStdString());
  if (!number) {
    return QStringLiteral(
               "--board \"%1\" is not a board number (decimal digits only, 0 to "
               "4294967295)")
        .arg(numberText);
  }
  PrintLetters(*number, out);
  return std::nullopt;
}

RefusedArgument PrintDailyBoard(const std::optional<QString>& dateText, std::ostream& out) {
  const std::optional<game::CalendarDate> date =
      dateText ? game::ParseCalendarDate(dateText->toStdString()) : game::LocalNow().date;
  // Only a given date can fail here, because the fallback is today's own date, so dateText holds a
  // value below.
  if (!date) {
    return QStringLiteral("--daily \"%1\" is not a date (YYYY-MM-DD, a real calendar date)")
        .arg(*dateText);
  }
  const game::BoardNumber number = game::DailyBoardNumber(*date);
  out << number << '\n';
  PrintLetters(number, out);
  return std::nullopt;
}

}  // namespace wirdel::app
