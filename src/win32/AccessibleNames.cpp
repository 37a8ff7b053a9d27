/*
 * Gives a Win32 control a name and description for screen readers, apart from its window text. The
 * setters keep the texts in a Spoken record, attached to the control by subclassing, and raise an
 * event when one changes. When a reader asks for the control's accessible object, the subclass
 * procedure answers with a wrapper around the system's standard one. The wrapper looks the record
 * up at each question about name or description, and passes other questions on. The record lives
 * until the window is destroyed.
 */
#include "AccessibleNames.h"

#include <commctrl.h>
#include <oleacc.h>

#include <optional>

namespace wirdel::win32 {

namespace {

// Together with the procedure's address this identifies the subclass, so setting, finding and
// removing it must all use the same pair.
constexpr UINT_PTR SpokenSubclass = 0x5750;  // "WP"

// A text without a value was never set, and the standard object answers for it. An empty string
// counts as set and is given as the answer.
struct Spoken {
  std::optional<std::wstring> name;
  std::optional<std::wstring> description;
};

// Declared ahead because SpokenOf needs its address, while its body needs SpokenAccessible, which
// calls SpokenOf.
LRESULT CALLBACK SpokenProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data);

// What `control` says now; none once it is gone.
Spoken* SpokenOf(HWND control) {
  DWORD_PTR data = 0;
  if (!GetWindowSubclass(control, SpokenProcedure, SpokenSubclass, &data)) return nullptr;
  return reinterpret_cast<Spoken*>(data);
}

// CHILDID_SELF stands for the control itself; other ids mean its parts, which keep their standard
// texts.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// `text` must hold a value, which both callers check first. The string handed out is the reader's
// to free.
HRESULT Answer(const std::optional<std::wstring>& text, BSTR* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = SysAllocString(text->c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The control's standard accessible object, with the name and description of the control's
// Spoken, read at every question so a reader that keeps the object hears the current ones.
class SpokenAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to `standard`, which the destructor releases.
  SpokenAccessible(HWND control, IAccessible* standard) : control_(control), standard_(standard) {}
  SpokenAccessible(const SpokenAccessible&) = delete;
  SpokenAccessible& operator=(const SpokenAccessible&) = delete;

  // IUnknown: the other interfaces of the standard object (IEnumVARIANT, IOleWindow) are its own.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // These three must lead to the wrapper, or a reader would get the standard object and miss the
    // control's own texts.
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local, because references_ no longer exists after the delete.
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
  }

  // IAccessible: the name and description are the control's, the rest the standard object's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Null once the window is destroyed, though a reader may still hold this object; the standard
    // object is then asked.
    const Spoken* spoken = SpokenOf(control_);
    if (IsSelf(child) && spoken && spoken->name) return Answer(spoken->name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const Spoken* spoken = SpokenOf(control_);
    if (IsSelf(child) && spoken && spoken->description) {
      return Answer(spoken->description, description);
    }
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so the object can end only through Release.
  ~SpokenAccessible() { standard_->Release(); }

  HWND control_;
  IAccessible* standard_;
  // Starts at one for the creator, SpokenProcedure, which gives it up after passing the object on.
  LONG references_ = 1;
};

LRESULT CALLBACK SpokenProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
  // OBJID_CLIENT is negative, so only the low 32 bits are compared: 0xFFFFFFFC matches whether or
  // not lParam was sign-extended to 64 bits. If no standard object can be made, the message goes
  // on to the control as usual.
  if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(&standard)))) {
      auto* spoken = new SpokenAccessible(control, standard);
      const LRESULT answer = LresultFromObject(IID_IAccessible, wParam, spoken);
      // LresultFromObject takes the references it needs, so the creator's is released whether it
      // succeeded or not.
      spoken->Release();
      return answer;
    }
  }
  // The last message a window receives. The subclass goes before the record, so SpokenOf can't
  // find a deleted one, and the message is still passed on for the control's own cleanup.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, SpokenProcedure, SpokenSubclass);
    delete reinterpret_cast<Spoken*>(data);
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

// The control's Spoken, made on first use.
Spoken& SpokenFor(HWND control) {
  if (Spoken* spoken = SpokenOf(control)) return *spoken;
  // The answer is marshalled through COM, which this thread needs once.
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)com;
  // Belongs to the subclass, which deletes it at WM_NCDESTROY. Setting the same subclass again
  // would replace this pointer and leak the old record, hence the lookup above.
  auto* made = new Spoken;
  SetWindowSubclass(control, SpokenProcedure, SpokenSubclass, reinterpret_cast<DWORD_PTR>(made));
  return *made;
}

// Stores the text before raising the event, since a reader may ask for it in response. Repeating a
// text raises nothing, but the first one set is always reported, even an empty one.
void Change(HWND control, std::optional<std::wstring>& said, const std::wstring& text,
            DWORD event) {
  if (said == text) return;
  said = text;
  NotifyWinEvent(event, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

// Call this on the thread that owns the control, as a window can't be subclassed from another; the
// same holds for the description.
void SetAccessibleName(HWND control, const std::wstring& name) {
  Change(control, SpokenFor(control).name, name, EVENT_OBJECT_NAMECHANGE);
}

void SetAccessibleDescription(HWND control, const std::wstring& description) {
  Change(control, SpokenFor(control).description, description, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

}  // namespace wirdel::win32
