#pragma once

#include <QIcon>
#include <string_view>

namespace qt {

// The icon of an icon file's bytes (a Windows .ico), read by Qt's own ico reader (the image
// plugin qtbase ships, which reads bitmaps and PNG entries alike): one image of each size, the
// one of most bits per pixel where the file has several, each decoded when it is first asked
// for and one at once. Raises rtl::Exception "Invalid icon: " and Qt's reason when Qt can decode
// none of them. Qt's messages about a damaged file are dropped while it reads.
QIcon IconFromFile(std::string_view file);

} // namespace qt
