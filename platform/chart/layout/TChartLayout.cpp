#include "TChartLayout.h"

#include <algorithm>
#include <cmath>

#include "chart/store/TChartColors.h"
#include "TChartLayoutStages.h"
#include "TSeriesText.h"

namespace chart {

double Snap(double value, double ratio) { return std::round(value * ratio) / ratio; }

std::int32_t ToDevice(double value, double ratio) { return static_cast<std::int32_t>(std::lround(value * ratio)); }

TRectF CentredBox(double centre, double width, double top, double height, double chartWidth) {
    double left = centre - width / 2;
    left = std::max(0.0, std::min(left, chartWidth - width));
    return {left, top, left + width, top + height};
}

namespace {

// The chart's size and pixel ratio (kept sane for any values), its 3-D depth and back wall.
void StartLayout(const TChart& chart, double width, double height, double pixelRatio, TChartLayout& layout) {
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio)) pixelRatio = 1;
    if (!(width >= 0) || !std::isfinite(width)) width = 0;
    if (!(height >= 0) || !std::isfinite(height)) height = 0;
    layout.Width = width;
    layout.Height = height;
    layout.PixelRatio = pixelRatio;
    layout.Depth = chart.View3D ? Snap(DepthSize, pixelRatio) : 0;
    layout.FillBackWall = chart.BackWall.Brush.Style == bsSolid;
    layout.BackWallColor = layout.Colors.Rgb(chart.BackWall.Brush.Color);
}

// The title, centred line by line at the top; returns its bottom edge.
double LayoutTitle(const TChart& chart, const TTextMetrics& metrics, TChartLayout& layout) {
    const double titleHeight = metrics.LineHeight(TFontRole::Title);
    double y = Padding;
    layout.TitleLines.clear();
    for (const rtl::AnsiString& line : chart.Title.Text.Lines()) {
        const double lineWidth = metrics.TextWidth(line, TFontRole::Title);
        layout.TitleLines.push_back({line, CentredBox(layout.Width / 2, lineWidth, y, titleHeight, layout.Width)});
        y += titleHeight;
    }
    return layout.TitleLines.empty() ? Padding - Gap : y;
}

// The side of a legend entry's colour swatch.
double SwatchSide(const TTextMetrics& metrics, double ratio) {
    return std::max(1.0, std::round(metrics.LineHeight(TFontRole::Legend) * 0.7 * ratio)) / ratio;
}

// The legend's entries and its width (0 without a legend); its place follows once the plot's
// height is known.
double MeasureLegend(const TChart& chart, const TTextMetrics& metrics, TChartLayout& layout) {
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    layout.ShowLegend = chart.Legend.Visible && seriesList.size() >= 2;
    layout.Legend.clear();
    if (!layout.ShowLegend) return 0;
    double textWidth = 0;
    for (std::size_t i = 0; i < seriesList.size(); ++i) {
        rtl::AnsiString text = SeriesDisplayName(*seriesList[i], i);
        textWidth = std::max(textWidth, metrics.TextWidth(text, TFontRole::Legend));
        layout.Legend.push_back({{std::move(text), {}}, {}, layout.Colors.Rgb(seriesList[i]->SeriesColor)});
    }
    const double ratio = layout.PixelRatio;
    return Snap(2 * LegendInset + SwatchSide(metrics, ratio) + LegendInset + textWidth, ratio);
}

// The left wall and the floor in front of the back wall, and where the squares go in device
// pixels.
void PlaceWalls(TChartLayout& layout) {
    const TRectF& rect = layout.Plot;
    const double depth = layout.Depth;
    const double ratio = layout.PixelRatio;
    layout.LeftWall = {TPointF{rect.Left, rect.Top}, TPointF{rect.Left, rect.Bottom},
                       TPointF{rect.Left - depth, rect.Bottom + depth}, TPointF{rect.Left - depth, rect.Top + depth}};
    layout.Floor = {TPointF{rect.Left, rect.Bottom}, TPointF{rect.Right, rect.Bottom},
                    TPointF{rect.Right - depth, rect.Bottom + depth}, TPointF{rect.Left - depth, rect.Bottom + depth}};
    layout.PlotArea = {rect.Left, rect.Top + depth, rect.Right - depth, rect.Bottom};
    layout.PlotDevice = {ToDevice(layout.PlotArea.Left, ratio), ToDevice(layout.PlotArea.Top, ratio),
                         ToDevice(layout.PlotArea.Right, ratio), ToDevice(layout.PlotArea.Bottom, ratio)};
}

// The legend box at the right edge, centred on the plot vertically but below the title, and
// its entries one under another.
void PlaceLegend(double legendWidth, double titleBottom, const TTextMetrics& metrics, TChartLayout& layout) {
    if (!layout.ShowLegend) {
        layout.LegendBox = {};
        return;
    }
    const double ratio = layout.PixelRatio;
    const TRectF& rect = layout.Plot;
    const double legendLine = metrics.LineHeight(TFontRole::Legend);
    const double swatch = SwatchSide(metrics, ratio);
    const double boxHeight = Snap(2 * LegendInset + legendLine * static_cast<double>(layout.Legend.size()), ratio);
    const double left = Snap(layout.Width - Padding - legendWidth, ratio);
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
                 const TUserSettings& settings, TChartLayout& layout) {
    layout.Format = settings.Format;
    layout.Language = settings.Language;
    layout.Colors = settings.Colors;
    StartLayout(chart, width, height, pixelRatio, layout);
    const double titleBottom = LayoutTitle(chart, metrics, layout);
    const double legendWidth = MeasureLegend(chart, metrics, layout);
    const double plotRight =
        layout.ShowLegend ? layout.Width - Padding - legendWidth - Gap : layout.Width - Padding;

    const TChartView& view = chart.View;
    const TDataRanges ranges =
        view.Automatic() ? FitRanges(chart)
                         : TDataRanges{{view.X().Low, view.X().High}, {view.Y().Low, view.Y().High}, false};
    SettleAxes(chart, ranges, titleBottom, plotRight, metrics, layout);
    PlaceAxisTexts(metrics, layout);
    PlaceWalls(layout);
    PlaceLegend(legendWidth, titleBottom, metrics, layout);
    LayoutSquares(chart, layout, layout.Coverage);
    LayoutMarks(chart, metrics, layout);
}

} // namespace chart
