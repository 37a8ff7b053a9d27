// Reencoding by glibc's iconv, which knows the encodings by these very names.
#include <iconv.h>

#include "Reencode.h"

namespace wirdel::support {

std::optional<std::string> Reencode(const std::string& text, const char* from, const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = text;
  // Four bytes for each input byte is room enough here: the euro sign, one byte in WINDOWS-1250,
  // takes three in UTF-8.
  std::string out(in.size() * 4 + 4, '\0');
  char* inAt = in.data();
  char* outAt = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
  // outLeft counts the bytes iconv did not fill, so this cuts off the padding.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace wirdel::support
