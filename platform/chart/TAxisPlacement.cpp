#include <algorithm>
#include <cfloat>
#include <cmath>

#include "TChartLayoutStages.h"
#include "TPointSeries.h"

namespace chart {
namespace {

constexpr long double LargestDouble = DBL_MAX;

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
TRange FitRange(const TChart& chart, bool horizontal) {
    long double low = 0;
    long double high = 0;
    if (!FiniteRange(chart, horizontal, low, high)) return {0, 1};
    if (low < high) return {low, high};
    if (low == 0) return {-1, 1};
    const long double decade = std::pow(10.0L, std::floor(std::log10(std::fabs(low))));
    return {std::max(low - decade, -LargestDouble), std::min(low + decade, LargestDouble)};
}

// The margin, in device pixels, that keeps the extreme squares whole: half a square and a
// pixel, for every series that asks for it.
int InflateMargin(const TChart& chart, bool horizontal, double ratio) {
    int margin = 0;
    for (const TChartSeries* series : chart.SeriesList()) {
        const auto* points = dynamic_cast<const TPointSeries*>(series);
        if (points == nullptr || !points->Pointer.Visible || !points->Pointer.InflateMargins) continue;
        const int half = horizontal ? points->Pointer.HorizSize : points->Pointer.VertSize;
        const int side = SquareSide(half, ratio);
        margin = std::max(margin, (side + 1) / 2 + 1);
    }
    return margin;
}

// Maps the fitted range onto the axis in front from start to end, inset by lowMargin at start
// and highMargin at end, and returns the values at start and end themselves, kept within the
// doubles.
TRange MapAxis(TAxisLayout& axis, TRange range, double start, double end, double lowMargin, double highMargin) {
    const double length = std::fabs(end - start);
    // On an axis too short for both margins they shrink alike, leaving a pixel.
    const double room = std::max(0.0, length - 1);
    if (lowMargin + highMargin > room) {
        const double shrink = room / (lowMargin + highMargin);
        lowMargin *= shrink;
        highMargin *= shrink;
    }
    const double direction = end >= start ? 1 : -1;
    axis.SetMapping(range.Low, range.High, start + direction * lowMargin, end - direction * highMargin);
    const long double perUnit = (range.High - range.Low) / std::max(length - lowMargin - highMargin, 1e-9);
    return {std::max(range.Low - lowMargin * perUnit, -LargestDouble),
            std::min(range.High + highMargin * perUnit, LargestDouble)};
}

// The finest ticks of the left axis that keep the labels apart vertically, on the axis in front
// from top to bottom.
void LayoutLeftTicks(TAxisLayout& axis, TRange visible, double top, double bottom, double lineHeight,
                     const TNumberFormat& format) {
    const int count = static_cast<int>(std::clamp((bottom - top) / (std::max(lineHeight, 1.0) * 1.6), 2.0, 50.0));
    TAxisTicks ticks = MakeTicks(visible.Low, visible.High, StepForSpan(visible.High - visible.Low, count), format);
    axis.TickPositions.clear();
    axis.Labels.clear();
    for (TAxisTick& tick : ticks.Ticks) {
        const double position = axis.Position(tick.Value);
        if (position < top - 0.5 || position > bottom + 0.5) continue;
        axis.TickPositions.push_back(position);
        axis.Labels.push_back({std::move(tick.Text), {}});
    }
    axis.Scale = ticks.Scale;
}

bool LabelsApart(const std::vector<TPlacedText>& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].Box.Left < labels[i - 1].Box.Right + Gap) return false;
    }
    return true;
}

// The top of the labels under the bottom axis.
double BottomLabelsTop(const TChartLayout& layout) { return layout.Plot.Bottom + layout.Depth + TickLength + LabelGap; }

