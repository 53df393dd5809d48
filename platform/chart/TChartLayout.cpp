#include "TChartLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "TChartColors.h"
#include "TPointSeries.h"
#include "TSeriesText.h"

namespace chart {
namespace {

constexpr double Padding = 6; // around the chart's contents
constexpr double Gap = 6; // between title, plot, legend and neighbouring labels
constexpr double TickLength = 4;
constexpr double LabelGap = 2; // between a tick and its label
constexpr double DepthSize = 10; // the 3-D depth
constexpr double LegendInset = 4;

constexpr long double LargestDouble = DBL_MAX;

struct TRange {
    long double Low;
    long double High;
};

double Snap(double value, double ratio) { return std::round(value * ratio) / ratio; }

std::int32_t ToDevice(double value, double ratio) { return static_cast<std::int32_t>(std::lround(value * ratio)); }

// The smallest and largest finite value of one coordinate over every point of every series.
// The lists keep their range up to date as points arrive; only a list holding a non-finite value
// (which the commands never add) is scanned.
bool FiniteRange(const TChart& chart, bool horizontal, long double& low, long double& high) {
    bool found = false;
    auto include = [&](double value) {
        if (!std::isfinite(value)) return;
        if (!found || value < low) low = value;
        if (!found || value > high) high = value;
        found = true;
    };
    for (const TChartSeries* series : chart.SeriesList()) {
        if (series->Count() == 0) continue;
        const TChartValueList& list = horizontal ? series->XValues : series->YValues;
        if (std::isfinite(list.MinValue()) && std::isfinite(list.MaxValue())) {
            include(list.MinValue());
            include(list.MaxValue());
        } else {
            series->Points().ForEach([&](const TStoredPoint& point) { include(horizontal ? point.X : point.Y); });
        }
    }
    return found;
}

// A range with Low < High for any data: an empty axis shows 0 to 1, a single value v the decade
// of v on either side of it (kept within the doubles), zero -1 to 1.
TRange FitRange(bool found, long double low, long double high) {
    if (!found) return {0, 1};
    if (low < high) return {low, high};
    if (low == 0) return {-1, 1};
    const long double decade = std::pow(10.0L, std::floor(std::log10(std::fabs(low))));
    return {std::max(low - decade, -LargestDouble), std::min(low + decade, LargestDouble)};
}

// The side in device pixels of a square whose half side is half logical units (kept sane for
// any setting).
int SquareSide(int half, double ratio) {
    return std::max(1, static_cast<int>(std::lround((2 * std::clamp(half, 0, 1000) + 1) * ratio)));
}

// The margin, in device pixels, that keeps the extreme squares whole: half a square and the
// 3-D depth, for every series that asks for it.
int InflateMargin(const TChart& chart, bool horizontal, double ratio, int depthDevice) {
    int margin = 0;
    for (const TChartSeries* series : chart.SeriesList()) {
        const auto* points = dynamic_cast<const TPointSeries*>(series);
        if (points == nullptr || !points->Pointer.Visible || !points->Pointer.InflateMargins) continue;
        const int half = horizontal ? points->Pointer.HorizSize : points->Pointer.VertSize;
        const int side = SquareSide(half, ratio);
        margin = std::max(margin, (side + 1) / 2 + 1 + depthDevice);
    }
    return margin;
}

// Maps the fitted range onto [start, end] inset by the margin, and returns the values at the
// plot's edges (start and end themselves), kept within the doubles.
TRange MapAxis(TAxisLayout& axis, TRange range, double start, double end, double margin) {
    const double length = std::fabs(end - start);
    margin = std::min(margin, std::max(0.0, length / 2 - 0.5));
    const double direction = end >= start ? 1 : -1;
    axis.SetMapping(range.Low, range.High, start + direction * margin, end - direction * margin);
    const long double perUnit = (range.High - range.Low) / std::max(length - 2 * margin, 1e-9);
    return {std::max(range.Low - margin * perUnit, -LargestDouble),
            std::min(range.High + margin * perUnit, LargestDouble)};
}

TAxisTicks TicksFor(TRange visible, int count) {
    return MakeTicks(visible.Low, visible.High, StepForSpan(visible.High - visible.Low, count));
}

// The finest ticks of the left axis that keep the labels apart vertically.
void LayoutLeftTicks(TAxisLayout& axis, TRange visible, const TRectF& plot, double lineHeight) {
    const int count = static_cast<int>(std::clamp(plot.Height() / (std::max(lineHeight, 1.0) * 1.6), 2.0, 50.0));
    TAxisTicks ticks = TicksFor(visible, count);
    axis.TickPositions.clear();
    axis.Labels.clear();
    for (TAxisTick& tick : ticks.Ticks) {
        const double position = axis.Position(tick.Value);
        if (position < plot.Top - 0.5 || position > plot.Bottom + 0.5) continue;
        axis.TickPositions.push_back(position);
        axis.Labels.push_back({std::move(tick.Text), {}});
    }
    axis.Annotation = {std::move(ticks.Annotation), {}};
}

TRectF CentredBox(double centre, double width, double top, double height, double chartWidth) {
    double left = centre - width / 2;
    left = std::max(0.0, std::min(left, chartWidth - width));
    return {left, top, left + width, top + height};
}

bool LabelsApart(const std::vector<TPlacedText>& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].Box.Left < labels[i - 1].Box.Right + Gap) return false;
    }
    return true;
}

