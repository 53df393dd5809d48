#include <algorithm>
#include <cmath>

#include "TChartLayoutStages.h"
#include "TValueText.h"

namespace chart {
namespace {

constexpr double Cell = 8; // the side of a cell of the grid of taken places
constexpr double Inset = 2; // between a caption's text and its box

// A grid of cells over the chart recording where caption boxes lie: boxes are few however many
// points there are, so it answers "is this place free" before any text is measured.
class TTakenCells {
public:
    TTakenCells(double width, double height)
        : width_(width), columns_(static_cast<std::size_t>(std::ceil(width / Cell)) + 1),
          rows_(static_cast<std::size_t>(std::ceil(height / Cell)) + 1) {}

    // Whether the cell at (x, y) lies in the chart and is free; the grid is made on first use.
    bool FreeAt(double x, double y) {
        const double row = y / Cell;
        if (x < 0 || x >= width_ || row < 0 || row >= static_cast<double>(rows_)) return false;
        if (taken_.empty()) taken_.assign(columns_ * rows_, false);
        return !taken_[static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(x / Cell)];
    }
    bool Free(const TRectF& box) {
        return ForEachCell(box, [&](std::size_t index) { return !taken_[index]; });
    }
    void Take(const TRectF& box) {
        ForEachCell(box, [&](std::size_t index) { return taken_[index] = true; });
    }

private:
    // Visits the cells the box touches while visit returns true; returns false where it stopped.
    template <typename Visit> bool ForEachCell(const TRectF& box, Visit&& visit) {
        const auto c0 = static_cast<std::size_t>(std::max(0.0, box.Left / Cell));
        const auto c1 = std::min(columns_ - 1, static_cast<std::size_t>(std::max(0.0, box.Right / Cell)));
        const auto r0 = static_cast<std::size_t>(std::max(0.0, box.Top / Cell));
        const auto r1 = std::min(rows_ - 1, static_cast<std::size_t>(std::max(0.0, box.Bottom / Cell)));
        for (std::size_t r = r0; r <= r1; ++r) {
            for (std::size_t c = c0; c <= c1; ++c) {
                if (!visit(r * columns_ + c)) return false;
            }
        }
        return true;
    }

    double width_;
    std::size_t columns_;
    std::size_t rows_;
    std::vector<bool> taken_;
};

// Whether a caption box lies in the chart clear of the legend, the title and the boxes placed
// before it.
bool BoxIsFree(const TRectF& box, const TChartLayout& layout, TTakenCells& cells) {
    if (box.Left < 0 || box.Top < 0 || box.Right > layout.Width || box.Intersects(layout.LegendBox)) return false;
    for (const TPlacedText& line : layout.TitleLines) {
        if (box.Intersects(line.Box)) return false;
    }
    return cells.Free(box);
}

// The caption boxes of one series' points, in the points' order.
void PlaceSeriesMarks(const TChartSeries& series, std::size_t index, const TTextMetrics& metrics,
                      TTakenCells& cells, TChartLayout& layout) {
    const double lineHeight = metrics.LineHeight(TFontRole::Legend);
    const double arrow = std::clamp(series.Marks.ArrowLength, 0, 1000);
    const double halfHeight = layout.Series[index].Height / layout.PixelRatio / 2;
    // Labels repeat: each one's width is measured once.
    std::vector<double> labelWidths(series.LabelTable().size(), -1);
    series.Points().ForEach([&](const TStoredPoint& point) {
        if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return;
        const double x = layout.BottomAxis.PointPosition(point.X);
        const double centre = layout.LeftAxis.PointPosition(point.Y);
        // Points outside a zoomed view get no caption.
        const TRectF& plot = layout.Plot;
        const bool inView = x >= plot.Left - 0.5 && x <= plot.Right + 0.5 && centre >= plot.Top - 0.5 &&
                            centre <= plot.Bottom + 0.5;
        if (!inView) return;
        const double top = centre - halfHeight;
        const double bottom = top - arrow;
        if (!cells.FreeAt(x, bottom - lineHeight / 2)) return;
        rtl::AnsiString text = point.Label != 0 ? series.LabelTable()[point.Label] : FormatValueWith(point.Y, layout.Format.DecimalSeparator);
        double width;
        if (point.Label != 0) {
            if (labelWidths[point.Label] < 0) labelWidths[point.Label] = metrics.TextWidth(text, TFontRole::Legend);
            width = labelWidths[point.Label];
        } else {
            width = metrics.TextWidth(text, TFontRole::Legend);
        }
        const TRectF box{x - width / 2 - Inset, bottom - lineHeight - 2 * Inset, x + width / 2 + Inset, bottom};
        if (!BoxIsFree(box, layout, cells)) return;
        cells.Take(box);
        layout.Marks.push_back({{std::move(text), box}, {x, top}, {x, bottom}});
    });
}

} // namespace

// The caption boxes over the points of series with visible marks: the point's label, or its Y
// value when it has none, centred ArrowLength above its square. A box that would overlap one
// already placed, the legend, the title or the chart's edge is left out.
void LayoutMarks(const TChart& chart, const TTextMetrics& metrics, TChartLayout& layout) {
    layout.Marks.clear();
    TTakenCells cells(layout.Width, layout.Height);
    for (std::size_t i = 0; i < chart.SeriesList().size(); ++i) {
        const TChartSeries* series = chart.SeriesList()[i];
        if (!series->Marks.Visible || series->Count() == 0) continue;
        PlaceSeriesMarks(*series, i, metrics, cells, layout);
    }
}

} // namespace chart
