#include "AccessibleNames.h"

#include <initguid.h>
#include <oleacc.h>

namespace wirdel::win32 {

namespace {

IAccPropServices* Annotations() {
  static IAccPropServices* const services = [] {
    IAccPropServices* made = nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
      return static_cast<IAccPropServices*>(nullptr);
    }
    return made;
  }();
  return services;
}

void Annotate(HWND control, const MSAAPROPID& property, const std::wstring& text) {
  if (IAccPropServices* services = Annotations()) {
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                             text.c_str());
  }
}

}  // namespace

void SetAccessibleName(HWND control, const std::wstring& name) {
  Annotate(control, PROPID_ACC_NAME, name);
}

void SetAccessibleDescription(HWND control, const std::wstring& description) {
  Annotate(control, PROPID_ACC_DESCRIPTION, description);
}

}  // namespace wirdel::win32