// Numbers under the bottom axis: the finest ticks whose labels do not overlap (two at least).
void LayoutBottomNumbers(TAxisLayout& axis, TRange visible, const TChartLayout& layout, const TTextMetrics& metrics) {
    const TRectF& plot = layout.Plot;
    const double lineHeight = metrics.LineHeight(TFontRole::Axis);
    const double top = plot.Bottom + layout.Depth + TickLength + LabelGap;
    TTickStep step =
        StepForSpan(visible.High - visible.Low, static_cast<int>(std::clamp(plot.Width() / 40, 2.0, 50.0)));
    auto place = [&](TTickStep candidate) {
        TAxisTicks ticks = MakeTicks(visible.Low, visible.High, candidate);
        std::vector<double> positions;
        std::vector<TPlacedText> labels;
        for (TAxisTick& tick : ticks.Ticks) {
            const double position = axis.Position(tick.Value);
            if (position < plot.Left - 0.5 || position > plot.Right + 0.5) continue;
            const double width = metrics.TextWidth(tick.Text, TFontRole::Axis);
            positions.push_back(position);
            labels.push_back(
                {std::move(tick.Text), CentredBox(position - layout.Depth, width, top, lineHeight, layout.Width)});
        }
        axis.TickPositions = std::move(positions);
        axis.Labels = std::move(labels);
        axis.Annotation = {std::move(ticks.Annotation), {}};
    };
    place(step);
    // Each coarser step at least doubles the distance, so this ends long before the bound.
    for (int i = 0; i < 64 && !LabelsApart(axis.Labels); ++i) {
        const TTickStep coarser = step.Coarser();
        if (MakeTicks(visible.Low, visible.High, coarser).Ticks.size() < 2) break;
        step = coarser;
        place(step);
    }
}

