#include "TPixelBuffer.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace chart {
namespace {

bool IsUsable(const TPixelBuffer& buffer) {
    if (buffer.Pixels == nullptr || buffer.Width < 0 || buffer.Height < 0) return false;
    if (buffer.Format != TPixelFormat::Argb32 && buffer.Format != TPixelFormat::Bgra32) return false;
    if (reinterpret_cast<std::uintptr_t>(buffer.Pixels) % alignof(std::uint32_t) != 0) return false;
    if (buffer.Stride % static_cast<std::ptrdiff_t>(sizeof(std::uint32_t)) != 0) return false;
    // Divided before abs: the most negative stride has no positive counterpart.
    return std::abs(buffer.Stride / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t))) >= buffer.Width;
}

// The 32-bit word whose bytes in memory are the colour's opaque pixel in the format.
std::uint32_t PixelWord(TColor color, TPixelFormat format) {
    const std::uint32_t argb = 0xFF000000u | std::uint32_t{RedOf(color)} << 16 | std::uint32_t{GreenOf(color)} << 8 |
                               std::uint32_t{BlueOf(color)};
    if (format == TPixelFormat::Argb32 || std::endian::native == std::endian::little) return argb;
    // Blue first in memory on a big-endian machine: the bytes of the word reversed.
    return (argb >> 24) | ((argb >> 8) & 0xFF00u) | ((argb << 8) & 0xFF0000u) | (argb << 24);
}

// [low, high) of one axis in buffer pixels: the chart's [low, high) shifted by offset and cut
// to [0, limit). Wide arithmetic, so that no value of the inputs overflows.
struct TSpan {
    std::int64_t Low;
    std::int64_t High;
};

TSpan Cut(std::int64_t low, std::int64_t high, std::int64_t offset, TSpan within) {
    return {std::max(low + offset, within.Low), std::min(high + offset, within.High)};
}

} // namespace

bool FillSquares(const TPixelBuffer& buffer, TDevicePoint origin, std::span<const TDeviceSquare> squares, int width,
                 int height, const TDeviceRect& clip) {
    if (!IsUsable(buffer)) return false;
    if (width <= 0 || height <= 0) return true;
    const TSpan columns = Cut(clip.Left, clip.Right, origin.X, {0, buffer.Width});
    const TSpan rows = Cut(clip.Top, clip.Bottom, origin.Y, {0, buffer.Height});
    if (columns.Low >= columns.High || rows.Low >= rows.High) return true;

    const std::ptrdiff_t strideWords = buffer.Stride / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    auto* const first = reinterpret_cast<std::uint32_t*>(buffer.Pixels);
    for (const TDeviceSquare& square : squares) {
        const TSpan x = Cut(std::int64_t{square.X} + square.InsetLeft,
                            std::int64_t{square.X} + width - square.InsetRight, origin.X, columns);
        const TSpan y = Cut(std::int64_t{square.Y} + square.InsetTop,
                            std::int64_t{square.Y} + height - square.InsetBottom, origin.Y, rows);
        if (x.Low >= x.High || y.Low >= y.High) continue;
        const std::uint32_t pixel = PixelWord(square.Color, buffer.Format);
        for (std::int64_t row = y.Low; row < y.High; ++row) {
            std::uint32_t* const line = first + static_cast<std::ptrdiff_t>(row) * strideWords;
            std::fill(line + x.Low, line + x.High, pixel);
        }
    }
    return true;
}

} // namespace chart
