#include <algorithm>
#include <cmath>

#include "TChartLayoutStages.h"
#include "chart/model/TPointSeries.h"

namespace chart {
namespace {

// The most intervals and the fewest an axis is asked for at its finest step.
constexpr double MostTickIntervals = 50;
constexpr double FewestTickIntervals = 2;
// The finest step of the left axis puts its labels this many lines of the axis font apart.
constexpr double LeftLabelSpacing = 1.6;
// The finest step of the bottom axis asked for: an interval for this many logical units.
constexpr double BottomTickSpacing = 40;
// A bound on the coarser steps tried for the bottom axis's labels. Each at least doubles the
// distance between them, so they are apart long before it.
constexpr int MostCoarserSteps = 64;
// Each axis's labels decide the room it needs, and that room changes the other axis; a pass
// settles both. The first pass keeps no room for the two scale captions, and each pass after it
// keeps room for at least one more that the pass before found needed (room once kept stays):
// by the third, room is kept for every caption that can be needed.
constexpr int SettlePasses = 3;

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

// About one interval for every spacing logical units of length, within the bounds.
int TickIntervals(double length, double spacing) {
    return static_cast<int>(std::clamp(length / spacing, FewestTickIntervals, MostTickIntervals));
}

// The finest ticks of the left axis that keep the labels apart vertically, on the axis in front
// from top to bottom.
void LayoutLeftTicks(TAxisLayout& axis, TRange visible, double top, double bottom, double lineHeight,
                     const rtl::TFormatSettings& format) {
    const int count = TickIntervals(bottom - top, std::max(lineHeight, 1.0) * LeftLabelSpacing);
    TAxisTicks ticks = MakeTicks(visible.Low, visible.High, StepForSpan(visible.High - visible.Low, count), format);
    axis.TickPositions.clear();
    axis.Labels.clear();
    for (TAxisTick& tick : ticks.Ticks) {
        const double position = axis.Position(tick.Value);
        if (position < top - TickSlack || position > bottom + TickSlack) continue;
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

// The bottom axis's ticks and number labels at one step.
void PlaceBottomNumbers(TAxisLayout& axis, TRange visible, TTickStep step, const rtl::TFormatSettings& format,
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
        if (position < left - TickSlack || position > right + TickSlack) continue;
        const double width = metrics.TextWidth(tick.Text, TFontRole::Axis);
        positions.push_back(position);
        labels.push_back({std::move(tick.Text), CentredBox(position, width, top, lineHeight, layout.Width)});
    }
    axis.TickPositions = std::move(positions);
    axis.Labels = std::move(labels);
    axis.Scale = ticks.Scale;
}

// Numbers under the bottom axis: the finest ticks whose labels do not overlap (two at least).
void LayoutBottomNumbers(TAxisLayout& axis, TRange visible, const rtl::TFormatSettings& format, const TChartLayout& layout,
                         const TTextMetrics& metrics) {
    TTickStep step = StepForSpan(visible.High - visible.Low, TickIntervals(layout.Plot.Width(), BottomTickSpacing));
    PlaceBottomNumbers(axis, visible, step, format, layout, metrics);
    for (int i = 0; i < MostCoarserSteps && !LabelsApart(axis.Labels); ++i) {
        const TTickStep coarser = step.Coarser();
        if (MakeTicks(visible.Low, visible.High, coarser, format).Ticks.size() < 2) break;
        step = coarser;
        PlaceBottomNumbers(axis, visible, step, format, layout, metrics);
    }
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
    rtl::TFormatSettings Format;
};

TAxisFrame FrameOf(const TChart& chart, const TDataRanges& ranges, double titleBottom, double plotRight,
                   const TTextMetrics& metrics, const TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    return {ranges,
            ranges.Fitted ? InflateMargin(chart, true, ratio) / ratio : 0,
            ranges.Fitted ? InflateMargin(chart, false, ratio) / ratio : 0,
            std::any_of(seriesList.begin(), seriesList.end(),
                        [](const TChartSeries* series) { return series->HasLabels(); }),
            titleBottom,
            plotRight,
            metrics.LineHeight(TFontRole::Axis),
            ScaleCaptionHeight(metrics),
            layout.Format};
}

// Whether room is kept for the scale caption above the left axis and below the bottom axis.
struct TCaptionRoom {
    bool Top = false;
    bool Bottom = false;
};

// The plot's top and bottom: below the title and the room kept for the left axis's caption,
// above the bottom axis, its labels and the room kept for its caption.
void PlaceTopAndBottom(const TAxisFrame& frame, TCaptionRoom room, TChartLayout& layout) {
    const double ratio = layout.PixelRatio;
    TRectF& rect = layout.Plot;
    // The caption above the plot keeps a pixel clear of the back wall's top edge.
    rect.Top = Snap(frame.TitleBottom + Gap + frame.AxisLine / 2 + (room.Top ? frame.CaptionHeight + 1 : 0), ratio);
    rect.Bottom = Snap(layout.Height - Padding - frame.AxisLine - LabelGap - TickLength - layout.Depth -
                           (room.Bottom ? frame.CaptionHeight : 0),
                       ratio);
    rect.Bottom = std::max(rect.Bottom, rect.Top + 2 / ratio);
}

double WidestLabel(const TAxisLayout& axis, const TTextMetrics& metrics) {
    double widest = 0;
    for (const TPlacedText& label : axis.Labels) widest = std::max(widest, metrics.TextWidth(label.Text, TFontRole::Axis));
    return widest;
}

// The plot's top and bottom, the left axis mapped onto them and its ticks; returns the width
// of the widest left label.
double SettleLeftAxis(const TAxisFrame& frame, TCaptionRoom room, const TTextMetrics& metrics,
                      TChartLayout& layout) {
    PlaceTopAndBottom(frame, room, layout);
    // The axis in front runs the depth below the back wall; the lowest squares stay on the wall.
    const double depth = layout.Depth;
    const double top = layout.Plot.Top + depth;
    const double bottom = layout.Plot.Bottom + depth;
    const TRange visible =
        MapAxis(layout.LeftAxis, frame.Ranges.Y, bottom, top, frame.YMargin + depth, frame.YMargin);
    LayoutLeftTicks(layout.LeftAxis, visible, top, bottom, frame.AxisLine, frame.Format);
    return WidestLabel(layout.LeftAxis, metrics);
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

double BottomLabelsTop(const TChartLayout& layout) { return layout.Plot.Bottom + layout.Depth + TickLength + LabelGap; }

void SettleAxes(const TChart& chart, const TDataRanges& ranges, double titleBottom, double plotRight,
                const TTextMetrics& metrics, TChartLayout& layout) {
    const TAxisFrame frame = FrameOf(chart, ranges, titleBottom, plotRight, metrics, layout);
    // The room for a caption (for a power or offset) is kept once an axis's labels need it.
    TCaptionRoom room;
    for (int pass = 0; pass < SettlePasses; ++pass) {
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
