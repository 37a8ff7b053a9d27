// Windows-1250 text as UTF-8 and back, for what the core itself writes and reads in UTF-8 (the
// record of games, which both windows read), where no window is in between to convert it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wirdel::dict {

std::string Cp1250ToUtf8(std::string_view text);

// Nothing when `text` is not valid UTF-8 or holds a character Windows-1250 lacks.
std::optional<std::string> Utf8ToCp1250(std::string_view text);

}  // namespace wirdel::dict
