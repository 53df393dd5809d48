#pragma once

#include <string_view>

#include "TIconImage.h"

namespace forms {

// Whether the bytes begin with the PNG signature.
bool IsPng(std::string_view file);

// Decodes a PNG image of at most maxSide pixels each
// way: 8 bits per sample, grey, grey with alpha, RGB, RGB with alpha or a palette, with the
// transparency of a tRNS chunk; not interlaced. Raises rtl::Exception for anything else and for
// any damage (a chunk's CRC, the compressed data, a filter type). Reads nothing outside file.
TIconImage DecodePng(std::string_view file, int maxSide);

} // namespace forms
