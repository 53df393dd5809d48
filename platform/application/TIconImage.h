#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace forms {

// One image of an icon, decoded to 32-bit pixels 0xAARRGGBB, row by row from the top.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The images of an icon, one for each size it holds, ordered by width, then height. The window
// system picks among them for each size it shows the icon at.
struct TIcon {
    std::vector<TIconImage> Images;
};

// Decodes a Windows icon file: every entry that is a bitmap of 1, 4, 8, 24 or 32 bits per pixel
// (a palette's colours, or blue, green, red and, at 32 bits, alpha; the transparency mask where
// the entry has no alpha) or a PNG image (see DecodePng). Of several entries of one size the
// best is kept: the one of most bits per pixel (a PNG entry counts as 32), the first of equals.
// An entry that cannot be decoded is passed over. Raises rtl::Exception "Invalid icon: ..." with
// the reason when the file's directory is damaged or no entry can be decoded. Reads nothing
// outside file and nothing of an entry outside the bytes its directory entry gives it.
TIcon DecodeIcon(std::string_view file);

} // namespace forms
