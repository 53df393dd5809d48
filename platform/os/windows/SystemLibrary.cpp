#include "SystemLibrary.h"

#include <string>

namespace os {
namespace {

// kernel32 is in every process, loaded before any code of the program: asking it for a function
// loads nothing.
template <typename TFunction>
TFunction Kernel32Function(const char* name) {
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    if (kernel32 == nullptr) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(kernel32, name)));
}

// Whether LoadLibraryExW knows the LOAD_LIBRARY_SEARCH_ flags: they came with the same update as
// AddDllDirectory, whose presence is how Microsoft's documentation says to tell.
bool HasSearchFlags() {
    static const bool has = Kernel32Function<void*>("AddDllDirectory") != nullptr;
    return has;
}

} // namespace

bool SearchSystemFolderOnly() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const auto setDefault = Kernel32Function<TSetDefaultDllDirectories>("SetDefaultDllDirectories");
    return setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (HasSearchFlags()) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return LoadSystemLibraryByPath(name);
}

HMODULE LoadSystemLibraryByPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::wstring path(folder, length);
    if (path.back() != L'\\') path += L'\\';
    path += name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace os
