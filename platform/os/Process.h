#pragma once

#include <optional>
#include <string>

namespace os {

// The full path of the running executable as UTF-8 ("" when the system does not tell it): on
// Linux the link /proc/self/exe, on Windows GetModuleFileNameW (long paths included).
std::string ExecutablePath();

// The show command the process was started with, when its creator gave one: on Windows
// GetStartupInfoW with STARTF_USESHOWWINDOW (SW_SHOWMAXIMIZED 3, SW_SHOWMINNOACTIVE 7, and so
// on); a POSIX process is started with none.
std::optional<int> StartupShowCommand();

} // namespace os
