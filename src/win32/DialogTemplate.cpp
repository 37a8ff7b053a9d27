/*
 * Writes a dialog template as a growing run of WORDs: the constructor puts down the header, and
 * each Add appends one item through BeginItem, its class and EndItem. Add everything before
 * calling Get, since growth can move the buffer its pointer refers to.
 */
#include "DialogTemplate.h"

namespace wirdel::win32 {

// The layout is WORDs, each item starting on a DWORD boundary.
DialogTemplate::DialogTemplate(const wchar_t* caption, int width, int height) {
  PutDword(DS_MODALFRAME | DS_SHELLFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  PutDword(0);
  // An index, not a pointer, so it survives reallocation; EndItem raises the item count kept
  // there.
  countAt_ = words_.size();
  words_.insert(words_.end(), {0, 0, 0, static_cast<WORD>(width), static_cast<WORD>(height)});
  words_.insert(words_.end(), {0, 0});  // no menu, the dialog class
  PutText(caption);
  // DS_SHELLFONT includes DS_SETFONT, which makes the point size and the face name a required part
  // of the header.
  words_.push_back(8);
  PutText(L"MS Shell Dlg");
}

void DialogTemplate::Add(WORD windowClass, int id, const wchar_t* text, DWORD style, int x, int y,
                         int width, int height) {
  BeginItem(style, x, y, width, height, id);
  // 0xFFFF says that an atom follows instead of a class name.
  words_.insert(words_.end(), {0xFFFF, windowClass});
  EndItem(text);
}

void DialogTemplate::Add(const wchar_t* windowClass, int id, const wchar_t* text, DWORD style,
                         int x, int y, int width, int height) {
  BeginItem(style, x, y, width, height, id);
  PutText(windowClass);
  EndItem(text);
}

void DialogTemplate::BeginItem(DWORD style, int x, int y, int width, int height, int id) {
  // Two WORDs make a DWORD: after 25 words one zero is added and the item starts at word 26.
  if (words_.size() % 2 != 0) words_.push_back(0);
  PutDword(WS_CHILD | WS_VISIBLE | style);
  PutDword(0);
  words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                               static_cast<WORD>(height), static_cast<WORD>(id)});
}

void DialogTemplate::EndItem(const wchar_t* text) {
  PutText(text);
  words_.push_back(0);  // no creation data
  ++words_[countAt_];
}

void DialogTemplate::PutDword(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::PutText(const wchar_t* text) {
  for (; *text; ++text) words_.push_back(static_cast<WORD>(*text));
  words_.push_back(0);
}

}  // namespace wirdel::win32
