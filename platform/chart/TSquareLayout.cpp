#include <algorithm>
#include <cmath>

#include "TChartColors.h"
#include "TChartLayoutStages.h"
#include "TPointSeries.h"

namespace chart {
namespace {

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

// Whether rows [y0, y1) of the coverage map (rowWords words a row, first pointing at the
// masks' first word in row 0) have every bit of the masks set.
bool Covered(const std::uint64_t* first, std::size_t rowWords, const TRowMasks& masks, std::int32_t y0,
             std::int32_t y1) {
    if (masks.Count <= 2) {
        // Most squares are hidden and need every row looked at: no branch per row. The second
        // word may be the one past the row (mask 0), hence the padding word.
        const std::uint64_t m0 = masks.Masks[0];
        const std::uint64_t m1 = masks.Count == 2 ? masks.Masks[1] : 0;
        std::uint64_t missing = 0;
        for (std::int32_t y = y0; y < y1; ++y) {
            const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
            missing |= (~row[0] & m0) | (~row[1] & m1);
        }
        return missing == 0;
    }
    bool hidden = true;
    for (std::int32_t y = y0; y < y1 && hidden; ++y) {
        const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
        for (std::int32_t i = 0; i < masks.Count; ++i) hidden = hidden && (row[i] & masks.Masks[i]) == masks.Masks[i];
    }
    return hidden;
}

// Sets the bits of the masks in rows [y0, y1) of the coverage map.
void Cover(std::uint64_t* first, std::size_t rowWords, const TRowMasks& masks, std::int32_t y0, std::int32_t y1) {
    for (std::int32_t y = y0; y < y1; ++y) {
        std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
        for (std::int32_t i = 0; i < masks.Count; ++i) row[i] |= masks.Masks[i];
    }
}

} // namespace

int SquareSide(int half, double ratio) {
    // Kept sane for any setting.
    return std::max(1, static_cast<int>(std::lround((2 * std::clamp(half, 0, 1000) + 1) * ratio)));
}

std::int32_t SquareStart(double centreDevice, int side) {
    // Points far outside a zoomed view map anywhere up to infinity; their squares stay far
    // outside the plot (and are culled) without leaving the 32-bit range.
    constexpr double far = 1e9;
    return static_cast<std::int32_t>(std::floor(std::clamp(centreDevice, -far, far) - side / 2.0 + 0.5));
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
        const int width = SquareSide(points->Pointer.HorizSize, ratio);
        const int height = SquareSide(points->Pointer.VertSize, ratio);
        out.Width = width;
        out.Height = height;
        out.Squares.reserve(series->Count());
        const TAxisLayout& xAxis = layout.BottomAxis;
        const TAxisLayout& yAxis = layout.LeftAxis;
        const TColor seriesColor = RgbOf(series->SeriesColor);
        series->Points().ForEach([&](const TStoredPoint& point) {
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return;
            const TColor color = point.Color == clTeeColor ? seriesColor : RgbOf(point.Color);
            out.Squares.push_back({SquareStart(xAxis.PointPosition(point.X) * ratio, width),
                                   SquareStart(yAxis.PointPosition(point.Y) * ratio, height), color});
        });
    }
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
            if (Covered(first, rowWords, masks, y0, y1)) continue;
            Cover(first, rowWords, masks, y0, y1);
            squares[--write] = square;
        }
        squares.erase(squares.begin(), squares.begin() + static_cast<std::ptrdiff_t>(write));
    }
}

} // namespace chart
