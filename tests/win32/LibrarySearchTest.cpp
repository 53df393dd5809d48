// No DLL from the program's own folder: with stand-ins for the system's oleacc.dll and
// uiautomationcore.dll beside this program (and Wine told to prefer a DLL it finds there to its
// own, WINEDLLOVERRIDES=...=n,b), each way the program loads one takes the system folder's. Each
// case needs a process in which the DLL is not loaded yet, as CTest runs them (one process a case).

#include "Win32Form1.h"
#include "os/windows/SystemLibrary.h"
#include "os/windows/WideText.h"

#include <objbase.h>

#include <cwctype>
#include <functional>
#include <string>

namespace {

// A path lower-cased (Windows' file names ignore case).
std::wstring Lowered(std::wstring path) {
    for (wchar_t& c : path) c = static_cast<wchar_t>(std::towlower(c));
    return path;
}

// The folder part of a module's path, lower-cased.
std::wstring FolderOf(const std::wstring& path) { return Lowered(path.substr(0, path.find_last_of(L'\\'))); }

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
    return std::wstring(path, length);
}

std::wstring SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return Lowered(std::wstring(folder, length));
}

// The program's own folder, where the stand-ins are.
std::wstring ProgramFolder() { return FolderOf(ModulePath(nullptr)); }

// Lets the loader search the program's folder again, as Windows does for a program that does not
// restrict it: what the program then loads by bare name would be the stand-in.
void SearchProgramFolderAgain() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<TSetDefaultDllDirectories>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    ASSERT_NE(setDefault, nullptr);
    ASSERT_TRUE(setDefault(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
}

struct TLoadCase {
    const char* Name;
    bool ProgramFolderSearched; // the search opened to the program's folder before the load
    const wchar_t* Library;     // the DLL the program loads
    std::function<void(class LibrarySearch&)> Load;
};

void PrintTo(const TLoadCase& c, std::ostream* out) { *out << c.Name; }

class LibrarySearch : public Form1Window, public testing::WithParamInterface<TLoadCase> {
public:
    void RunCommand() {
        ShowForm();
        Type(*Form1->Edit1, L"2");
        Type(*Form1->Edit2, L"3");
        AltKey(L'1');
        Pump();
        ASSERT_EQ(Form1->Series1->Count(), 1u);
    }
    void AskForObject(forms::TControl& control) {
        ShowForm();
        EXPECT_NE(SendMessageW(HandleOf(control), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
    }
};

TEST_P(LibrarySearch, TheSystemFoldersDllIsLoaded) {
    const TLoadCase& c = GetParam();
    const std::wstring standIn = ProgramFolder() + L"\\" + c.Library;
    ASSERT_NE(GetFileAttributesW(standIn.c_str()), INVALID_FILE_ATTRIBUTES) << "the stand-in beside the program";
    if (GetModuleHandleW(c.Library) != nullptr) GTEST_SKIP() << "already loaded in this process: run the case alone";
    if (c.ProgramFolderSearched) SearchProgramFolderAgain();
    c.Load(*this);
    const HMODULE loaded = GetModuleHandleW(c.Library);
    ASSERT_NE(loaded, nullptr) << "not loaded at all";
    EXPECT_EQ(FolderOf(ModulePath(loaded)), SystemFolder()) << "loaded from " << os::Utf8FromWide(ModulePath(loaded));
    EXPECT_EQ(GetProcAddress(loaded, "PlotStandInLibrary"), nullptr) << "the stand-in runs in the program";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LibrarySearch,
    testing::Values(
        // The program's start-up restricts the search for every load by name, its own and the
        // system's on its behalf.
        TLoadCase{"AtStartUpALoadByNameSearchesTheSystemFolderOnly", false, L"oleacc.dll",
                  [](LibrarySearch&) { LoadLibraryW(L"oleacc.dll"); }},
        // Each late load of the program names the system folder itself, should the start-up not
        // have restricted the search (Windows 7 without KB2533623).
        TLoadCase{"TheChartsAccessibleObject", true, L"oleacc.dll",
                  [](LibrarySearch& test) { test.AskForObject(*Form1->Chart1); }},
        TLoadCase{"AFieldsAccessibleObject", true, L"oleacc.dll",
                  [](LibrarySearch& test) { test.AskForObject(*Form1->Edit1); }},
        TLoadCase{"ACommandsAnnouncement", true, L"uiautomationcore.dll",
                  [](LibrarySearch& test) { test.RunCommand(); }},
        TLoadCase{"TheSystemFoldersFullPath", true, L"oleacc.dll",
                  [](LibrarySearch&) { os::LoadSystemLibraryByPath(L"oleacc.dll"); }}),
    [](const testing::TestParamInfo<TLoadCase>& info) { return std::string(info.param.Name); });

// The window thread is in a single-threaded apartment before it hands out its first accessible
// object, whatever an input method did or did not set up: with the input methods off (Wine's sets
// COM up on the thread of its first window), nothing else does.
TEST_F(Form1Window, TheFirstAccessibleObjectComesFromASingleThreadedApartment) {
    using TGetApartmentType = HRESULT(WINAPI*)(APTTYPE*, APTTYPEQUALIFIER*);
    const auto getApartmentType = os::SystemFunction<TGetApartmentType>(L"ole32.dll", "CoGetApartmentType");
    ASSERT_NE(getApartmentType, nullptr);
    if (GetModuleHandleW(L"oleacc.dll") != nullptr) GTEST_SKIP() << "an object was handed out already: run the case alone";
    using TDisableIme = BOOL(WINAPI*)(DWORD);
    const auto disableIme = os::SystemFunction<TDisableIme>(L"imm32.dll", "ImmDisableIME");
    ASSERT_NE(disableIme, nullptr);
    disableIme(static_cast<DWORD>(-1));
    ShowForm();
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    ASSERT_EQ(getApartmentType(&type, &qualifier), CO_E_NOTINITIALIZED) << "COM was set up before, apartment " << type;
    ASSERT_NE(SendMessageW(HandleOf(*Form1->Chart1), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
    ASSERT_EQ(getApartmentType(&type, &qualifier), S_OK);
    EXPECT_TRUE(type == APTTYPE_STA || type == APTTYPE_MAINSTA) << "apartment " << type;
}

} // namespace
