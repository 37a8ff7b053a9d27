#include "RegistrySettings.h"

#include "WideText.h"

namespace wirdel::win32::settings {

namespace {

constexpr wchar_t ChosenDictionaryValue[] = L"DictionaryPath";
constexpr wchar_t LookupUrlValue[] = L"LookupUrl";
constexpr wchar_t DefaultLookupUrl[] = L"https://sjp.pl/%1";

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
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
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

std::wstring WordLookupUrlPattern() {
  const std::wstring pattern = ReadString(LookupUrlValue);
  return pattern.empty() ? DefaultLookupUrl : pattern;
}

}  // namespace wirdel::win32::settings
