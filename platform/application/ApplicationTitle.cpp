#include "ApplicationTitle.h"

#include <string>

#include "rtl/AnsiCase.h"

namespace application {

rtl::AnsiString TitleFromExeName(std::string_view path) {
#ifdef _WIN32
    // A Windows path separates its folders with either slash.
    constexpr std::string_view Separators = "/\\";
#else
    constexpr std::string_view Separators = "/";
#endif
    if (const auto slash = path.find_last_of(Separators); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (const auto dot = path.find('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    std::string title = rtl::AnsiString::FromUtf8Lossy(path).Bytes();
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = rtl::AnsiLowerChar(title[i]);
    return rtl::AnsiString(std::move(title));
}

} // namespace application
