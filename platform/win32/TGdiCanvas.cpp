/*
 * Draws the chart's shapes and texts on a device context, turning logical units into device pixels
 * by one ratio fixed at construction. The constructor saves the context's state, makes the fonts
 * and measures their heights; the destructor puts the state back. A method that selects a pen,
 * brush or font selects the previous one again before it returns. Squares arrive in device pixels
 * already and are written into the pixel buffer if there is one that takes them, otherwise filled
 * with GDI brushes.
 */
#include "TGdiCanvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <vector>

#include "Win32AnsiText.h"
#include "chart/model/TChartStyle.h"

namespace win32 {
namespace {

// The chart's font of the role, in the chart's family, at ratio device pixels to a logical unit.
HFONT ChartFont(chart::TFontRole role, double ratio) {
    const chart::TChartFont style = chart::ChartFontOf(role);
    // At least 1, because a height of 0 would make GDI choose a default size. The minus sign below
    // asks for the height of the characters rather than of the line cell: size 12 at ratio 1.5 is
    // passed as -18.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.Size * ratio)));
    return CreateFontW(-pixels, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       WideFromAnsi(chart::ChartFontFamily).c_str());
}

// The font is deselected again before returning, as a font must not be deleted while a context
// holds it. The height stays 0 if the metrics cannot be read.
int HeightIn(HDC dc, HFONT font) {
    const HGDIOBJ saved = SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, saved);
    return metrics.tmHeight;
}

// The ratio is a divisor when sizes are measured, so 0 must not get through. A NaN fails both
// comparisons and gives 1 as well.
double SaneRatio(double ratio) { return ratio > 0 && ratio < 64 ? ratio : 1; }

} // namespace

int TGdiCanvas::Pixel(double value) const {
    const double device = value * ratio_;
    // The comparisons are negated so that a NaN is caught by the first one and never reaches
    // lround, whose result for it is unspecified.
    if (!(device > -1e8)) return -100000000;
    if (!(device < 1e8)) return 100000000;
    return static_cast<int>(std::lround(device));
}

RECT TGdiCanvas::RectOf(const chart::TRectF& rect) const {
    // The edges are rounded one by one, not the width, so rectangles that share an edge still
    // meet: at ratio 1.5, 0..1 and 1..2 become 0..2 and 2..3.
    return {Pixel(rect.Left), Pixel(rect.Top), Pixel(rect.Right), Pixel(rect.Bottom)};
}

// The members are initialised in the order of their declaration, and ratio_ has to come before the
// fonts that are sized by it. The state is saved before anything is changed on dc, so that
// restoring it also undoes the background mode set below.
TGdiCanvas::TGdiCanvas(HDC dc, double pixelRatio, const chart::TPixelBuffer& pixels)
    : dc_(dc), ratio_(SaneRatio(pixelRatio)), pixels_(pixels), savedState_(SaveDC(dc)),
      titleFont_(ChartFont(chart::TFontRole::Title, ratio_)), textFont_(ChartFont(chart::TFontRole::Axis, ratio_)),
      exponentFont_(ChartFont(chart::TFontRole::Exponent, ratio_)) {
    titleHeight_ = HeightIn(dc_, titleFont_.Get());
    textHeight_ = HeightIn(dc_, textFont_.Get());
    exponentHeight_ = HeightIn(dc_, exponentFont_.Get());
    SetBkMode(dc_, TRANSPARENT);
}

// The body runs before the members are destroyed, so the context is back in its old state before
// the fonts go.
TGdiCanvas::~TGdiCanvas() { RestoreDC(dc_, savedState_); }

HFONT TGdiCanvas::FontOf(chart::TFontRole role) const {
    switch (role) {
    case chart::TFontRole::Title:
        return titleFont_.Get();
    case chart::TFontRole::Exponent:
        return exponentFont_.Get();
    case chart::TFontRole::Axis:
    case chart::TFontRole::Legend:
        break;
    }
    return textFont_.Get();
}

double TGdiCanvas::TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const {
    const std::wstring wide = WideFromAnsi(text);
    // GDI takes the length as an int, so a longer text cannot be measured.
    if (wide.empty() || wide.size() > INT_MAX) return 0;
    const HGDIOBJ saved = SelectObject(dc_, FontOf(role));
    SIZE size = {};
    GetTextExtentPoint32W(dc_, wide.data(), static_cast<int>(wide.size()), &size);
    SelectObject(dc_, saved);
    // Back to logical units: 30 pixels at ratio 1.5 are 20.
    return size.cx / ratio_;
}

double TGdiCanvas::LineHeight(chart::TFontRole role) const {
    switch (role) {
    case chart::TFontRole::Title:
        return titleHeight_ / ratio_;
    case chart::TFontRole::Exponent:
        return exponentHeight_ / ratio_;
    case chart::TFontRole::Axis:
    case chart::TFontRole::Legend:
        break;
    }
    return textHeight_ / ratio_;
}

void TGdiCanvas::FillRect(const chart::TRectF& rect, chart::TColor color) {
    // GDI leaves out the right and bottom edges of a filled rectangle, so areas that touch do not
    // overlap.
    const RECT area = RectOf(rect);
    const TGdiObject<HBRUSH> brush(CreateSolidBrush(ColorRefOf(color)));
    ::FillRect(dc_, &area, brush.Get());
}