// The points' labels under the bottom axis at their X positions. At most one candidate per
// logical pixel column is looked at (the first point there), so the cost does not grow with
// the labels' widths; overlapping labels are dropped from left to right, keeping the first and
// the last.
void LayoutBottomPointLabels(TAxisLayout& axis, const TChart& chart, const TChartLayout& layout,
                             const TTextMetrics& metrics) {
    struct TCandidate {
        double Position;
        const TChartSeries* Series;
        std::uint32_t Label;
    };
    const TRectF& plot = layout.Plot;
    const std::size_t columns = static_cast<std::size_t>(std::max(1.0, std::ceil(plot.Width()) + 1));
    std::vector<TCandidate> byColumn(columns, TCandidate{0, nullptr, 0});
    for (const TChartSeries* series : chart.SeriesList()) {
        if (!series->HasLabels()) continue;
        series->Points().ForEach([&](const TStoredPoint& point) {
            if (point.Label == 0 || !std::isfinite(point.X)) return;
            const double position = axis.PointPosition(point.X);
            const double column = std::clamp(std::floor(position - plot.Left), 0.0, static_cast<double>(columns - 1));
            TCandidate& slot = byColumn[static_cast<std::size_t>(column)];
            if (slot.Series == nullptr) slot = {position, series, point.Label};
        });
    }

    const double lineHeight = metrics.LineHeight(TFontRole::Axis);
    const double top = plot.Bottom + layout.Depth + TickLength + LabelGap;
    std::vector<TPlacedText> kept;
    std::vector<double> keptPositions;
    TPlacedText last;
    double lastPosition = 0;
    bool lastKept = false;
    for (const TCandidate& candidate : byColumn) {
        if (candidate.Series == nullptr) continue;
        const rtl::AnsiString& text = candidate.Series->LabelTable()[candidate.Label];
        const TRectF box = CentredBox(candidate.Position - layout.Depth, metrics.TextWidth(text, TFontRole::Axis), top,
                                      lineHeight, layout.Width);
        last = {text, box};
        lastPosition = candidate.Position;
        lastKept = kept.empty() || box.Left >= kept.back().Box.Right + Gap;
        if (lastKept) {
            kept.push_back(last);
            keptPositions.push_back(candidate.Position);
        }
    }
    if (!kept.empty() && !lastKept) {
        while (kept.size() > 1 && kept.back().Box.Right + Gap > last.Box.Left) {
            kept.pop_back();
            keptPositions.pop_back();
        }
        if (kept.back().Box.Right + Gap <= last.Box.Left) {
            kept.push_back(last);
            keptPositions.push_back(lastPosition);
        }
    }
    axis.Labels = std::move(kept);
    axis.TickPositions = std::move(keptPositions);
    axis.Annotation = {};
}

