#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chart {

// Which device pixels of the plot the squares placed so far cover, a bit per pixel; the squares
// are placed from the last drawn to the first, so a square whose pixels are all covered already
// would not show. Squares are tested a column at a time (the span of pixels [x0, x1) that a
// square covers horizontally): points in X order put many squares in one column, and for such
// a column the map sums up which rows are covered across the column's whole width, a bit per
// row, so that testing each further square there costs a word or two.
class TCoverageMap {
public:
    // The widest square the map tests, in pixels; wider ones are to be drawn without a test.
    static constexpr std::int32_t MaxSpan = 7 * 64;

    // A map of width x height pixels, none covered.
    void Reset(std::int32_t width, std::int32_t height);
    // Gives the map's memory back; Reset makes it anew.
    void Release();

    // Makes [x0, x1) the column of the tests and covers that follow (0 <= x0 < x1 <= width,
    // x1 - x0 <= MaxSpan); expected is how many squares are likely to be tested there.
    void SelectColumn(std::int32_t x0, std::int32_t x1, std::size_t expected);
    // Whether every pixel of the column's rows [y0, y1) is covered (0 <= y0 < y1 <= height).
    bool IsCovered(std::int32_t y0, std::int32_t y1) {
        // Inline, the test of the many squares in a column whose rows are summed up already.
        if (hasColumnRows_ && y1 - y0 <= 64) {
            const std::uint64_t* words = columnRows_.data() + (y0 >> 6);
            const int shift = y0 & 63;
            const std::uint64_t rows = (words[0] >> shift) | (shift == 0 ? 0 : words[1] << (64 - shift));
            const int count = y1 - y0;
            const std::uint64_t mask = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
            return (rows & mask) == mask;
        }
        return IsCoveredAnyhow(y0, y1);
    }
    // The pixels of the column's rows [y0, y1) not yet covered, bounded: a rectangle in map pixels.
    struct TBounds {
        std::int32_t X0;
        std::int32_t Y0;
        std::int32_t X1;
        std::int32_t Y1;
    };
    // Covers the column's rows [y0, y1) and returns the bounds of the pixels that were not
    // covered before.
    TBounds Cover(std::int32_t y0, std::int32_t y1);
    // Whether the column's rows [y0, y1) are all covered, so that no square within them shows
    // any more. Known only once the column's rows are summed up: false before.
    bool IsColumnCovered(std::int32_t y0, std::int32_t y1) const;

    // The longest run of rows [From, To) covered across the column (empty if none, or if the
    // column's rows are not summed up).
    struct TRows {
        std::int32_t From = 0;
        std::int32_t To = 0;
    };
    TRows LongestCoveredRows() const;

private:
    // The bits [from, to) of a row, as (word, mask) pairs.
    struct TRowMasks {
        std::int32_t First = 0;
        std::int32_t Count = 0;
        std::uint64_t Masks[8] = {};
    };
    static TRowMasks RowMasks(std::int32_t from, std::int32_t to);
    bool IsCoveredAnyhow(std::int32_t y0, std::int32_t y1) const;
    // What a cover finds not covered before: the rows [Top, Bottom) with such pixels (empty,
    // Top >= Bottom, when none), and those pixels' bits of all rows together, word by word.
    struct TFreshPixels {
        std::uint64_t Bits[8];
        std::int32_t Top;
        std::int32_t Bottom;
    };
    // Cover's steps: covering the column's rows [y0, y1), in a column at most two words wide
    // and 64 rows high without a branch per row, in any other row by row and word by word; and
    // the bounds of what they found fresh.
    [[gnu::always_inline]] inline void CoverNarrow(std::int32_t y0, std::int32_t y1, TFreshPixels& fresh);
    [[gnu::always_inline]] inline void CoverAny(std::int32_t y0, std::int32_t y1, TFreshPixels& fresh);
    [[gnu::always_inline]] inline TBounds BoundsOf(const TFreshPixels& fresh) const;
    bool RowsCovered(std::int32_t y0, std::int32_t y1) const;
    void SumUpColumnRows();

    std::vector<std::uint64_t> bits_; // rowWords_ words a row, and one spare word at the end
    std::size_t rowWords_ = 0;
    std::int32_t height_ = 0;

    // The column at hand.
    std::int32_t columnX0_ = -1;
    std::int32_t columnX1_ = -1;
    TRowMasks columnMasks_;
    std::size_t testsInColumn_ = 0;
    bool hasColumnRows_ = false;
    std::vector<std::uint64_t> columnRows_; // a bit per row: covered across the column; a spare word
};

} // namespace chart
