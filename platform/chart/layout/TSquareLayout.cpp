#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "chart/store/TChartColors.h"
#include "TChartLayoutStages.h"
#include "TCoverageMap.h"
#include "chart/model/TPointSeries.h"

namespace chart {
namespace {

// The first device pixel of a square as a double, for any position (infinite ones included).
double SquareStartValue(double centreDevice, int side) { return std::floor(centreDevice - side / 2.0 + 0.5); }

// The points [first, last) of a series whose squares may reach into the plot horizontally: for
// points in ascending X, the run between the first square that ends right of the plot's left
// edge and the first that starts at or right of its right edge, found by binary search; the
// other points' squares all lie beside the plot. Points in any other order: all of them.
struct TPointRun {
    std::size_t First;
    std::size_t Last;
};

TPointRun VisibleRun(const TPointStore& points, const TAxisLayout& axis, double ratio, int width,
                     const TDeviceRect& plot) {
    if (!points.IsAscendingX()) return {0, points.Count()};
    auto start = [&](double x) { return SquareStartValue(axis.PointPosition(x) * ratio, width); };
    const std::size_t first = points.PartitionPointX([&](double x) { return start(x) + width <= plot.Left; });
    const std::size_t last = points.PartitionPointX([&](double x) { return start(x) < plot.Right; });
    return {first, std::max(first, last)};
}

// What placing one series' squares works from.
struct TSquarePlacer {
    const TChartLayout& Layout;
    const TPointStore& Points;
    TColor SeriesColor;
    TCoverageMap& Coverage;
    TSeriesSquares& Out;

    std::int32_t PlotWidth() const { return std::max(0, Layout.PlotDevice.Right - Layout.PlotDevice.Left); }
    std::int32_t PlotHeight() const { return std::max(0, Layout.PlotDevice.Bottom - Layout.PlotDevice.Top); }
    std::int32_t Left(double x) const {
        return SquareStart(Layout.BottomAxis.PointPosition(x) * Layout.PixelRatio, Out.Width) - Layout.PlotDevice.Left;
    }
    std::int32_t Top(double y) const {
        return SquareStart(Layout.LeftAxis.PointPosition(y) * Layout.PixelRatio, Out.Height) - Layout.PlotDevice.Top;
    }

    // Keeps a square that shows, at left, top (plot pixels), with shown the bounds of its pixels
    // that show (plot pixels; the whole square for one drawn untested).
    [[gnu::noinline]] void Keep(std::int32_t left, std::int32_t top, std::uint32_t look,
                                const TCoverageMap::TBounds& shown) {
        const TColor color = Points.Look(look).Color;
        auto inset = [](std::int32_t pixels) {
            return static_cast<std::uint16_t>(std::clamp<std::int32_t>(pixels, 0, 0xFFFF));
        };
        Out.Squares.push_back({left + Layout.PlotDevice.Left, top + Layout.PlotDevice.Top,
                               color == clTeeColor ? SeriesColor : Layout.Colors.Rgb(color), inset(shown.X0 - left),
                               inset(shown.Y0 - top), inset(left + Out.Width - shown.X1),
                               inset(top + Out.Height - shown.Y1)});
    }

    // Tests the square at left, top (plot pixels) in the column selected, whose columns [x0, x1)
    // are inside the plot (tested: no wider than the map tests), and keeps it if it shows.
    [[gnu::always_inline]] void Place(std::int32_t left, bool tested, std::int32_t top, std::int32_t plotHeight,
                                      std::uint32_t look) {
        const std::int32_t y0 = std::max(top, 0);
        const std::int32_t y1 = std::min(top + Out.Height, plotHeight);
        if (y0 >= y1) return; // above or below the plot: nothing would show
        if (!tested) {
            Keep(left, top, look, {left, top, left + Out.Width, top + Out.Height});
            return;
        }
        if (Coverage.IsCovered(y0, y1)) return;
        Keep(left, top, look, Coverage.Cover(y0, y1));
    }

    // Points in any order, one by one.
    void PlaceEach(TPointRun run) {
        Points.ForEachBackward(run.First, run.Last, [&](double x, double y, std::uint32_t look) {
            if (!std::isfinite(x) || !std::isfinite(y)) return;
            const std::int32_t left = Left(x);
            const std::int32_t x0 = std::max(left, 0);
            const std::int32_t x1 = std::min(left + Out.Width, PlotWidth());
            if (x0 >= x1) return; // beside the plot
            const bool tested = x1 - x0 <= TCoverageMap::MaxSpan;
            if (tested) Coverage.SelectColumn(x0, x1, 1);
            Place(left, tested, Top(y), PlotHeight(), look);
        });
    }