// The bits [from, to) of one 64-bit word, 0 <= from < to <= 64.
std::uint64_t WordMask(std::int32_t from, std::int32_t to) {
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

// The bits [from, to) of a row of the coverage map, as (word, mask) pairs: two for a square
// narrower than 64 pixels, so that testing a row costs two loads.
struct TRowMasks {
    std::int32_t First;
    std::int32_t Count;
    std::uint64_t Masks[8];
};

TRowMasks RowMasks(std::int32_t from, std::int32_t to) {
    TRowMasks row{from / 64, 0, {}};
    for (std::int32_t bit = from; bit < to;) {
        const std::int32_t end = std::min(to, (bit / 64 + 1) * 64);
        row.Masks[row.Count++] = WordMask(bit % 64, end - (bit / 64) * 64);
        bit = end;
    }
    return row;
}

// Drops every square whose pixels inside the plot are all covered by squares drawn after it:
// walking the squares backwards over a one-bit-per-pixel map of what is already covered, so
// painting costs at most the plot's pixels a few times over, however many points there are.
// Squares are opaque, so what is left paints exactly the same image.
void CullHiddenSquares(TChartLayout& layout, std::vector<std::uint64_t>& coverage) {
    const TDeviceRect& area = layout.PlotDevice;
    const std::int32_t width = std::max(0, area.Right - area.Left);
    const std::int32_t height = std::max(0, area.Bottom - area.Top);
    const std::size_t rowWords = static_cast<std::size_t>((width + 63) / 64);
    coverage.assign(rowWords * static_cast<std::size_t>(height) + 1, 0);
    for (auto series = layout.Series.rbegin(); series != layout.Series.rend(); ++series) {
        std::vector<TDeviceSquare>& squares = series->Squares;
        std::size_t write = squares.size();
        for (std::size_t read = squares.size(); read-- > 0;) {
            const TDeviceSquare& square = squares[read];
            const std::int32_t x0 = std::max(square.X - area.Left, 0);
            const std::int32_t x1 = std::min(square.X - area.Left + series->Width, width);
            const std::int32_t y0 = std::max(square.Y - area.Top, 0);
            const std::int32_t y1 = std::min(square.Y - area.Top + series->Height, height);
            if (x0 >= x1 || y0 >= y1) continue; // wholly outside the plot: nothing would show
            if (x1 - x0 > 7 * 64) { // wider than the masks hold: always drawn
                squares[--write] = square;
                continue;
            }
            const TRowMasks masks = RowMasks(x0, x1);
            std::uint64_t* first = coverage.data() + static_cast<std::size_t>(masks.First);
            bool hidden = true;
            if (masks.Count <= 2) {
                // Most squares are hidden and need every row looked at: no branch per row. The
                // second word may be the one past the row (mask 0), hence the padding word.
                const std::uint64_t m0 = masks.Masks[0];
                const std::uint64_t m1 = masks.Count == 2 ? masks.Masks[1] : 0;
                std::uint64_t missing = 0;
                for (std::int32_t y = y0; y < y1; ++y) {
                    const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
                    missing |= (~row[0] & m0) | (~row[1] & m1);
                }
                hidden = missing == 0;
            } else {
                for (std::int32_t y = y0; y < y1 && hidden; ++y) {
                    const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
                    for (std::int32_t i = 0; i < masks.Count; ++i)
                        hidden = hidden && (row[i] & masks.Masks[i]) == masks.Masks[i];
                }
            }
            if (hidden) continue;
            for (std::int32_t y = y0; y < y1; ++y) {
                std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
                for (std::int32_t i = 0; i < masks.Count; ++i) row[i] |= masks.Masks[i];
            }
            squares[--write] = square;
        }
        squares.erase(squares.begin(), squares.begin() + static_cast<std::ptrdiff_t>(write));
    }
}

struct TSquareGeometry {
    int Width;
    int Height;
};

TSquareGeometry SquareSize(const TPointSeries& series, double ratio) {
    return {SquareSide(series.Pointer.HorizSize, ratio), SquareSide(series.Pointer.VertSize, ratio)};
}

std::int32_t SquareStart(double centreDevice, int side) {
    return static_cast<std::int32_t>(std::floor(centreDevice - side / 2.0 + 0.5));
}

void LayoutSquares(const TChart& chart, TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    layout.Series.resize(chart.SeriesList().size());
    for (std::size_t i = 0; i < chart.SeriesList().size(); ++i) {
        const TChartSeries* series = chart.SeriesList()[i];
        TSeriesSquares& out = layout.Series[i];
        out.Series = series;
        out.Squares.clear();
        const auto* points = dynamic_cast<const TPointSeries*>(series);
        if (points == nullptr || !points->Pointer.Visible) {
            out.Width = out.Height = 0;
            continue;
        }
        const TSquareGeometry size = SquareSize(*points, ratio);
        out.Width = size.Width;
        out.Height = size.Height;
        out.Squares.reserve(series->Count());
        const TAxisLayout& xAxis = layout.BottomAxis;
        const TAxisLayout& yAxis = layout.LeftAxis;
        const TColor seriesColor = RgbOf(series->SeriesColor);
        series->Points().ForEach([&](const TStoredPoint& point) {
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return;
            const TColor color = point.Color == clTeeColor ? seriesColor : RgbOf(point.Color);
            out.Squares.push_back({SquareStart(xAxis.PointPosition(point.X) * ratio, size.Width),
                                   SquareStart(yAxis.PointPosition(point.Y) * ratio, size.Height), color});
        });
    }
}

// The caption boxes over the points of series with visible marks: the point's label, or its Y
// value when it has none, centred ArrowLength above its square. A box that would overlap one
// already placed, the legend, the title or the chart's edge is left out. Boxes are few however
// many points there are, so a grid of taken cells answers "is this place free" first, and a
// text is only measured for a point whose place is still free.
void LayoutMarks(const TChart& chart, TChartLayout& layout, const TTextMetrics& metrics) {
    layout.Marks.clear();
    constexpr double cell = 8;
    const auto columns = static_cast<std::size_t>(std::ceil(layout.Width / cell)) + 1;
    const auto rows = static_cast<std::size_t>(std::ceil(layout.Height / cell)) + 1;
    std::vector<bool> taken;
    const double lineHeight = metrics.LineHeight(TFontRole::Legend);
    const double inset = 2;
    auto cellsOf = [&](const TRectF& box, auto&& visit) {
        const auto c0 = static_cast<std::size_t>(std::max(0.0, box.Left / cell));
        const auto c1 = std::min(columns - 1, static_cast<std::size_t>(std::max(0.0, box.Right / cell)));
        const auto r0 = static_cast<std::size_t>(std::max(0.0, box.Top / cell));
        const auto r1 = std::min(rows - 1, static_cast<std::size_t>(std::max(0.0, box.Bottom / cell)));
        for (std::size_t r = r0; r <= r1; ++r) {
            for (std::size_t c = c0; c <= c1; ++c) {
                if (!visit(r * columns + c)) return false;
            }
        }
        return true;
    };
    for (std::size_t i = 0; i < chart.SeriesList().size(); ++i) {
        const TChartSeries* series = chart.SeriesList()[i];
        if (!series->Marks.Visible || series->Count() == 0) continue;
        if (taken.empty()) taken.assign(columns * rows, false);
        const double arrow = std::clamp(series->Marks.ArrowLength, 0, 1000);
        const double halfHeight = layout.Series[i].Height / layout.PixelRatio / 2;
        std::vector<double> labelWidths(series->LabelTable().size(), -1);
        series->Points().ForEach([&](const TStoredPoint& point) {
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return;
            const double x = layout.BottomAxis.PointPosition(point.X);
            const double top = layout.LeftAxis.PointPosition(point.Y) - halfHeight;
            const double bottom = top - arrow;
            const double anchorRow = (bottom - lineHeight / 2) / cell;
            if (x < 0 || x >= layout.Width || anchorRow < 0 || anchorRow >= static_cast<double>(rows)) return;
            if (taken[static_cast<std::size_t>(anchorRow) * columns + static_cast<std::size_t>(x / cell)]) return;
            rtl::AnsiString text = point.Label != 0 ? series->LabelTable()[point.Label] : FormatValue(point.Y);
            double width;
            if (point.Label != 0) {
                if (labelWidths[point.Label] < 0) labelWidths[point.Label] = metrics.TextWidth(text, TFontRole::Legend);
                width = labelWidths[point.Label];
            } else {
                width = metrics.TextWidth(text, TFontRole::Legend);
            }
            const TRectF box{x - width / 2 - inset, bottom - lineHeight - 2 * inset, x + width / 2 + inset, bottom};
            if (box.Left < 0 || box.Top < 0 || box.Right > layout.Width || box.Intersects(layout.LegendBox)) return;
            for (const TPlacedText& line : layout.TitleLines) {
                if (box.Intersects(line.Box)) return;
            }
            if (!cellsOf(box, [&](std::size_t index) { return !taken[index]; })) return;
            cellsOf(box, [&](std::size_t index) { return taken[index] = true; });
            layout.Marks.push_back({{std::move(text), box}, {x, top}, {x, bottom}});
        });
    }
}

} // namespace

