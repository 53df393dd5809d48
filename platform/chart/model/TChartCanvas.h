#pragma once

#include <cstdint>
#include <span>

#include "chart/store/TChartColors.h"
#include "rtl/AnsiString.h"

namespace chart {

// A point in logical units (device pixels divided by the pixel ratio).
struct TPointF {
    double X = 0;
    double Y = 0;
};

// A rectangle in logical units.
struct TRectF {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    bool Contains(const TRectF& other) const {
        return other.Left >= Left && other.Right <= Right && other.Top >= Top && other.Bottom <= Bottom;
    }
    bool Intersects(const TRectF& other) const {
        return other.Left < Right && Left < other.Right && other.Top < Bottom && Top < other.Bottom;
    }
};

// A rectangle of whole device pixels; Right and Bottom are exclusive.
struct TDeviceRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool Contains(const TDeviceRect& other) const {
        return other.Left >= Left && other.Right <= Right && other.Top >= Top && other.Bottom <= Bottom;
    }
};

// One point's square: its top-left device pixel and its RGB colour (0x00BBGGRR, no system colour).
// The insets are rows and columns at its edges that need no painting, as squares painted after
// it cover them: painting the rest gives the same picture with less to write.
struct TDeviceSquare {
    std::int32_t X;
    std::int32_t Y;
    TColor Color;
    std::uint16_t InsetLeft = 0;
    std::uint16_t InsetTop = 0;
    std::uint16_t InsetRight = 0;
    std::uint16_t InsetBottom = 0;
};

// Which font a text is set in. Exponent: the raised power of ten of an axis's scale caption,
// smaller than the axis font.
enum class TFontRole { Title, Axis, Legend, Exponent };

enum class TTextAlign { Left, Center, Right };

// Measures texts as the canvas will draw them, in logical units. The layout asks it; tests give
// it a fixed-width stand-in.
class TTextMetrics {
public:
    virtual double TextWidth(const rtl::AnsiString& text, TFontRole role) const = 0;
    // The height of one line of text, leading included.
    virtual double LineHeight(TFontRole role) const = 0;

protected:
    ~TTextMetrics() = default;
};

// What the chart paints on. Coordinates are logical unless named otherwise; colours are RGB
// (system colours are resolved before they get here).
class TChartCanvas : public TTextMetrics {
public:
    virtual void FillRect(const TRectF& rect, TColor color) = 0;
    // A filled polygon without outline.
    virtual void FillPolygon(std::span<const TPointF> points, TColor color) = 0;
    // A line one logical unit wide.
    virtual void DrawLine(TPointF from, TPointF to, TColor color) = 0;
    // One line of plain text, vertically centred in box and aligned horizontally in it.
    virtual void DrawText(const TRectF& box, const rtl::AnsiString& text, TFontRole role, TColor color,
                          TTextAlign align) = 0;
    // Opaque squares of width x height device pixels in the given order, each less its insets
    // and cut to clip.
    virtual void FillSquares(std::span<const TDeviceSquare> squares, int width, int height,
                             const TDeviceRect& clip) = 0;

protected:
    ~TChartCanvas() = default;
};

} // namespace chart
