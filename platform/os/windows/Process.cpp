#include "os/Process.h"

#include <vector>

#include "WindowsApi.h"
#include "WideText.h"

namespace os {

std::string ExecutablePath() {
    // The call cuts the path to the buffer without saying how long it is: grow until it fits.
    for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
        std::vector<wchar_t> buffer(size);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) return {};
        if (length < size) return Utf8FromWide(std::wstring_view(buffer.data(), length));
    }
    return {};
}

std::optional<int> StartupShowCommand() {
    STARTUPINFOW info = {};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) == 0) return std::nullopt;
    return static_cast<int>(info.wShowWindow);
}

} // namespace os