void TAxisLayout::SetMapping(long double low, long double high, double lowPosition, double highPosition) {
    Low = low;
    High = high;
    LowPosition = lowPosition;
    scale_ = (highPosition - lowPosition) / (high - low);
    // Points map in double arithmetic where that loses nothing: both ends are doubles and the
    // span does not overflow. Elsewhere (spans beyond the largest double, ends between the
    // smallest doubles, scales beyond the doubles) they map in long double like the ticks.
    const auto lowDouble = static_cast<double>(low);
    const auto highDouble = static_cast<double>(high);
    lowDouble_ = lowDouble;
    scaleDouble_ = static_cast<double>(scale_);
    // The scale itself must be a normal double too: a span of 1e-307 over 200 pixels is not.
    doubleMapping_ =
        lowDouble == low && highDouble == high && std::isfinite(highDouble - lowDouble) && std::isnormal(scaleDouble_);
}

TDeviceRect TChartLayout::PointSquare(std::size_t series, double x, double y) const {
    const TSeriesSquares& squares = Series.at(series);
    const std::int32_t left = SquareStart(BottomAxis.PointPosition(x) * PixelRatio, squares.Width);
    const std::int32_t top = SquareStart(LeftAxis.PointPosition(y) * PixelRatio, squares.Height);
    return {left, top, left + squares.Width, top + squares.Height};
}

