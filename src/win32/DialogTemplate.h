// A dialog's template built in memory: the window's own dialogs follow its font ("MS Shell Dlg"
// at 8 points, in dialog units) and need no resource script. Items are the system's classes by
// their atoms or any registered class by its name.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace wirdel::win32 {

class DialogTemplate {
 public:
  // The classes a template names by atom.
  static constexpr WORD Button = 0x0080, Edit = 0x0081, Static = 0x0082, ListBox = 0x0083,
                        ComboBox = 0x0085;

  // A modal frame, centred on its owner, with a title bar and a close box.
  DialogTemplate(const wchar_t* caption, int width, int height);

  void Add(WORD windowClass, int id, const wchar_t* text, DWORD style, int x, int y, int width,
           int height);
  void Add(const wchar_t* windowClass, int id, const wchar_t* text, DWORD style, int x, int y,
           int width, int height);

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void BeginItem(DWORD style, int x, int y, int width, int height, int id);
  void EndItem(const wchar_t* text);
  void PutDword(DWORD value);
  void PutText(const wchar_t* text);

  std::vector<WORD> words_;
  std::size_t countAt_;
};

}  // namespace wirdel::win32