void TGdiCanvas::FillPolygon(std::span<const chart::TPointF> points, chart::TColor color) {
    if (points.size() < 3 || points.size() > INT_MAX) return;
    std::vector<POINT> corners;
    corners.reserve(points.size());
    for (const chart::TPointF& point : points) corners.push_back({Pixel(point.X), Pixel(point.Y)});
    const TGdiObject<HBRUSH> brush(CreateSolidBrush(ColorRefOf(color)));
    const HGDIOBJ savedBrush = SelectObject(dc_, brush.Get());
    // Without the null pen, Polygon would also outline the shape with whatever pen is selected.
    const HGDIOBJ savedPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
    SelectObject(dc_, savedPen);
    SelectObject(dc_, savedBrush);
}

void TGdiCanvas::DrawLine(chart::TPointF from, chart::TPointF to, chart::TColor color) {
    const COLORREF rgb = ColorRefOf(color);
    // One logical unit, but at least one pixel: ratio 1.25 gives 1 and 1.5 gives 2.
    const int width = std::max(1, static_cast<int>(std::lround(ratio_)));
    const int x1 = Pixel(from.X), y1 = Pixel(from.Y), x2 = Pixel(to.X), y2 = Pixel(to.Y);
    if (width == 1) {
        const TGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rgb));
        const HGDIOBJ saved = SelectObject(dc_, pen.Get());
        MoveToEx(dc_, x1, y1, nullptr);
        LineTo(dc_, x2, y2);
        SetPixelV(dc_, x2, y2, rgb); // LineTo leaves out the last pixel
        SelectObject(dc_, saved);
        return;
    }
    // Wider lines as Qt draws them: square ends, centred on the line, covering whole pixels
    // (a geometric pen with flat ends, the ends extended by half the width).
    LOGBRUSH brush = {BS_SOLID, rgb, 0};
    const TGdiObject<HPEN> pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                            static_cast<DWORD>(width), &brush, 0, nullptr));
    const HGDIOBJ saved = SelectObject(dc_, pen.Get());
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
    SelectObject(dc_, saved);
}

void TGdiCanvas::DrawText(const chart::TRectF& box, const rtl::AnsiString& text, chart::TFontRole role, chart::TColor color,
                          chart::TTextAlign align) {
    std::wstring wide = WideFromAnsi(text);
    if (wide.size() > INT_MAX) return;
    RECT area = RectOf(box);
    // DT_VCENTER works only together with DT_SINGLELINE. DT_NOCLIP lets a text wider than its box
    // run over the edge instead of being cut.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
    format |= align == chart::TTextAlign::Left ? DT_LEFT : align == chart::TTextAlign::Center ? DT_CENTER : DT_RIGHT;
    const HGDIOBJ saved = SelectObject(dc_, FontOf(role));
    // Not put back after the call: each text sets its own colour, and the destructor restores the
    // first one.
    SetTextColor(dc_, ColorRefOf(color));
    // DT_NOPREFIX: the text is plain text, "&" included.
    ::DrawTextW(dc_, wide.data(), static_cast<int>(wide.size()), &area, format);
    SelectObject(dc_, saved);
}

void TGdiCanvas::FillSquares(std::span<const chart::TDeviceSquare> squares, int width, int height,
                             const chart::TDeviceRect& clip) {
    if (pixels_.Pixels != nullptr) {
        // GDI may still hold drawing for the bitmap in its queue: it must land before the bytes
        // are written, or it would land over them.
        GdiFlush();
        // A false answer falls through to the GDI path below.
        if (chart::FillSquares(pixels_, {0, 0}, squares, width, height, clip)) return;
    }
    // An empty clip has to leave here, since std::clamp below needs its lower bound not to exceed
    // the upper.
    if (clip.Left >= clip.Right || clip.Top >= clip.Bottom || width <= 0 || height <= 0) return;
    const int saved = SaveDC(dc_);
    IntersectClipRect(dc_, clip.Left, clip.Top, clip.Right, clip.Bottom);
    // Not a plain RGB value, so the first square makes a brush; after that a run of squares of one
    // colour shares it.
    COLORREF current = CLR_INVALID;
    TGdiObject<HBRUSH> brush;
    for (const chart::TDeviceSquare& square : squares) {
        const COLORREF rgb = ColorRefOf(square.Color);
        if (rgb != current) {
            brush.Reset(CreateSolidBrush(rgb));
            current = rgb;
        }
        // In 64 bits: a square at the edge of the coordinates less its insets stays exact.
        const std::int64_t left = std::int64_t{square.X} + square.InsetLeft;
        const std::int64_t top = std::int64_t{square.Y} + square.InsetTop;
        // With X 10, width 8 and insets 1 and 2, the square covers 11 up to 16, the end left out.
        const std::int64_t right = std::int64_t{square.X} + width - square.InsetRight;
        const std::int64_t bottom = std::int64_t{square.Y} + height - square.InsetBottom;
        if (left >= right || top >= bottom) continue;
        // Clamping brings the 64-bit edges into the clip's range before they are narrowed. A
        // square wholly outside collapses: 120..128 in a clip of 0..100 becomes 100..100 and is
        // skipped below.
        const RECT area = {static_cast<LONG>(std::clamp<std::int64_t>(left, clip.Left, clip.Right)),
                           static_cast<LONG>(std::clamp<std::int64_t>(top, clip.Top, clip.Bottom)),
                           static_cast<LONG>(std::clamp<std::int64_t>(right, clip.Left, clip.Right)),
                           static_cast<LONG>(std::clamp<std::int64_t>(bottom, clip.Top, clip.Bottom))};
        if (area.left < area.right && area.top < area.bottom) ::FillRect(dc_, &area, brush.Get());
    }
    // Also removes the clip rectangle added above.
    RestoreDC(dc_, saved);
}

} // namespace win32
