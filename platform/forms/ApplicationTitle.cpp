#include "ApplicationTitle.h"

#include <string>

#include "rtl/AnsiCase.h"

namespace forms {

rtl::AnsiString TitleFromExeName(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (const auto dot = path.find('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    std::string title = rtl::AnsiString::FromUtf8Lossy(path).Bytes();
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = rtl::AnsiLowerChar(title[i]);
    return rtl::AnsiString(std::move(title));
}

} // namespace forms
