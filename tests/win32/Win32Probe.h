#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// What the Windows tests look at in the running process and its children, so that they need
// no <windows.h> of their own.

// The bytes of the executable's resource of the given numeric type and id (RT_MANIFEST 24,
// RT_VERSION 16, ...), or an empty view.
std::string_view NumberedResource(std::uint16_t type, std::uint16_t id);

// Whether the process runs DPI-aware (the manifest's dpiAware setting).
bool ProcessIsDpiAware();

// The file that the process loads for comctl32.dll (UTF-8): with common controls 6 in effect,
// the side-by-side assembly's copy.
std::string CommonControlsFile();

// The calling thread's locale id, and setting it; false when the locale is not valid.
std::uint32_t ThreadLocaleId();
bool SetThreadLocaleId(std::uint32_t locale);

// Runs the program at path with the command line (UTF-8), waits for it and returns its exit code
// and what it wrote to standard output. showCommand, when given, is handed to the child as its
// start-up show state.
struct TChildRun {
    unsigned ExitCode = 0;
    std::string Output;
};
std::optional<TChildRun> RunChild(const std::string& path, const std::string& arguments,
                                  std::optional<int> showCommand);

} // namespace win32
