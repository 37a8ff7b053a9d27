// Reencoding by Windows' code pages, through UTF-16: MultiByteToWideChar refuses bytes its code
// page leaves undefined, and WideCharToMultiByte tells when it had to put a default character for
// one the target lacks (or, for UTF-8, refuses a lone surrogate).
#include <windows.h>

#include <cstring>

#include "Reencode.h"

namespace wirdel::support {

namespace {

// The two Windows conversion calls do not take this page, so both helpers below handle it by
// copying bytes.
constexpr UINT Utf16 = 1200;

std::optional<UINT> CodePageOf(const char* name) {
  // The UINT braces give the four pairs one type, without which the list could not be deduced.
  for (const auto& [known, codePage] :
       {std::pair{"UTF-8", UINT{CP_UTF8}}, std::pair{"UTF-16LE", Utf16},
        std::pair{"WINDOWS-1250", UINT{1250}}, std::pair{"ISO-8859-2", UINT{28592}}})
    if (std::strcmp(name, known) == 0) return codePage;
  return std::nullopt;
}

std::optional<std::wstring> ToWide(const std::string& text, UINT codePage) {
  if (codePage == Utf16) {
    // A UTF-16 unit is two bytes, so an odd count cannot be whole units.
    if (text.size() % 2 != 0) return std::nullopt;
    std::wstring wide(text.size() / 2, L'\0');
    std::memcpy(wide.data(), text.data(), text.size());
    return wide;
  }
  // The Windows call returns 0 for a zero length, which would read as a failure, so empty text is
  // answered first.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> FromWide(const std::wstring& wide, UINT codePage) {
  if (codePage == Utf16)
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const bool utf8 = codePage == CP_UTF8;
  // Without WC_NO_BEST_FIT_CHARS a lookalike could replace a missing letter without setting
  // defaulted. For UTF-8 the used-default pointer must be null or the call fails, so there the
  // error flag does the refusing.
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL defaulted = FALSE;
  BOOL* usedDefault = utf8 ? nullptr : &defaulted;
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefault);
  if (length == 0 || defaulted) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

// An unknown name on either side gives none before any conversion. From UTF-8 to WINDOWS-1250, the
// bytes C5 82 become the unit 0142 and then the byte B3.
std::optional<std::string> Reencode(const std::string& text, const char* from, const char* to) {
  const std::optional<UINT> fromPage = CodePageOf(from), toPage = CodePageOf(to);
  if (!fromPage || !toPage) return std::nullopt;
  const std::optional<std::wstring> wide = ToWide(text, *fromPage);
  if (!wide) return std::nullopt;
  return FromWide(*wide, *toPage);
}

}  // namespace wirdel::support
