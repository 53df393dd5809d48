#include "Win32Com.h"

#include "os/windows/SystemLibrary.h"

namespace win32 {
namespace {

struct TComFunctions {
    decltype(&CoInitializeEx) Initialize = os::SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(&CoCreateInstance) Create =
        os::SystemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(&SysAllocStringLen) AllocString =
        os::SystemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    decltype(&SysFreeString) FreeString = os::SystemFunction<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");
};

const TComFunctions& Com() {
    static const TComFunctions functions;
    return functions;
}

} // namespace

bool UseComOnThisThread() {
    // Never undone: the apartment lasts as long as the thread, the program's whole life.
    thread_local const bool ready = [] {
        const auto initialize = Com().Initialize;
        return initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }();
    return ready;
}

HRESULT CreateSystemObject(REFCLSID kind, REFIID wanted, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    UseComOnThisThread();
    const auto create = Com().Create;
    if (create == nullptr) return E_NOTIMPL;
    return create(kind, nullptr, CLSCTX_INPROC_SERVER, wanted, object);
}

BSTR AllocString(const std::wstring& text) {
    const auto alloc = Com().AllocString;
    return alloc != nullptr ? alloc(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

void FreeString(BSTR text) {
    if (text != nullptr && Com().FreeString != nullptr) Com().FreeString(text);
}

} // namespace win32
