#pragma once

// The oracle of the layout's culling: every point's square painted in full in drawing order, and
// only the squares the layout keeps, less their insets, give the same pixels of the plot.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TChartSeries.h"
#include "forms/TSystemColors.h"

// The plot's pixels with the given squares painted over white, cut to the plot.
class TPlotPixels {
public:
    explicit TPlotPixels(const chart::TDeviceRect& plot)
        : plot_(plot), width_(plot.Right - plot.Left),
          pixels_(static_cast<std::size_t>(width_ * (plot.Bottom - plot.Top)), 0xFFFFFFFF) {}

    void Paint(const chart::TDeviceRect& r, chart::TColor color) {
        for (int y = std::max(r.Top, plot_.Top); y < std::min(r.Bottom, plot_.Bottom); ++y) {
            for (int x = std::max(r.Left, plot_.Left); x < std::min(r.Right, plot_.Right); ++x) {
                pixels_[static_cast<std::size_t>((y - plot_.Top) * width_ + (x - plot_.Left))] = color;
            }
        }
    }
    bool operator==(const TPlotPixels& other) const { return pixels_ == other.pixels_; }

private:
    chart::TDeviceRect plot_;
    int width_;
    std::vector<chart::TColor> pixels_;
};

struct TCullingComparison {
    bool SamePicture = false;
    std::size_t KeptSquares = 0;
    std::size_t PaintedArea = 0; // device pixels the kept squares paint, less their insets
    std::size_t EmptyKeptSquares = 0; // kept squares whose insets leave nothing to paint
};

// Paints the chart's series (in the layout's order) both ways and compares the pictures.
inline TCullingComparison PaintWithAndWithoutCulling(const chart::TChartLayout& layout,
                                                     std::initializer_list<const chart::TChartSeries*> series) {
    TPlotPixels all(layout.PlotDevice);
    TPlotPixels kept(layout.PlotDevice);
    TCullingComparison result;
    const forms::TSystemColors colors;
    std::size_t s = 0;
    for (const chart::TChartSeries* one : series) {
        for (std::size_t i = 0; i < one->Count(); ++i) {
            const double x = one->XValues[i];
            const double y = one->YValues[i];
            if (!std::isfinite(x) || !std::isfinite(y)) continue; // never drawn
            all.Paint(layout.PointSquare(s, x, y), colors.Rgb(one->ValueColor(i)));
        }
        const chart::TSeriesSquares& squares = layout.Series[s];
        for (const chart::TDeviceSquare& q : squares.Squares) {
            const chart::TDeviceRect shown{q.X + q.InsetLeft, q.Y + q.InsetTop, q.X + squares.Width - q.InsetRight,
                                           q.Y + squares.Height - q.InsetBottom};
            if (shown.Left >= shown.Right || shown.Top >= shown.Bottom) {
                ++result.EmptyKeptSquares;
                continue;
            }
            kept.Paint(shown, q.Color);
            result.PaintedArea += static_cast<std::size_t>((shown.Right - shown.Left) * (shown.Bottom - shown.Top));
        }
        result.KeptSquares += squares.Squares.size();
        ++s;
    }
    result.SamePicture = all == kept;
    return result;
}