void LayoutChart(const TChart& chart, double width, double height, double pixelRatio, const TTextMetrics& metrics,
                 TChartLayout& layout) {
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio)) pixelRatio = 1;
    if (!(width >= 0) || !std::isfinite(width)) width = 0;
    if (!(height >= 0) || !std::isfinite(height)) height = 0;
    const double ratio = pixelRatio;
    layout.Width = width;
    layout.Height = height;
    layout.PixelRatio = ratio;
    layout.Depth = chart.View3D ? Snap(DepthSize, ratio) : 0;
    const double depth = layout.Depth;
    layout.FillBackWall = chart.BackWall.Brush.Style == bsSolid;
    layout.BackWallColor = RgbOf(chart.BackWall.Brush.Color);

    // The title, centred line by line at the top.
    const double titleHeight = metrics.LineHeight(TFontRole::Title);
    double y = Padding;
    layout.TitleLines.clear();
    for (const rtl::AnsiString& line : chart.Title.Text.Lines()) {
        const double lineWidth = metrics.TextWidth(line, TFontRole::Title);
        layout.TitleLines.push_back({line, CentredBox(width / 2, lineWidth, y, titleHeight, width)});
        y += titleHeight;
    }
    const double titleBottom = layout.TitleLines.empty() ? Padding - Gap : y;

    // The legend's entries and width; its place follows once the plot's height is known.
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    layout.ShowLegend = chart.Legend.Visible && seriesList.size() >= 2;
    layout.Legend.clear();
    const double legendLine = metrics.LineHeight(TFontRole::Legend);
    const double swatch = std::max(1.0, std::round(legendLine * 0.7 * ratio)) / ratio;
    double legendWidth = 0;
    if (layout.ShowLegend) {
        double textWidth = 0;
        for (std::size_t i = 0; i < seriesList.size(); ++i) {
            rtl::AnsiString text = SeriesDisplayName(*seriesList[i], i);
            textWidth = std::max(textWidth, metrics.TextWidth(text, TFontRole::Legend));
            layout.Legend.push_back({{std::move(text), {}}, {}, RgbOf(seriesList[i]->SeriesColor)});
        }
        legendWidth = Snap(2 * LegendInset + swatch + LegendInset + textWidth, ratio);
    }
    const double plotRight = layout.ShowLegend ? width - Padding - legendWidth - Gap : width - Padding;

    long double low = 0;
    long double high = 0;
    const bool foundX = FiniteRange(chart, true, low, high);
    const TRange xRange = FitRange(foundX, low, high);
    const bool foundY = FiniteRange(chart, false, low, high);
    const TRange yRange = FitRange(foundY, low, high);
    const int depthDevice = ToDevice(depth, ratio);
    const double xMargin = InflateMargin(chart, true, ratio, depthDevice) / ratio;
    const double yMargin = InflateMargin(chart, false, ratio, depthDevice) / ratio;
    const bool pointLabels = std::any_of(seriesList.begin(), seriesList.end(),
                                         [](const TChartSeries* series) { return series->HasLabels(); });

    // Each axis's labels decide the room it needs (label widths on the left, an extra line for
    // a power or offset), and that room changes the other axis: settle it in a few passes.
    const double axisLine = metrics.LineHeight(TFontRole::Axis);
    const double minimum = 2 / ratio;
    bool reserveTop = false;
    bool reserveBottom = false;
    double leftLabelWidth = 0;
    for (int pass = 0; pass < 3; ++pass) {
        TRectF& rect = layout.Plot;
        rect.Top = Snap(titleBottom + Gap + axisLine / 2 + (reserveTop ? axisLine : 0), ratio);
        rect.Bottom =
            Snap(height - Padding - axisLine - LabelGap - TickLength - depth - (reserveBottom ? axisLine : 0), ratio);
        rect.Bottom = std::max(rect.Bottom, rect.Top + minimum);
        const TRange yVisible = MapAxis(layout.LeftAxis, yRange, rect.Bottom, rect.Top, yMargin);
        LayoutLeftTicks(layout.LeftAxis, yVisible, rect, axisLine);
        leftLabelWidth = 0;
        for (const TPlacedText& label : layout.LeftAxis.Labels) {
            leftLabelWidth = std::max(leftLabelWidth, metrics.TextWidth(label.Text, TFontRole::Axis));
        }
        rect.Left = Snap(Padding + leftLabelWidth + LabelGap + TickLength + depth, ratio);
        rect.Right = std::max(Snap(plotRight, ratio), rect.Left + minimum);
        const TRange xVisible = MapAxis(layout.BottomAxis, xRange, rect.Left, rect.Right, xMargin);
        layout.BottomAxis.ShowsPointLabels = pointLabels;
        if (pointLabels) {
            LayoutBottomPointLabels(layout.BottomAxis, chart, layout, metrics);
        } else {
            LayoutBottomNumbers(layout.BottomAxis, xVisible, layout, metrics);
        }
        const bool needTop = !layout.LeftAxis.Annotation.Text.IsEmpty();
        const bool needBottom = !layout.BottomAxis.Annotation.Text.IsEmpty();
        if ((!needTop || reserveTop) && (!needBottom || reserveBottom)) break;
        reserveTop = reserveTop || needTop;
        reserveBottom = reserveBottom || needBottom;
    }

    const TRectF& rect = layout.Plot;
    const double leftLabelsRight = rect.Left - depth - TickLength - LabelGap;
    for (std::size_t i = 0; i < layout.LeftAxis.Labels.size(); ++i) {
        TPlacedText& label = layout.LeftAxis.Labels[i];
        const double labelWidth = metrics.TextWidth(label.Text, TFontRole::Axis);
        const double centre = layout.LeftAxis.TickPositions[i] + depth;
        label.Box = {leftLabelsRight - labelWidth, centre - axisLine / 2, leftLabelsRight, centre + axisLine / 2};
    }
    if (!layout.LeftAxis.Annotation.Text.IsEmpty()) {
        const double bottom = rect.Top + depth - axisLine / 2;
        layout.LeftAxis.Annotation.Box = {Padding, bottom - axisLine, rect.Right, bottom};
    }
    if (!layout.BottomAxis.Annotation.Text.IsEmpty()) {
        const double top = rect.Bottom + depth + TickLength + LabelGap + axisLine;
        layout.BottomAxis.Annotation.Box = {rect.Left - depth, top, rect.Right - depth, top + axisLine};
    }

    layout.LeftWall = {TPointF{rect.Left, rect.Top}, TPointF{rect.Left, rect.Bottom},
                       TPointF{rect.Left - depth, rect.Bottom + depth}, TPointF{rect.Left - depth, rect.Top + depth}};
    layout.Floor = {TPointF{rect.Left, rect.Bottom}, TPointF{rect.Right, rect.Bottom},
                    TPointF{rect.Right - depth, rect.Bottom + depth}, TPointF{rect.Left - depth, rect.Bottom + depth}};
    layout.PlotDevice = {ToDevice(rect.Left, ratio), ToDevice(rect.Top, ratio), ToDevice(rect.Right, ratio),
                         ToDevice(rect.Bottom, ratio)};

    if (layout.ShowLegend) {
        const double boxHeight = Snap(2 * LegendInset + legendLine * static_cast<double>(layout.Legend.size()), ratio);
        const double left = Snap(width - Padding - legendWidth, ratio);
        const double top = Snap(std::max(titleBottom + Gap, (rect.Top + rect.Bottom) / 2 - boxHeight / 2), ratio);
        layout.LegendBox = {left, top, left + legendWidth, top + boxHeight};
        double entryTop = top + LegendInset;
        for (TLegendEntry& entry : layout.Legend) {
            const double swatchTop = Snap(entryTop + (legendLine - swatch) / 2, ratio);
            const double swatchLeft = Snap(left + LegendInset, ratio);
            entry.Swatch = {swatchLeft, swatchTop, swatchLeft + swatch, swatchTop + swatch};
            entry.Text.Box = {swatchLeft + swatch + LegendInset, entryTop, left + legendWidth - LegendInset,
                              entryTop + legendLine};
            entryTop += legendLine;
        }
    } else {
        layout.LegendBox = {};
    }

    LayoutSquares(chart, layout);
    LayoutMarks(chart, layout, metrics);
    CullHiddenSquares(layout, layout.Coverage);
}

} // namespace chart
