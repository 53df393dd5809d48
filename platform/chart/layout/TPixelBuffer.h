#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "chart/model/TChartCanvas.h"

namespace chart {

// How one 32-bit pixel is stored. Both are written opaque (alpha 0xFF), so premultiplied and
// straight alpha store the same bytes.
enum class TPixelFormat {
    // A 32-bit word 0xAARRGGBB in the machine's byte order: Qt's ARGB32, ARGB32_Premultiplied and
    // RGB32 images.
    Argb32,
    // The bytes blue, green, red, alpha in that order in memory: a 32-bit Windows DIB section.
    Bgra32,
};

// A device pixel position.
struct TDevicePoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A block of pixels owned by someone else. Rows run top-down: row y starts Stride bytes after
// row y - 1 (a negative Stride for a bottom-up bitmap, whose Pixels is then its last row in
// memory). Pixels and Stride must be multiples of 4 bytes, and |Stride| at least 4 * Width.
struct TPixelBuffer {
    std::uint8_t* Pixels = nullptr;
    std::ptrdiff_t Stride = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    TPixelFormat Format = TPixelFormat::Argb32;
};

// Writes opaque squares of width x height pixels less their insets in the given order, later
// ones over earlier ones. A square's X and Y are its top-left pixel in the chart's device coordinates, and the
// chart's device pixel (0, 0) lies at origin in the buffer; each square is cut to clip (chart
// coordinates) and to the buffer, so nothing outside the buffer is ever written whatever the
// squares, the sizes or the clip. Returns false, writing nothing, for a buffer that breaks the
// rules above; the caller then draws the squares another way.
bool FillSquares(const TPixelBuffer& buffer, TDevicePoint origin, std::span<const TDeviceSquare> squares, int width,
                 int height, const TDeviceRect& clip);

} // namespace chart
