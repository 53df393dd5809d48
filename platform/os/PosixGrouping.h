#pragma once

#include <string>
#include <string_view>

namespace os {

// glibc's grouping string (sizes as bytes; CHAR_MAX ends the grouping; a 0, or the end of the
// string, repeats the last size) in Windows' form.
std::string GroupingPatternOfPosix(std::string_view grouping);

} // namespace os
