/*
 * Converts text between Windows-1250 and UTF-16 one character at a time through the dict mappings,
 * and between UTF-8 and UTF-16 with two Windows calls, the first measuring the result and the
 * second filling it.
 */
#include "WideText.h"

#include <windows.h>

#include "CodePage1250.h"

namespace wirdel::win32 {

std::wstring Cp1250ToWide(const std::string& cp1250) {
  std::wstring wide;
  wide.reserve(cp1250.size());
  for (const char byte : cp1250) {
    // Cast through unsigned char because a plain char may be signed: byte 0xA3 must reach the
    // mapping as 163, not -93.
    wide.push_back(static_cast<wchar_t>(dict::Cp1250ToUnicode(static_cast<unsigned char>(byte))));
  }
  return wide;
}

std::string WideToCp1250(const std::wstring& text) {
  std::string cp1250;
  cp1250.reserve(text.size());
  for (const wchar_t unit : text) {
    const auto byte = dict::UnicodeToCp1250(static_cast<char16_t>(unit));
    cp1250.push_back(static_cast<char>(byte.value_or('?')));
  }
  return cp1250;
}

std::wstring Utf8ToWide(const std::string& utf8) {
  // MultiByteToWideChar reports a length of zero as an error, so empty text returns first.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string WideToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace wirdel::win32
