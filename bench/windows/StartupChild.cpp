// The Windows side of the start-up benchmark (bench/StartupWindowsBench.cpp): one process
// start, in one of two roles. --plot runs the program; --bare makes a plain window with the same
// seven controls in code. Either way, once the first paint of the window and its controls is
// done, it prints the microseconds since the process was created and its peak working set in
// bytes, then ends the way its kind ends.

#include <cstdio>
#include <cstring>

#include "Program.h"
#include "application/TApplication.h"
#include "win32/Win32Api.h"
// After <windows.h>, which it needs.
#include <psapi.h>

namespace {

bool program = false;
bool reported = false;
HHOOK hook = nullptr;

long long MicrosecondsSinceCreation() {
    FILETIME created = {}, exited = {}, kernel = {}, user = {}, now = {};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (ticks(now) - ticks(created)) / 10;
}

// Sees every message a window procedure has handled: the first paint pass is done when a
// WM_PAINT has been handled and none is left.
LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !reported && message->message == WM_PAINT && HIWORD(GetQueueStatus(QS_PAINT)) == 0) {
        reported = true;
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof memory;
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        std::printf("%lld %lu\n", MicrosecondsSinceCreation(), static_cast<unsigned long>(memory.PeakWorkingSetSize));
        std::fflush(stdout);
        if (program) {
            if (application::Application != nullptr && application::Application->MainForm() != nullptr)
                application::Application->MainForm()->Close();
        } else {
            PostQuitMessage(0);
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void WatchFirstPaint() { hook = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId()); }

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int RunBareWindow() {
    WatchFirstPaint();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareForm";
    RegisterClassExW(&windowClass);
    const HWND form = CreateWindowExW(0, L"BareForm", L"Form1", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 201, 224, 544,
                                      375, nullptr, nullptr, instance, nullptr);
    const struct {
        const wchar_t* className;
        const wchar_t* text;
        DWORD style;
        DWORD exStyle;
        int left, top, width, height;
    } controls[] = {
        {L"STATIC", L"", SS_WHITERECT, 0, 72, 8, 400, 250},
        {L"BUTTON", L"График&1", BS_PUSHBUTTON | WS_TABSTOP, 0, 72, 304, 75, 25},
        {L"BUTTON", L"График&2", BS_PUSHBUTTON | WS_TABSTOP, 0, 400, 304, 75, 25},
        {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 72, 264, 121, 24},
        {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 352, 264, 121, 24},
        {L"STATIC", L"X --    координата    -- Y", SS_LEFTNOWORDWRAP, 0, 200, 272, 149, 20},
        {L"BUTTON", L"&Очистиь", BS_PUSHBUTTON | WS_TABSTOP, 0, 232, 304, 75, 25},
    };
    const HFONT font = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    for (const auto& c : controls) {
        const HWND control = CreateWindowExW(c.exStyle, c.className, c.text, c.style | WS_CHILD | WS_VISIBLE, c.left, c.top,
                                             c.width, c.height, form, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(form, SW_SHOWNORMAL);
    UpdateWindow(form);
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(form);
    DeleteObject(font);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--plot") == 0) {
        program = true;
        return RunProgram(WatchFirstPaint);
    }
    if (argc == 2 && std::strcmp(argv[1], "--bare") == 0) return RunBareWindow();
    std::fprintf(stderr, "usage: startup_child --plot | --bare\n");
    return 2;
}
