#pragma once

#include <cstdint>
#include <vector>

namespace chart {

// Which device pixels of the plot the squares placed so far cover, a bit per pixel; the squares
// are placed from the last drawn to the first, so a square whose pixels are all covered already
// would not show. Points in X order put many squares of one width in one device column: for
// such a column the map also keeps which rows are covered across the column's whole width, a
// bit per row, so that testing each further square there costs a word or two.
class TCoverageMap {
public:
    // The widest square the map tests, in pixels; wider ones are to be drawn without a test.
    static constexpr std::int32_t MaxSpan = 7 * 64;

    // A map of width x height pixels, none covered.
    void Reset(std::int32_t width, std::int32_t height);
    // Whether every pixel of [x0, x1) x [y0, y1) is covered; 0 <= x0 < x1 <= width,
    // x1 - x0 <= MaxSpan, 0 <= y0 < y1 <= height.
    bool IsCovered(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);
    // Covers those pixels; the same bounds.
    void Cover(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);

private:
    // The bits [from, to) of a row, as (word, mask) pairs.
    struct TRowMasks {
        std::int32_t First = 0;
        std::int32_t Count = 0;
        std::uint64_t Masks[8] = {};
    };
    static TRowMasks RowMasks(std::int32_t from, std::int32_t to);
    // Makes [x0, x1) the column whose masks are at hand, and counts the tests in a row there.
    void SelectColumn(std::int32_t x0, std::int32_t x1);
    bool RowsCovered(std::int32_t y0, std::int32_t y1) const;
    void BuildColumnRows();
    bool ColumnRowsCovered(std::int32_t y0, std::int32_t y1) const;

    std::vector<std::uint64_t> bits_; // rowWords_ words a row, and one spare word at the end
    std::size_t rowWords_ = 0;
    std::int32_t height_ = 0;

    // The column at hand.
    std::int32_t columnX0_ = -1;
    std::int32_t columnX1_ = -1;
    TRowMasks columnMasks_;
    int testsInColumn_ = 0;
    bool hasColumnRows_ = false;
    std::vector<std::uint64_t> columnRows_; // a bit per row: covered across the column
};

} // namespace chart
