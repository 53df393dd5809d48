/*
 * Asks Windows about the running process, its resources and its child processes, and hands the
 * answers back as standard C++ types, with text in UTF-8. The functions share no state and need no
 * order among themselves. A failed lookup or start comes back as an empty view, an empty string or
 * nullopt.
 */
#include "Win32Probe.h"

#include <vector>

#include "os/windows/WindowsApi.h"
#include "os/windows/WideText.h"

namespace win32 {

std::string_view NumberedResource(std::uint16_t type, std::uint16_t id) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(type));
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    // The view points into the loaded executable's own image, so there is nothing to free.
    return {static_cast<const char*>(data), SizeofResource(module, found)};
}

bool ProcessIsDpiAware() { return IsProcessDPIAware() != FALSE; }

std::string CommonControlsFile() {
    // By name alone: the one the manifest's activation context gives (version 6, from the
    // side-by-side store) is the one asked about; the start-up keeps the search to the system's
    // folders (os::SearchSystemFolderOnly).
    HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (library == nullptr) return {};
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameW(library, path, static_cast<DWORD>(std::size(path)));
    // Gives back only the reference taken above, so the path has to be read first.
    FreeLibrary(library);
    return os::Utf8FromWide(std::wstring_view(path, length));
}

std::uint32_t ThreadLocaleId() { return GetThreadLocale(); }

bool SetThreadLocaleId(std::uint32_t locale) { return SetThreadLocale(locale) != FALSE; }

std::optional<TChildRun> RunChild(const std::string& path, const std::string& arguments, std::optional<int> showCommand) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return std::nullopt;
    // Both ends were created inheritable; the child must get only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (showCommand) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(*showCommand);
    }
    std::wstring commandLine = L"\"" + os::WideFromUtf8(path) + L"\" " + os::WideFromUtf8(arguments);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, hence the mutable buffer; TRUE lets the
    // child inherit the pipe.
    const BOOL started = CreateProcessW(os::WideFromUtf8(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // While this copy stays open, ReadFile below would never see the end of the output.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return std::nullopt;
    }
    TChildRun run;
    char buffer[4096];
    // Drained before the wait: a child blocked on a full pipe would never exit.
    for (DWORD got = 0; ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0;) run.Output.append(buffer, got);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    run.ExitCode = code;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

} // namespace win32
