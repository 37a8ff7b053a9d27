// A text written in another encoding, by glibc's converter: the independent authority the word
// list tests write their lists with.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>

namespace wirdel::support {

// `from` and `to` are iconv names such as "UTF-8", "WINDOWS-1250" or "ISO-8859-2"; none when the
// text has a character `to` lacks, or is not valid in `from`.
inline std::optional<std::string> Reencode(const std::string& text, const char* from,
                                           const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = text;
  std::string out(in.size() * 4 + 4, '\0');
  char* inAt = in.data();
  char* outAt = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace wirdel::support
