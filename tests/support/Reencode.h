// A text written in another encoding, by the system's own converter (glibc's iconv, or Windows'
// code pages): the independent authority the word list tests write their lists with.
#pragma once

#include <optional>
#include <string>

namespace wirdel::support {

// `from` and `to` are "UTF-8", "UTF-16LE", "WINDOWS-1250" or "ISO-8859-2"; none when the text
// has a character `to` lacks, or is not valid in `from`.
std::optional<std::string> Reencode(const std::string& text, const char* from, const char* to);

}  // namespace wirdel::support
