/*
 * Keeps each setting as one registry value, looked up anew for every read and write, so nothing is
 * cached and a change counts from the next read. The public functions convert between these values
 * and the game's types by way of the string and number helpers. A missing, mistyped or unreadable
 * value gives a default or leaves the caller's value, and a failed write is dropped silently.
 */
#include "RegistrySettings.h"

#include <algorithm>
#include <optional>

#include "WideText.h"

namespace wirdel::win32::settings {

namespace {

constexpr wchar_t ChosenDictionaryValue[] = L"DictionaryPath";
constexpr wchar_t LeaveOutProperNamesValue[] = L"LeaveOutProperNames";
constexpr wchar_t GameSecondsValue[] = L"GameSeconds";  // 0 for no limit
constexpr wchar_t ShortestWordValue[] = L"ShortestWord";
constexpr wchar_t LookupUrlValue[] = L"LookupUrl";
constexpr wchar_t DefaultLookupUrl[] = L"https://sjp.pl/%1";

// Asks twice: first for the size in bytes alone, then for the text. A value that grew in between
// makes the second call fail and counts as missing.
std::wstring ReadString(const wchar_t* name) {
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
      ERROR_SUCCESS) {
    return {};
  }
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKey, name, RRF_RT_REG_SZ, nullptr, value.data(),
                   &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // The byte count includes the terminator: "ab" comes back as 6 bytes, so 3 characters, and
  // dropping the final zero leaves a size of 2.
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

void WriteString(const wchar_t* name, const std::wstring& value) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  // REG_SZ data must carry its terminator, so "abc" is written as 4 characters, 8 bytes.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// Empty rather than 0 on failure, because 0 is a meaningful stored value for both GameSeconds and
// LeaveOutProperNames.
std::optional<DWORD> ReadNumber(const wchar_t* name) {
  DWORD value = 0, bytes = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                   &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

void WriteNumber(const wchar_t* name, DWORD value) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

}  // namespace

std::string ChosenDictionary() {
  return WideToUtf8(ReadString(ChosenDictionaryValue));
}

void RememberDictionary(const std::string& path) {
  WriteString(ChosenDictionaryValue, Utf8ToWide(path));
}

void ForgetDictionary() {
  RegDeleteKeyValueW(HKEY_CURRENT_USER, SettingsKey, ChosenDictionaryValue);
}

bool LeavesOutProperNames() {
  return ReadNumber(LeaveOutProperNamesValue).value_or(1) != 0;
}

void RememberLeavesOutProperNames(bool leaveOut) {
  WriteNumber(LeaveOutProperNamesValue, leaveOut ? 1 : 0);
}

void ReadGameOptions(play::PlaySettings& into) {
  if (const std::optional<DWORD> seconds = ReadNumber(GameSecondsValue)) {
    if (*seconds == 0) into.gameSeconds.reset();
    if (std::ranges::find(play::GameSecondsChoices, static_cast<int>(*seconds)) !=
        play::GameSecondsChoices.end()) {
      into.gameSeconds = static_cast<int>(*seconds);
    }
  }
  if (const std::optional<DWORD> shortest = ReadNumber(ShortestWordValue)) {
    // Compared while still unsigned, so a huge stored value is refused before the cast could make
    // it negative.
    if (*shortest >= 1 && *shortest <= game::LongestShortestWord) {
      into.shortestWord = static_cast<int>(*shortest);
    }
  }
}

void RememberGameOptions(const play::PlaySettings& options) {
  // The registry value has no empty state, so no limit is stored as 0, which ReadGameOptions tests
  // for first.
  WriteNumber(GameSecondsValue, static_cast<DWORD>(options.gameSeconds.value_or(0)));
  WriteNumber(ShortestWordValue, static_cast<DWORD>(options.shortestWord));
}

std::wstring WordLookupUrlPattern() {
  const std::wstring pattern = ReadString(LookupUrlValue);
  return pattern.empty() ? DefaultLookupUrl : pattern;
}

}  // namespace wirdel::win32::settings
