// The Windows side of writing a line to standard error.

#include "os/StandardError.h"

#include <cstdio>
#include <string>

#include "WindowsApi.h"
#include "WideText.h"

namespace os {

// A console shows Unicode as it is (WriteConsoleW); a pipe or a file gets the bytes of the
// console's output code page, or of the system's ANSI code page when the process has no console.
void WriteErrorLine(std::string_view utf8) noexcept {
    try {
        const std::wstring line = WideFromUtf8(utf8) + L"\n";
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        DWORD mode = 0;
        if (error != nullptr && error != INVALID_HANDLE_VALUE && GetConsoleMode(error, &mode) != 0) {
            DWORD written = 0;
            if (WriteConsoleW(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) != 0) return;
        }
        const UINT consolePage = GetConsoleOutputCP();
        const std::string bytes = BytesInCodePage(line, consolePage != 0 ? consolePage : GetACP());
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    } catch (...) {
        // No memory to convert: the bytes as they are still tell something.
        std::fwrite(utf8.data(), 1, utf8.size(), stderr);
        std::fputc('\n', stderr);
    }
    std::fflush(stderr);
}

} // namespace os
