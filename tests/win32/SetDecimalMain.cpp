// A tool for the Windows tests: sets the user's decimal symbol as the regional settings dialog
// does (SetLocaleInfoW) and announces it to every top-level window (WM_SETTINGCHANGE with
// "intl"). Usage: set_decimal SYMBOL (UTF-8). Exit code 0 when both were done.

#include <string>

#include "os/windows/WideText.h"
#include "os/windows/WindowsApi.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::wstring symbol = os::WideFromUtf8(argv[1]);
    if (symbol.empty() || !SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str())) return 3;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                             10000, &answer)) {
        return 4;
    }
    return 0;
}