    // Y values [Low, High] whose squares lie wholly in covered rows of the column selected, so
    // that a point there is hidden without more ado; empty (Low > High) when none are known.
    struct THiddenYs {
        double Low = 1;
        double High = 0;
    };
    THiddenYs HiddenYs(std::int32_t plotHeight) const {
        const TCoverageMap::TRows rows = Coverage.LongestCoveredRows();
        // The tops of the squares inside those rows; rows beyond the plot's edge count as
        // covered, since nothing shows there.
        constexpr double Unbounded = std::numeric_limits<double>::infinity();
        const double topMin = rows.From == 0 ? -Unbounded : rows.From;
        const double topMax = rows.To == plotHeight ? Unbounded : rows.To - Out.Height;
        if (rows.From >= rows.To || topMin > topMax) return {};
        // A Y whose square's top is the given one, or one pixel nearer the middle of the rows.
        const TAxisLayout& yAxis = Layout.LeftAxis;
        auto yForTop = [&](double top, double inwards) -> double {
            if (std::isinf(top)) return top > 0 ? -Unbounded : Unbounded; // the axis runs upwards
            const double centre = top + inwards + Out.Height / 2.0 + Layout.PlotDevice.Top;
            return static_cast<double>(yAxis.Value(centre / Layout.PixelRatio));
        };
        auto inside = [&](double y) {
            if (std::isinf(y)) return true;
            const double top = Top(y);
            return top >= topMin && top <= topMax;
        };
        // Low Y are low on the plot: their tops are the largest.
        const double low = yForTop(topMax, -1);
        const double high = yForTop(topMin, 1);
        if (!(low <= high) || !inside(low) || !inside(high)) return {};
        // Tops only fall as Y rises, so every Y between the two has its top between theirs.
        return {low, high};
    }

    // The points PlaceSlice takes at once: a bit each in one word.
    static constexpr std::size_t SliceBatch = 64;
    // The points of a column read between two looks at whether the column is covered: at first
    // SliceBatch, twice as many after each slice that kept no square (the covered rows, and so
    // the hidden Y, then change rarely), up to LongestSlice.
    static constexpr std::size_t FirstSlice = SliceBatch;
    static constexpr std::size_t LongestSlice = 1024;

    // The points [first, last) of a run (at most SliceBatch points) in the column selected, last
    // first: those whose Y is among the hidden ones are dropped by comparing their Y, all at once
    // and without a branch per point, and the others are tested and kept if they show.
    void PlaceSlice(const TPointRunView& points, std::size_t first, std::size_t last, THiddenYs hidden,
                    std::int32_t left, bool tested, std::int32_t plotHeight) {
        const double* ys = points.Ys + first;
        const std::size_t count = last - first;
        std::uint64_t shown = 0;
        for (std::size_t i = 0; i < count; ++i) {
            shown |= std::uint64_t{!(ys[i] >= hidden.Low && ys[i] <= hidden.High)} << i;
        }
        while (shown != 0) {
            const int i = 63 - std::countl_zero(shown);
            shown &= ~(std::uint64_t{1} << i);
            const double y = ys[i];
            const std::uint32_t look = points.LookAt(first + static_cast<std::size_t>(i));
            if (std::isfinite(y)) Place(left, tested, Top(y), plotHeight, look);
        }
    }

    // The rows [From, To) of the plot that the series' squares can reach: those of its lowest
    // and highest Y when both are known, else all.
    TCoverageMap::TRows ReachableRows(std::int32_t plotHeight) const {
        TCoverageMap::TRows rows{0, plotHeight};
        const TChartSeries& series = *Out.Series;
        if (std::isfinite(series.YValues.MinValue()) && std::isfinite(series.YValues.MaxValue())) {
            const std::int32_t lowTop = Top(series.YValues.MinValue());
            const std::int32_t highTop = Top(series.YValues.MaxValue());
            rows.From = std::clamp(std::min(lowTop, highTop), 0, plotHeight);
            rows.To = std::clamp(std::max(lowTop, highTop) + Out.Height, rows.From, plotHeight);
        }
        return rows;
    }

    // What placing the squares of one device column works from.
    struct TColumn {
        std::int32_t Left; // the squares' left edge, in plot pixels
        bool Tested;       // whether the squares are tested against the map
        TCoverageMap::TRows Rows;
        std::int32_t PlotHeight;
    };

    // The points of one run of a column, last first, a slice at a time, so that a column covered
    // early is left early; false once the column is covered.
    bool PlaceColumnRun(const TPointRunView& points, const TColumn& column, std::size_t& slice) {
        std::size_t last = points.Count;
        while (last > 0) {
            if (column.Tested && Coverage.IsColumnCovered(column.Rows.From, column.Rows.To)) return false;
            const std::size_t first = last - std::min(last, slice);
            const THiddenYs hidden = column.Tested ? HiddenYs(column.PlotHeight) : THiddenYs{};
            const std::size_t kept = Out.Squares.size();
            for (std::size_t to = last; to > first;) {
                const std::size_t from = to - std::min(to - first, SliceBatch);
                PlaceSlice(points, from, to, hidden, column.Left, column.Tested, column.PlotHeight);
                to = from;
            }
            slice = Out.Squares.size() == kept ? std::min(2 * slice, LongestSlice) : FirstSlice;
            last = first;
        }
        return true;
    }

