#include "WordLookupAddress.h"

#include <windows.h>

#include <cwctype>

#include "WideText.h"

namespace wirdel::win32 {

namespace {

bool Unreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::wstring PercentEncoded(const std::string& utf8) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::wstring encoded;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (Unreserved(byte)) {
      encoded.push_back(static_cast<wchar_t>(byte));
    } else {
      encoded += {L'%', static_cast<wchar_t>(Hex[byte >> 4]), static_cast<wchar_t>(Hex[byte & 15])};
    }
  }
  return encoded;
}

std::wstring LowerCase(std::wstring text) {
  if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// No control character anywhere; "http://" or "https://" in any case, then a host: at least one
// character before the path, query, fragment or port.
bool WebAddressWithHost(const std::wstring& address) {
  for (const wchar_t c : address) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  const std::wstring lower = LowerCase(address);
  std::size_t rest;
  if (lower.starts_with(L"http://")) {
    rest = 7;
  } else if (lower.starts_with(L"https://")) {
    rest = 8;
  } else {
    return false;
  }
  const std::size_t hostEnd = lower.find_first_of(L"/?#:", rest);
  const std::size_t hostLength = (hostEnd == std::wstring::npos ? lower.size() : hostEnd) - rest;
  if (hostLength == 0) return false;
  for (std::size_t i = rest; i < rest + hostLength; ++i) {
    if (std::iswspace(lower[i]) || lower[i] == L'@' || lower[i] == L'\\') return false;
  }
  return true;
}

}  // namespace

std::optional<std::wstring> WordLookupAddress(const std::wstring& pattern,
                                              const std::string& word) {
  // Without a place for the word the pattern is no lookup: refused as one that is no address.
  if (pattern.find(L"%1") == std::wstring::npos) return std::nullopt;
  const std::wstring encoded = PercentEncoded(WideToUtf8(LowerCase(Cp1250ToWide(word))));
  std::wstring address;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, L"%1") == 0) {
      address += encoded;
      ++i;
    } else {
      address.push_back(pattern[i]);
    }
  }
  if (!WebAddressWithHost(address)) return std::nullopt;
  return address;
}

}  // namespace wirdel::win32
