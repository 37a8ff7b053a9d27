// "--board N" and "--daily [YYYY-MM-DD]": a numbered board's letters on the terminal, in the
// form --solve reads, so a board can be solved or sent on without opening the window.
#pragma once

#include <QString>
#include <optional>
#include <ostream>

namespace wirdel::app {

// What refused an argument, and why.
using RefusedArgument = std::optional<QString>;

// Prints board `numberText`'s letters as the last line, unless the text is no board number.
RefusedArgument PrintNumberedBoard(const QString& numberText, std::ostream& out);

// Prints the number of the board of the day (of `dateText`, YYYY-MM-DD, or else of today's local
// date) and then, as the last line, its letters, unless the text is no real date.
RefusedArgument PrintDailyBoard(const std::optional<QString>& dateText, std::ostream& out);

}  // namespace wirdel::app
