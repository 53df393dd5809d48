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

// Decodes the first image of a Windows icon file whose bitmap has 1, 4 or 8 bits per pixel with
// a palette (the transparency mask applied). Raises rtl::Exception "Invalid icon" for anything
// else, a damaged file included.
TIconImage DecodeIcon(std::string_view file);

} // namespace forms
