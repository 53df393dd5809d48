#pragma once

#include "WindowsApi.h"

namespace os {

// Where the process looks for a DLL it loads by name. Windows searches the program's own folder
// first (and, for LoadLibrary, the current folder and PATH), so a DLL of a system name placed
// beside plot.exe (the download folder it was unpacked in) would run in the process. These keep
// every DLL the program loads itself to the system's own folder ("Dynamic-Link Library Security",
// "LoadLibraryExW", "SetDefaultDllDirectories" in Microsoft's documentation).

// From now on, a DLL the process loads by name (its own late loads and those of the system's
// DLLs on its behalf) comes from the system folder alone. False where the system cannot be told
// so: Windows 7 and Vista have SetDefaultDllDirectories only with update KB2533623, which is why
// it is looked up at run time.
bool SearchSystemFolderOnly();

// The system folder's DLL of that name (L"oleacc.dll"), nullptr if it has none. Through
// LOAD_LIBRARY_SEARCH_SYSTEM32 where the system knows that flag, else through the system
// folder's full path (LoadSystemLibraryByPath).
HMODULE LoadSystemLibrary(const wchar_t* name);

// The system folder's DLL of that name by its full path, with the DLLs it needs searched from
// its own folder on (LOAD_WITH_ALTERED_SEARCH_PATH: the program's folder is then not searched):
// what LoadSystemLibrary does where the search flags are missing.
HMODULE LoadSystemLibraryByPath(const wchar_t* name);

// A function of a system DLL (loaded by LoadSystemLibrary and kept loaded for the process's
// life), or nullptr where the DLL or the function is missing.
template <typename TFunction>
TFunction SystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadSystemLibrary(library);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace os