// The bottom axis's ticks and number labels at one step.
void PlaceBottomNumbers(TAxisLayout& axis, TRange visible, TTickStep step, const TNumberFormat& format,
                        const TChartLayout& layout, const TTextMetrics& metrics) {
    const double left = layout.Plot.Left - layout.Depth;
    const double right = layout.Plot.Right - layout.Depth;
    const double lineHeight = metrics.LineHeight(TFontRole::Axis);
    const double top = BottomLabelsTop(layout);
    TAxisTicks ticks = MakeTicks(visible.Low, visible.High, step, format);
    std::vector<double> positions;
    std::vector<TPlacedText> labels;
    for (TAxisTick& tick : ticks.Ticks) {
        const double position = axis.Position(tick.Value);
        if (position < left - 0.5 || position > right + 0.5) continue;
        const double width = metrics.TextWidth(tick.Text, TFontRole::Axis);
        positions.push_back(position);
        labels.push_back({std::move(tick.Text), CentredBox(position, width, top, lineHeight, layout.Width)});
    }
    axis.TickPositions = std::move(positions);
    axis.Labels = std::move(labels);
    axis.Scale = ticks.Scale;
}

// Numbers under the bottom axis: the finest ticks whose labels do not overlap (two at least).
void LayoutBottomNumbers(TAxisLayout& axis, TRange visible, const TNumberFormat& format, const TChartLayout& layout,
                         const TTextMetrics& metrics) {
    TTickStep step =
        StepForSpan(visible.High - visible.Low, static_cast<int>(std::clamp(layout.Plot.Width() / 40, 2.0, 50.0)));
    PlaceBottomNumbers(axis, visible, step, format, layout, metrics);
    // Each coarser step at least doubles the distance, so this ends long before the bound.
    for (int i = 0; i < 64 && !LabelsApart(axis.Labels); ++i) {
        const TTickStep coarser = step.Coarser();
        if (MakeTicks(visible.Low, visible.High, coarser, format).Ticks.size() < 2) break;
        step = coarser;
        PlaceBottomNumbers(axis, visible, step, format, layout, metrics);
    }
}

// A point's label that may go under the bottom axis.
struct TLabelCandidate {
    double Position;
    const TChartSeries* Series;
    std::uint32_t Label;
};

// The first labelled point of each logical pixel column of the axis in front, so that the cost
// of placing the labels does not grow with their widths. Points outside a view set by hand have
// no label under the axis. Points in ascending X are not read one by one: the run in view is
// found by binary search, and after the first labelled point of a column a binary search skips
// the rest of it.
std::vector<TLabelCandidate> PointLabelCandidates(const TAxisLayout& axis, const TChart& chart, const TRectF& plot,
                                                  double depth) {
    const double left = plot.Left - depth;
    const double lowest = plot.Left - 0.5;
    const double highest = plot.Right - depth + 0.5;
    const std::size_t columns = static_cast<std::size_t>(std::max(1.0, std::ceil(plot.Width()) + 1));
    std::vector<TLabelCandidate> byColumn(columns, TLabelCandidate{0, nullptr, 0});
    auto columnOf = [&](double position) {
        return static_cast<std::size_t>(std::clamp(std::floor(position - left), 0.0, static_cast<double>(columns - 1)));
    };
    for (const TChartSeries* series : chart.SeriesList()) {
        if (!series->HasLabels()) continue;
        const TPointStore& points = series->Points();
        auto consider = [&](const TStoredPoint& point) {
            if (point.Label == 0 || !std::isfinite(point.X)) return false;
            const double position = axis.PointPosition(point.X);
            if (!(position >= lowest && position <= highest)) return false;
            TLabelCandidate& slot = byColumn[columnOf(position)];
            if (slot.Series == nullptr) slot = {position, series, point.Label};
            return true;
        };
        if (!points.IsAscendingX()) {
            points.ForEach(consider);
            continue;
        }
        std::size_t i = points.PartitionPointX([&](double x) { return axis.PointPosition(x) < lowest; });
        while (i < points.Count()) {
            const TStoredPoint point = points[i];
            if (axis.PointPosition(point.X) > highest) break;
            if (!consider(point)) {
                ++i;
                continue;
            }
            const std::size_t column = columnOf(axis.PointPosition(point.X));
            const std::size_t next =
                points.PartitionPointX([&](double x) { return columnOf(axis.PointPosition(x)) <= column; });
            i = std::max(i + 1, next);
        }
    }
    return byColumn;
}