    // The points [begin, end) whose squares start at left (plot pixels), last first.
    void PlaceColumn(std::size_t begin, std::size_t end, std::int32_t left, TCoverageMap::TRows rows,
                     std::int32_t plotHeight) {
        const std::int32_t x0 = std::max(left, 0);
        const std::int32_t x1 = std::min(left + Out.Width, PlotWidth());
        if (x0 >= x1) return; // beside the plot
        const TColumn column{left, x1 - x0 <= TCoverageMap::MaxSpan, rows, plotHeight};
        if (column.Tested) Coverage.SelectColumn(x0, x1, end - begin);
        std::size_t slice = FirstSlice;
        Points.ForEachRunBackward(begin, end, [&](const TPointRunView& points) {
            return PlaceColumnRun(points, column, slice);
        });
    }

    // Points in ascending X, a column at a time: the points whose squares start in one device
    // column are found by binary search; a point whose Y puts its square in rows the column has
    // covered already is dropped by comparing its Y, and once every row the series' squares can
    // reach is covered, the rest of the column's points are skipped unread.
    void PlaceByColumns(TPointRun run) {
        const double ratio = Layout.PixelRatio;
        const TAxisLayout& xAxis = Layout.BottomAxis;
        const std::int32_t plotHeight = PlotHeight();
        const TCoverageMap::TRows rows = ReachableRows(plotHeight);
        std::size_t end = run.Last;
        while (end > run.First) {
            const std::int32_t left = Left(Points.X(end - 1));
            const double start = left + Layout.PlotDevice.Left;
            const std::size_t begin = std::max(run.First, Points.PartitionPointX([&](double x) {
                return SquareStartValue(xAxis.PointPosition(x) * ratio, Out.Width) < start;
            }));
            PlaceColumn(begin, end, left, rows, plotHeight);
            end = std::min(begin, end - 1);
        }
    }
};

// The layout is kept between frames and its squares can be many (one per few pixels of the
// plot): the room that growing left spare is given back, at the cost of one copy on a frame
// that needs it. If that allocation fails the squares keep their room.
void KeepJustTheRoomNeeded(std::vector<TDeviceSquare>& squares) {
    if (squares.capacity() <= squares.size() + squares.size() / 64 + 16) return;
    try {
        std::vector<TDeviceSquare>(squares.begin(), squares.end()).swap(squares);
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

int SquareSide(int half, double ratio) {
    // Kept sane for any setting.
    return std::max(1, static_cast<int>(std::lround((2 * std::clamp(half, 0, 1000) + 1) * ratio)));
}

std::int32_t SquareStart(double centreDevice, int side) {
    // Far outside any plot for positions beyond the device's range, which a view set by hand
    // gives the points far from it.
    constexpr double Far = 1 << 30;
    double start = centreDevice - side / 2.0 + 0.5;
    start = start > -Far ? start : -Far;
    start = start < Far ? start : Far;
    // The floor, without the library call: truncated, less one below zero.
    const auto truncated = static_cast<std::int32_t>(start);
    return truncated - (static_cast<double>(truncated) > start ? 1 : 0);
}

// Only the squares that show are kept, however many points there are: walking the points
// backwards over a one-bit-per-pixel map of what is already covered, a square all of whose
// pixels inside the plot are covered by squares drawn after it is dropped. Squares are opaque,
// so the ones kept paint exactly the same image, and the layout holds at most about one square
// per pixel of the plot rather than one per point.
void LayoutSquares(const TChart& chart, TChartLayout& layout, TCoverageMap& coverage) {
    const double ratio = layout.PixelRatio;
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    layout.Series.resize(seriesList.size());
    const TDeviceRect& plot = layout.PlotDevice;
    coverage.Reset(plot.Right - plot.Left, plot.Bottom - plot.Top);
    for (std::size_t i = seriesList.size(); i-- > 0;) {
        const TChartSeries* series = seriesList[i];
        TSeriesSquares& out = layout.Series[i];
        out.Series = series;
        out.Squares.clear();
        const auto* points = dynamic_cast<const TPointSeries*>(series);
        if (points == nullptr || !points->Pointer.Visible) {
            out.Width = out.Height = 0;
            continue;
        }
        out.Width = SquareSide(points->Pointer.HorizSize, ratio);
        out.Height = SquareSide(points->Pointer.VertSize, ratio);
        TSquarePlacer placer{layout, series->Points(), layout.Colors.Rgb(series->SeriesColor), coverage, out};
        const TPointRun run = VisibleRun(series->Points(), layout.BottomAxis, ratio, out.Width, plot);
        if (series->Points().IsAscendingX()) {
            placer.PlaceByColumns(run);
        } else {
            placer.PlaceEach(run);
        }
        // Placed from the last drawn to the first: put in drawing order.
        std::reverse(out.Squares.begin(), out.Squares.end());
        KeepJustTheRoomNeeded(out.Squares);
    }
    coverage.Release();
}

} // namespace chart
