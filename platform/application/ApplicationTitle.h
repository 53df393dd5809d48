#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

namespace application {

// The default title of an application, from the path of its executable: the file name without
// its directory and without everything from its first "." on, every character after the first
// lower-cased ("/usr/bin/PLOT" gives "Plot", "plot.demo" gives "plot"; on Windows a backslash
// separates folders too). The path is UTF-8; characters that the code page cannot hold become "?".
rtl::AnsiString TitleFromExeName(std::string_view path);

} // namespace application
