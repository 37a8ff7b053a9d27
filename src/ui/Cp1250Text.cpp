/*
 * Converts text one character at a time between Windows-1250 bytes and UTF-16 units, so the length
 * stays the same either way.
 */
#include "Cp1250Text.h"

#include "CodePage1250.h"

namespace wirdel::ui {

QString ToQString(const std::string& cp1250) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1250.size()));
  // Where char is signed, bytes from 0x80 up are negative; the cast brings them to 128-255.
  for (char byte : cp1250)
    text.append(QChar(dict::Cp1250ToUnicode(static_cast<unsigned char>(byte))));
  return text;
}

std::string ToCp1250(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text)
    bytes.push_back(static_cast<char>(dict::UnicodeToCp1250(c.unicode()).value_or('?')));
  return bytes;
}

}  // namespace wirdel::ui
