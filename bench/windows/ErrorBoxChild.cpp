// The Windows side of the error box's benchmark (bench/ErrorBoxWindowsBench.cpp): opens the
// program's own error box for the message of a number of the given count of digits, owned by a
// plain window, and prints the microseconds from the call until the box is shown and painted,
// ready for input (the first timer message in its loop: a timer message comes only once no
// message and no paint is waiting); then answers the box and ends.
//
// Usage: error_box_child.exe DIGITS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/TWin32ErrorBox.h"

namespace {

bool reported = false;
std::chrono::steady_clock::time_point opened;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr || reported) return;
    reported = true;
    const auto elapsed = std::chrono::steady_clock::now() - opened;
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
    std::fflush(stdout);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

int main(int argc, char** argv) {
    const int digits = argc > 1 ? std::atoi(argv[1]) : 0;
    if (digits <= 0) {
        std::fprintf(stderr, "usage: %s DIGITS\n", argv[0]);
        return 2;
    }
    std::string number;
    for (int i = 0; i < digits; ++i) number += static_cast<char>('1' + i % 9);
    const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 201, 224, 544, 375,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, Tick);
    opened = std::chrono::steady_clock::now();
    win32::TWin32ErrorBox::Show(owner, rtl::AnsiString("plot"),
                                rtl::AnsiString("'" + number + "' is not a valid floating point value."),
                                rtl::AnsiString("Message"));
    KillTimer(nullptr, timer);
    DestroyWindow(owner);
    return reported ? 0 : 1;
}
