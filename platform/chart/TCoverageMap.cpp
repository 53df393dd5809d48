/*
 * Keeps one bit per pixel in rows of 64-bit words and tells whether a rectangle is already filled.
 * IsCovered and Cover both go through SelectColumn, which keeps the word masks of the latest [x0,
 * x1) for reuse. Once enough calls in a row have used one column, IsCovered sums its rows up into
 * one bit each and answers from those, and Cover then updates both forms. Reset has to size the
 * map before either is called.
 */
#include "TCoverageMap.h"

#include <algorithm>

namespace chart {
namespace {

// The bits [from, to) of one 64-bit word, 0 <= from < to <= 64.
std::uint64_t WordMask(std::int32_t from, std::int32_t to) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. For from 3 and to 6
    // this is 63, and clearing the low three bits leaves 56, bits 3 to 5.
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

// Tests in one column after which its rows are worth summing up: building them reads every row
// once, a test reads the square's rows.
constexpr int TestsBeforeColumnRows = 16;

} // namespace

void TCoverageMap::Reset(std::int32_t width, std::int32_t height) {
    // Rounds up to whole words: a width of 130 takes 3 words a row.
    rowWords_ = static_cast<std::size_t>((std::max(width, 0) + 63) / 64);
    height_ = std::max(height, 0);
    bits_.assign(rowWords_ * static_cast<std::size_t>(height_) + 1, 0);
    columnRows_.assign(static_cast<std::size_t>(height_ + 63) / 64, 0);
    // No valid x0 is negative, so the next call cannot match this column and computes its masks
    // afresh.
    columnX0_ = columnX1_ = -1;
    testsInColumn_ = 0;
    hasColumnRows_ = false;
}

// Cuts the range at word boundaries: [60, 130) gives First 0 and three masks, for bits 60 to 63,
// all 64 bits, and bits 0 to 1. A span of MaxSpan that starts inside a word touches 8 words, which
// just fills Masks.
TCoverageMap::TRowMasks TCoverageMap::RowMasks(std::int32_t from, std::int32_t to) {
    TRowMasks row;
    row.First = from / 64;
    for (std::int32_t bit = from; bit < to;) {
        const std::int32_t end = std::min(to, (bit / 64 + 1) * 64);
        row.Masks[row.Count++] = WordMask(bit % 64, end - (bit / 64) * 64);
        bit = end;
    }
    return row;
}

void TCoverageMap::SelectColumn(std::int32_t x0, std::int32_t x1) {
    if (x0 == columnX0_ && x1 == columnX1_) {
        // Calls from Cover count here as well as those from IsCovered.
        ++testsInColumn_;
        return;
    }
    columnX0_ = x0;
    columnX1_ = x1;
    columnMasks_ = RowMasks(x0, x1);
    testsInColumn_ = 1;
    // The row summary describes the previous column only, so it must not outlive the change.
    hasColumnRows_ = false;
}

bool TCoverageMap::RowsCovered(std::int32_t y0, std::int32_t y1) const {
    const TRowMasks& masks = columnMasks_;
    const std::uint64_t* first = bits_.data() + static_cast<std::size_t>(masks.First);
    if (masks.Count <= 2) {
        // Most squares are hidden and need every row looked at: no branch per row. The second
        // word may be the one past the row (mask 0), hence the spare word.
        const std::uint64_t m0 = masks.Masks[0];
        const std::uint64_t m1 = masks.Count == 2 ? masks.Masks[1] : 0;
        std::uint64_t missing = 0;
        for (std::int32_t y = y0; y < y1; ++y) {
            const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords_;
            // Collects the wanted bits that are still clear; a single one in any row leaves
            // missing non-zero.
            missing |= (~row[0] & m0) | (~row[1] & m1);
        }
        return missing == 0;
    }
    for (std::int32_t y = y0; y < y1; ++y) {
        const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords_;
        for (std::int32_t i = 0; i < masks.Count; ++i) {
            if ((row[i] & masks.Masks[i]) != masks.Masks[i]) return false;
        }
    }
    return true;
}

// Reads the masks of the selected column, so SelectColumn must have run for it first.
void TCoverageMap::BuildColumnRows() {
    std::fill(columnRows_.begin(), columnRows_.end(), 0);
    for (std::int32_t y = 0; y < height_; ++y) {
        if (RowsCovered(y, y + 1)) columnRows_[static_cast<std::size_t>(y / 64)] |= std::uint64_t{1} << (y % 64);
    }
    hasColumnRows_ = true;
}

bool TCoverageMap::ColumnRowsCovered(std::int32_t y0, std::int32_t y1) const {
    // Goes through the summary a word at a time: rows [60, 70) check bits 60 to 63 of word 0, then
    // bits 0 to 5 of word 1.
    for (std::int32_t word = y0 / 64; word * 64 < y1; ++word) {
        const std::int32_t from = std::max(y0, word * 64) - word * 64;
        const std::int32_t to = std::min(y1, word * 64 + 64) - word * 64;
        const std::uint64_t mask = WordMask(from, to);
        if ((columnRows_[static_cast<std::size_t>(word)] & mask) != mask) return false;
    }
    return true;
}

bool TCoverageMap::IsCovered(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    SelectColumn(x0, x1);
    if (!hasColumnRows_ && testsInColumn_ >= TestsBeforeColumnRows) BuildColumnRows();
    return hasColumnRows_ ? ColumnRowsCovered(y0, y1) : RowsCovered(y0, y1);
}

void TCoverageMap::Cover(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    SelectColumn(x0, x1);
    const TRowMasks& masks = columnMasks_;
    std::uint64_t* first = bits_.data() + static_cast<std::size_t>(masks.First);
    for (std::int32_t y = y0; y < y1; ++y) {
        std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords_;
        for (std::int32_t i = 0; i < masks.Count; ++i) row[i] |= masks.Masks[i];
    }
    // Without a summary the pixel bits are enough, since BuildColumnRows derives the rows from
    // them later.
    if (!hasColumnRows_) return;
    // The column's rows [y0, y1) are now covered across its width.
    for (std::int32_t word = y0 / 64; word * 64 < y1; ++word) {
        const std::int32_t from = std::max(y0, word * 64) - word * 64;
        const std::int32_t to = std::min(y1, word * 64 + 64) - word * 64;
        columnRows_[static_cast<std::size_t>(word)] |= WordMask(from, to);
    }
}

} // namespace chart