// The points' labels under the bottom axis, each centred under its point's square. Overlapping
// labels are dropped from left to right, keeping the first and the last.
void LayoutBottomPointLabels(TAxisLayout& axis, const TChart& chart, const TChartLayout& layout,
                             const TTextMetrics& metrics) {
    const double lineHeight = metrics.LineHeight(TFontRole::Axis);
    const double top = BottomLabelsTop(layout);
    std::vector<TPlacedText> kept;
    std::vector<double> keptPositions;
    TPlacedText last;
    double lastPosition = 0;
    bool lastKept = false;
    for (const TLabelCandidate& candidate : PointLabelCandidates(axis, chart, layout.Plot, layout.Depth)) {
        if (candidate.Series == nullptr) continue;
        const rtl::AnsiString& text = candidate.Series->LabelTable()[candidate.Label];
        const TRectF box =
            CentredBox(candidate.Position, metrics.TextWidth(text, TFontRole::Axis), top, lineHeight, layout.Width);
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
    axis.Scale = {};
}

// What settling the axes works from: the data, the margins that keep the extreme squares whole,
// the room the title and the legend leave, and how numbers are printed.
struct TAxisFrame {
    TDataRanges Ranges;
    double XMargin;
    double YMargin;
    bool PointLabels;
    double TitleBottom;
    double PlotRight;
    double AxisLine;
    double CaptionHeight;
    TNumberFormat Format;
};

// Whether room is kept for the scale caption above the left axis and below the bottom axis.
struct TCaptionRoom {
    bool Top = false;
    bool Bottom = false;
};

// The plot's top and bottom, the left axis mapped onto them and its ticks; returns the width
// of the widest left label.
double SettleLeftAxis(const TAxisFrame& frame, TCaptionRoom room, const TTextMetrics& metrics,
                      TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    const double axisLine = frame.AxisLine;
    const double depth = layout.Depth;
    TRectF& rect = layout.Plot;
    // The caption above the plot keeps a pixel clear of the back wall's top edge.
    rect.Top = Snap(frame.TitleBottom + Gap + axisLine / 2 + (room.Top ? frame.CaptionHeight + 1 : 0), ratio);
    rect.Bottom = Snap(layout.Height - Padding - axisLine - LabelGap - TickLength - depth -
                           (room.Bottom ? frame.CaptionHeight : 0),
                       ratio);
    rect.Bottom = std::max(rect.Bottom, rect.Top + 2 / ratio);
    // The axis in front runs the depth below the back wall; the lowest squares stay on the wall.
    const double top = rect.Top + depth;
    const double bottom = rect.Bottom + depth;
    const TRange visible =
        MapAxis(layout.LeftAxis, frame.Ranges.Y, bottom, top, frame.YMargin + depth, frame.YMargin);
    LayoutLeftTicks(layout.LeftAxis, visible, top, bottom, axisLine, frame.Format);
    double widest = 0;
    for (const TPlacedText& label : layout.LeftAxis.Labels) {
        widest = std::max(widest, metrics.TextWidth(label.Text, TFontRole::Axis));
    }
    return widest;
}

// The plot's left and right edges beside the left labels, the bottom axis mapped onto them, and
// its ticks or the points' labels.
void SettleBottomAxis(const TChart& chart, const TAxisFrame& frame, double leftLabelWidth,
                      const TTextMetrics& metrics, TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    TRectF& rect = layout.Plot;
    rect.Left = Snap(Padding + leftLabelWidth + LabelGap + TickLength + layout.Depth, ratio);
    rect.Right = std::max(Snap(frame.PlotRight, ratio), rect.Left + 2 / ratio);
    // The axis in front runs the depth left of the back wall; the leftmost squares stay on the wall.
    const double depth = layout.Depth;
    const TRange visible = MapAxis(layout.BottomAxis, frame.Ranges.X, rect.Left - depth, rect.Right - depth,
                                   frame.XMargin + depth, frame.XMargin);
    layout.BottomAxis.ShowsPointLabels = frame.PointLabels;
    if (frame.PointLabels) {
        LayoutBottomPointLabels(layout.BottomAxis, chart, layout, metrics);
    } else {
        LayoutBottomNumbers(layout.BottomAxis, visible, frame.Format, layout, metrics);
    }
}

} // namespace

