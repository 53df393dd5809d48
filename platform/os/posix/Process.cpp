/*
 * Reads the running program's path from Linux's /proc link, empty when that fails, and reports no
 * start-up show command.
 */
#include "os/Process.h"

#include <filesystem>
#include <system_error>

namespace os {

std::string ExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return path.string();
}

std::optional<int> StartupShowCommand() { return std::nullopt; }

} // namespace os
