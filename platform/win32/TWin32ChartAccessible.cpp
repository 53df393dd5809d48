/*
 * Answers a window's accessibility request with an object that wraps the system's standard one for
 * the client area. The library functions are looked up at run time, once, and no object is made
 * unless all of them were found. The wrapper answers for the window's own name, value, description
 * and role, and forwards the remaining accessibility queries to the system object, which it owns
 * through one COM reference. AnswerChartObject ties this together: it obtains the system object,
 * wraps it, turns the wrapper into a message result and drops its own reference.
 */
#include "TWin32ChartAccessible.h"

#include <oleacc.h>

#include <new>

namespace win32 {
namespace {

// The accessibility and automation functions, loaded at the first request for the chart's object:
// the program imports nothing more than it did for the screen readers that never ask.
struct TOleFunctions {
    // decltype takes only the signatures from the headers. Calling the functions by name instead
    // would make the program import them.
    decltype(&CreateStdAccessibleObject) CreateStd = nullptr;
    decltype(&LresultFromObject) Lresult = nullptr;
    decltype(&SysAllocStringLen) AllocString = nullptr;
    bool Loaded() const { return CreateStd != nullptr && Lresult != nullptr && AllocString != nullptr; }
};

// Gives null when either the library or the function is missing. The step through void* avoids
// compiler warnings about casting between unrelated function types.
template <typename TFunction>
TFunction Load(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryW(library); // kept loaded: the objects handed out call into it
    if (module == nullptr) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const TOleFunctions& Ole() {
    // Initialised once, even when several threads arrive together. A failed load is kept as well:
    // the null pointers stay and later requests do not try again.
    static const TOleFunctions functions = [] {
        TOleFunctions f;
        f.CreateStd = Load<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
        f.Lresult = Load<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
        f.AllocString = Load<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
        return f;
    }();
    return functions;
}

// MSAA addresses the object itself as a VT_I4 holding CHILDID_SELF. A variant of another type or
// number counts as a child and goes to the system object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Hands out a new BSTR, which the caller must free. S_FALSE with a null string is how MSAA says
// that there is no text. AllocString can be called unchecked because wrappers are made only after
// Loaded() succeeded.
HRESULT Text(const std::wstring& text, BSTR* result) {
    if (result == nullptr) return E_INVALIDARG;
    *result = nullptr;
    if (text.empty()) return S_FALSE;
    *result = Ole().AllocString(text.data(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The system's client object with the chart's role and texts over it; everything else (the
// location, navigation, the state, the parent) is the system object's.
class TChartAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to system without adding one; the destructor releases it.
    // The texts are the object's own, since a client may keep it long after the request.
    TChartAccessible(IAccessible* system, std::wstring name, std::wstring description, std::wstring value)
        : system_(system), name_(std::move(name)), description_(std::move(description)), value_(std::move(value)) {}
    TChartAccessible(const TChartAccessible&) = delete;
    TChartAccessible& operator=(const TChartAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer serves
        // all three. The reference added below belongs to the caller.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Interlocked, because COM clients may count references from different threads.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        // Returns the local copy, as references_ no longer exists after the delete.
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
    // A child the system object returns is passed on unwrapped, so it does not carry the chart's
    // role or texts.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** result) override {
        return system_->get_accChild(child, result);
    }
    // Name, value and description split alike: the chart's text for the object itself, the
    // system's answer for a child.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* result) override {
        return IsSelf(child) ? Text(name_, result) : system_->get_accName(child, result);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* result) override {
        return IsSelf(child) ? Text(value_, result) : system_->get_accValue(child, result);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* result) override {
        return IsSelf(child) ? Text(description_, result) : system_->get_accDescription(child, result);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) return system_->get_accRole(child, role);
        if (role == nullptr) return E_INVALIDARG;
        // The type must be set along with the number, since clients look at vt to know which field
        // of the variant to read.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CHART;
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
    // If the answer is CHILDID_SELF, it means the object that was asked, so a client goes on to
    // read the chart's name and role from this wrapper.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
    // Clients cannot change the texts; they are fixed when the object is made.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that Release is the only way to destroy the object and a plain delete from
    // outside does not compile.
    ~TChartAccessible() { system_->Release(); }

    // Starts at 1 for the creator, which must balance it with a Release.
    LONG references_ = 1;
    IAccessible* system_;
    std::wstring name_;
    std::wstring description_;
    std::wstring value_;
};

} // namespace

LRESULT AnswerChartObject(HWND window, WPARAM wParam, const std::wstring& name, const std::wstring& description,
                          const std::wstring& value) {
    const TOleFunctions& ole = Ole();
    // Comes before any object is made, as the wrapper calls AllocString without checking it.
    if (!ole.Loaded()) return 0;
    IAccessible* system = nullptr;
    if (FAILED(ole.CreateStd(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&system))) ||
        system == nullptr) {
        return 0;
    }
    // Copies the texts, so later changes in the window do not reach an object already handed out.
    auto* chart = new (std::nothrow) TChartAccessible(system, name, description, value);
    if (chart == nullptr) {
        // No wrapper took over the reference, so it has to be given back here.
        system->Release();
        return 0;
    }
    // Packs the object into a result for the client identified by wParam. An error code can come
    // back in its place and is returned as it is.
    const LRESULT result = ole.Lresult(IID_IAccessible, wParam, chart);
    // On success the count goes from 1 to 2 and back to 1, leaving the object to the client. If
    // the call above kept no reference, it drops to 0 here and both the wrapper and its hold on
    // the system object are released.
    chart->Release(); // LresultFromObject holds its own reference
    return result;
}

} // namespace win32