TDataRanges FitRanges(const TChart& chart) { return {FitRange(chart, true), FitRange(chart, false)}; }

void SettleAxes(const TChart& chart, const TDataRanges& ranges, double titleBottom, double plotRight,
                const TTextMetrics& metrics, TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    const TAxisFrame frame{ranges,
                           ranges.Fitted ? InflateMargin(chart, true, ratio) / ratio : 0,
                           ranges.Fitted ? InflateMargin(chart, false, ratio) / ratio : 0,
                           std::any_of(seriesList.begin(), seriesList.end(),
                                       [](const TChartSeries* series) { return series->HasLabels(); }),
                           titleBottom,
                           plotRight,
                           metrics.LineHeight(TFontRole::Axis),
                           ScaleCaptionHeight(metrics),
                           layout.Format};
    // Each axis's labels decide the room it needs (label widths on the left, a caption for a
    // power or offset), and that room changes the other axis: settle it in a few passes.
    TCaptionRoom room;
    for (int pass = 0; pass < 3; ++pass) {
        const double leftLabelWidth = SettleLeftAxis(frame, room, metrics, layout);
        SettleBottomAxis(chart, frame, leftLabelWidth, metrics, layout);
        const bool needTop = !layout.LeftAxis.Scale.Empty();
        const bool needBottom = !layout.BottomAxis.Scale.Empty();
        if ((!needTop || room.Top) && (!needBottom || room.Bottom)) break;
        room.Top = room.Top || needTop;
        room.Bottom = room.Bottom || needBottom;
    }
}

void PlaceAxisTexts(const TTextMetrics& metrics, TChartLayout& layout) {
    const TRectF& rect = layout.Plot;
    const double depth = layout.Depth;
    const double ratio = layout.PixelRatio;
    const double axisLine = metrics.LineHeight(TFontRole::Axis);
    const double leftLabelsRight = rect.Left - depth - TickLength - LabelGap;
    for (std::size_t i = 0; i < layout.LeftAxis.Labels.size(); ++i) {
        TPlacedText& label = layout.LeftAxis.Labels[i];
        const double labelWidth = metrics.TextWidth(label.Text, TFontRole::Axis);
        const double centre = layout.LeftAxis.TickPositions[i];
        label.Box = {leftLabelsRight - labelWidth, centre - axisLine / 2, leftLabelsRight, centre + axisLine / 2};
    }
    // The left axis's caption in the room kept above the plot, over the labels; the bottom
    // axis's under its labels, ending where the axis in front ends.
    const double captionHeight = ScaleCaptionHeight(metrics);
    layout.LeftAxis.Caption = {};
    if (!layout.LeftAxis.Scale.Empty()) {
        const double top = std::floor((rect.Top - 1 - captionHeight) * ratio) / ratio;
        layout.LeftAxis.Caption = MakeScaleCaption(layout.LeftAxis.Scale, Padding, top, metrics);
    }
    layout.BottomAxis.Caption = {};
    if (!layout.BottomAxis.Scale.Empty()) {
        const double top = BottomLabelsTop(layout) + axisLine;
        const double width = MakeScaleCaption(layout.BottomAxis.Scale, 0, 0, metrics).Box.Width();
        const double left = std::max(Padding, Snap(rect.Right - depth - width, ratio));
        layout.BottomAxis.Caption = MakeScaleCaption(layout.BottomAxis.Scale, left, top, metrics);
    }
}

} // namespace chart
