#pragma once

#include <optional>
#include <string>

namespace win32 {

// The full path of the running executable as UTF-8 (GetModuleFileNameW, long paths included).
std::string ExecutablePath();

// The show command the process was started with, when its creator gave one (GetStartupInfoW
// with STARTF_USESHOWWINDOW): SW_SHOWMAXIMIZED 3, SW_SHOWMINNOACTIVE 7, and so on.
std::optional<int> StartupShowCommand();

} // namespace win32
