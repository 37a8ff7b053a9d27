#include "DictionaryLocation.h"

#include <windows.h>

#include "RegistrySettings.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

// Anything of that name, a folder too, is there: its open decides.
bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Only a list that is certainly gone is forgotten; one that cannot be looked at is kept.
bool CertainlyGone(const std::wstring& path) {
  if (Exists(path)) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::wstring BesideProgram(const wchar_t* name) {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length < program.size()) {
      program.resize(length);
      break;
    }
    program.resize(program.size() * 2);
  }
  return program.substr(0, program.find_last_of(L"\\/") + 1) + name;
}

}  // namespace

DictionaryFile FindDictionaryFile() {
  if (Exists(Utf8ToWide(LocalDictionaryName))) return {LocalDictionaryName, true};
  const std::string chosen = settings::ChosenDictionary();
  if (!chosen.empty()) {
    if (!CertainlyGone(Utf8ToWide(chosen))) return {chosen};
    settings::ForgetDictionary();
  }
  const std::wstring installed = BesideProgram(InstalledDictionaryName);
  if (Exists(installed)) return {WideToUtf8(installed)};
  return {LocalDictionaryName};
}

}  // namespace wirdel::win32
