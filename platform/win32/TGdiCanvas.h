#pragma once

#include <memory>
#include <utility>

#include "Win32Gdi.h"
#include "chart/model/TChartCanvas.h"
#include "chart/layout/TPixelBuffer.h"

namespace win32 {

// The chart's canvas on a GDI device context whose pixels are pixelRatio to a logical unit (the
// screen's resolution over 96 pixels per inch), as Qt's canvas at a device pixel ratio: lines are
// one logical unit wide, rounded to whole pixels. Text goes through GDI in the smoothing the user
// chose (the system's default quality: ClearType, grey or none, as set for the desktop or the
// remote session); the title's font is bold. Squares are written straight into pixels, the
// device context's bitmap (a DIB section) seen as a pixel buffer, through chart::FillSquares
// (which leaves out each square's insets); without pixels they are filled through GDI one by
// one, less their insets as well.
class TGdiCanvas final : public chart::TChartCanvas {
public:
    // The fonts are the chart's (chart/model/TChartStyle.h), in its family, sized in logical units.
    // pixels, when given, is the bitmap selected into dc, with its pixel (0, 0)
    // at the device context's origin.
    TGdiCanvas(HDC dc, double pixelRatio, const chart::TPixelBuffer& pixels = {});
    ~TGdiCanvas();
    TGdiCanvas(const TGdiCanvas&) = delete;
    TGdiCanvas& operator=(const TGdiCanvas&) = delete;

    double TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const override;
    double LineHeight(chart::TFontRole role) const override;
    void FillRect(const chart::TRectF& rect, chart::TColor color) override;
    void FillPolygon(std::span<const chart::TPointF> points, chart::TColor color) override;
    void DrawLine(chart::TPointF from, chart::TPointF to, chart::TColor color) override;
    void DrawText(const chart::TRectF& box, const rtl::AnsiString& text, chart::TFontRole role, chart::TColor color,
                  chart::TTextAlign align) override;
    void FillSquares(std::span<const chart::TDeviceSquare> squares, int width, int height,
                     const chart::TDeviceRect& clip) override;

    // The font a text of the role is drawn in.
    HFONT FontOf(chart::TFontRole role) const;

private:
    // A logical value in whole device pixels, within what GDI's coordinates hold.
    int Pixel(double value) const;
    RECT RectOf(const chart::TRectF& rect) const;

    HDC dc_;
    double ratio_;
    chart::TPixelBuffer pixels_;
    int savedState_;
    TGdiObject<HFONT> titleFont_;
    TGdiObject<HFONT> textFont_;
    TGdiObject<HFONT> exponentFont_;
    int titleHeight_ = 0;
    int textHeight_ = 0;
    int exponentHeight_ = 0;
};

// A memory device context of its own, deleted with it.
class TOwnDc {
public:
    TOwnDc() : dc_(CreateCompatibleDC(nullptr)) {}
    ~TOwnDc() {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    TOwnDc(const TOwnDc&) = delete;
    TOwnDc& operator=(const TOwnDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// The chart's text metrics at a pixel ratio, measured by a canvas on a memory device context,
// made again for a new ratio. A canvas saves its device context's state and restores it as it
// goes, so each canvas has a device context of its own: the old canvas's restore, after the new
// one is made, cannot undo the new one's saved state. The old canvas is replaced only once the
// new one is made: a failure keeps the old ratio.
class TGdiTextMetrics final : public chart::TTextMetrics {
public:
    explicit TGdiTextMetrics(double ratio) { SetRatio(ratio); }
    void SetRatio(double ratio) {
        auto dc = std::make_unique<TOwnDc>();
        auto canvas = std::make_unique<TGdiCanvas>(dc->Get(), ratio);
        canvas_ = std::move(canvas); // the old canvas restores its own device context, then
        dc_ = std::move(dc);         // that device context goes
    }
    double TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const override {
        return canvas_->TextWidth(text, role);
    }
    double LineHeight(chart::TFontRole role) const override { return canvas_->LineHeight(role); }
    // The device context the canvas measures on, with the canvas's state saved on it.
    HDC Dc() const { return dc_->Get(); }

private:
    std::unique_ptr<TOwnDc> dc_; // declared first: destroyed after its canvas
    std::unique_ptr<TGdiCanvas> canvas_;
};

} // namespace win32
