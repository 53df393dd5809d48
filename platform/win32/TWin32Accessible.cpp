/*
 * Answers a request for a window's accessibility object with a COM object wrapped around the
 * system's own one for the client area. The name, value, description and role of the window itself
 * come from the window's source when it has them; questions about child elements go to the
 * system's object. The source is looked up from the window handle at each such question, not kept,
 * because a client may hold the object for longer than the window lives. The wrapper owns the
 * system's object and releases it when its own last reference goes.
 */
#include "TWin32Accessible.h"

#include <oleacc.h>

#include <new>

#include "Win32Com.h"
#include "Win32Window.h"
#include "application/ExceptionBarrier.h"
#include "os/windows/SystemLibrary.h"

namespace win32 {
namespace {

// The accessibility functions, loaded at the first request for an object (kept loaded: the
// objects handed out call into them).
struct TOleaccFunctions {
    decltype(&CreateStdAccessibleObject) CreateStd =
        os::SystemFunction<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    decltype(&LresultFromObject) Lresult =
        os::SystemFunction<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    // Both are needed: the first makes the system's object, the second turns the wrapper into the
    // message's answer.
    bool Loaded() const { return CreateStd != nullptr && Lresult != nullptr; }
};

const TOleaccFunctions& Oleacc() {
    // Initialised once, even with several threads calling; a lookup that failed is not tried
    // again.
    static const TOleaccFunctions functions;
    return functions;
}

// A VARIANT of another type counts as a child and is left to the system's object to judge.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The source of the window, while it is one of ours.
const TWin32AccessibleSource* SourceOf(HWND window) {
    // The cast gives null both for a null pointer and for a window that is not a source, so
    // callers have one test for either.
    return dynamic_cast<const TWin32AccessibleSource*>(TWin32Window::FromHandle(window));
}

// The system's client object with a source's role and texts over it.
class TSourceAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to system: there is no AddRef here, and the destructor
    // releases it.
    TSourceAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
    TSourceAccessible(const TSourceAccessible&) = delete;
    TSourceAccessible& operator=(const TSourceAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // The three interfaces share one pointer. COM needs the same IUnknown pointer at each
        // request, as clients compare it to tell objects apart.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the client releases.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local, because references_ is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: not offered (MSAA clients call the methods directly).
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_INVALIDARG;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return system_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** result) override {
        return system_->get_accChild(child, result);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* result) override {
        // The member pointer names the system's method to fall back on, so that one function
        // serves the three texts.
        return Text(TAccessibleText::Name, child, result, &IAccessible::get_accName);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* result) override {
        return Text(TAccessibleText::Value, child, result, &IAccessible::get_accValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* result) override {
        return Text(TAccessibleText::Description, child, result, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) return system_->get_accRole(child, role);
        if (role == nullptr) return E_INVALIDARG;
        LONG own = 0;
        const HRESULT read = Read([&](const TWin32AccessibleSource& source) { own = source.AccessibleRole(); });
        // A failed read is reported as it is; the system's role stands in only when the source was
        // reached and gave 0.
        if (read != S_OK) return read;
        if (own == 0) return system_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = own;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* result) override { return system_->get_accHelp(child, result); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* result) override {
        return system_->get_accKeyboardShortcut(child, result);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return system_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* result) override {
        return system_->get_accDefaultAction(child, result);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return system_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
    // Clients cannot set the name or the value through this object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can be destroyed only through Release and cannot be made on the
    // stack.
    ~TSourceAccessible() { system_->Release(); }

    // Runs read on the window's source, through the exception barrier (the source is our code);
    // CO_E_OBJNOTCONNECTED once the window is gone, E_FAIL if reading failed.
    template <typename TRead>
    HRESULT Read(TRead&& read) const {
        // Stays E_FAIL unless the lambda gets as far as one of its assignments, so an exception
        // out of read is reported as a failure.
        HRESULT result = E_FAIL;
        application::ExceptionBarrier([&] {
            const TWin32AccessibleSource* source = SourceOf(window_);
            if (source == nullptr) {
                result = CO_E_OBJNOTCONNECTED;
                return;
            }
            read(*source);
            result = S_OK;
        });
        return result;
    }

    // A question about the window itself ends in one of three ways once the source is read: no
    // text of its own passes the question to the system's object, an empty one gives S_FALSE with
    // a null result, and any other gives S_OK with a new string that the client frees.
    HRESULT Text(TAccessibleText kind, VARIANT child, BSTR* result,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*system)(VARIANT, BSTR*)) {
        if (!IsSelf(child)) return (system_->*system)(child, result);
        if (result == nullptr) return E_INVALIDARG;
        *result = nullptr;
        bool own = false;
        std::wstring text;
        const HRESULT read = Read([&](const TWin32AccessibleSource& source) { own = source.AccessibleText(kind, text); });
        if (read != S_OK) return read;
        // A call through a pointer to a virtual method is still virtual, so this runs the method
        // of the system's object, not the one here that called Text.
        if (!own) return (system_->*system)(child, result);
        if (text.empty()) return S_FALSE;
        *result = AllocString(text);
        return *result != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the creator, who must give that reference up with Release.
    LONG references_ = 1;
    HWND window_;
    IAccessible* system_;
};

} // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam) {
    // Only the low 32 bits of lParam are compared. OBJID_CLIENT is negative (-4), and in a 64-bit
    // process it may come as 0xFFFFFFFC with or without its sign extended; both forms match after
    // the casts.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT || SourceOf(window) == nullptr) return 0;
    const TOleaccFunctions& oleacc = Oleacc();
    if (!oleacc.Loaded()) return 0;
    UseComOnThisThread();
    IAccessible* system = nullptr;
    if (FAILED(oleacc.CreateStd(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&system))) ||
        system == nullptr) {
        return 0;
    }
    // The wrapper owns system only once it exists, so when the allocation fails the reference has
    // to be released here. The plain new would throw instead of giving the null tested below.
    auto* accessible = new (std::nothrow) TSourceAccessible(window, system);
    if (accessible == nullptr) {
        system->Release();
        return 0;
    }
    // wParam goes back unchanged, as it tells the system how to pass the object to the client. On
    // failure the result is an error code, returned as it is, and the Release below then destroys
    // the wrapper.
    const LRESULT result = oleacc.Lresult(IID_IAccessible, wParam, accessible);
    accessible->Release(); // LresultFromObject holds its own reference
    return result;
}

} // namespace win32
