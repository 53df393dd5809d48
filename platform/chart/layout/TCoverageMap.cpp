#include "TCoverageMap.h"

#include <algorithm>
#include <bit>

namespace chart {
namespace {

// The bits [from, to) of one 64-bit word, 0 <= from < to <= 64.
std::uint64_t WordMask(std::int32_t from, std::int32_t to) {
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

// Tests in one column after which its rows are worth summing up: that reads every row of the
// column once, a test reads the square's rows.
constexpr std::size_t TestsBeforeColumnRows = 16;

// Calls visit(word, mask) for the words and masks of the bits [from, to) of a bit row.
template <typename Visit>
void ForEachWord(std::int32_t from, std::int32_t to, Visit&& visit) {
    for (std::int32_t word = from / 64; word * 64 < to; ++word) {
        const std::int32_t low = std::max(from, word * 64) - word * 64;
        const std::int32_t high = std::min(to, word * 64 + 64) - word * 64;
        visit(static_cast<std::size_t>(word), WordMask(low, high));
    }
}

} // namespace

void TCoverageMap::Reset(std::int32_t width, std::int32_t height) {
    rowWords_ = static_cast<std::size_t>((std::max(width, 0) + 63) / 64);
    height_ = std::max(height, 0);
    bits_.assign(rowWords_ * static_cast<std::size_t>(height_) + 1, 0);
    columnRows_.assign(static_cast<std::size_t>(height_ + 63) / 64 + 1, 0);
    columnX0_ = columnX1_ = -1;
    testsInColumn_ = 0;
    hasColumnRows_ = false;
}

void TCoverageMap::Release() {
    std::vector<std::uint64_t>().swap(bits_);
    std::vector<std::uint64_t>().swap(columnRows_);
    rowWords_ = 0;
    height_ = 0;
    columnX0_ = columnX1_ = -1;
    testsInColumn_ = 0;
    hasColumnRows_ = false;
}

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

void TCoverageMap::SelectColumn(std::int32_t x0, std::int32_t x1, std::size_t expected) {
    if (x0 != columnX0_ || x1 != columnX1_) {
        columnX0_ = x0;
        columnX1_ = x1;
        columnMasks_ = RowMasks(x0, x1);
        testsInColumn_ = 0;
        hasColumnRows_ = false;
    }
    testsInColumn_ += expected;
    if (!hasColumnRows_ && testsInColumn_ >= TestsBeforeColumnRows) SumUpColumnRows();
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

void TCoverageMap::SumUpColumnRows() {
    std::fill(columnRows_.begin(), columnRows_.end(), 0);
    const TRowMasks& masks = columnMasks_;
    const std::uint64_t* first = bits_.data() + static_cast<std::size_t>(masks.First);
    if (masks.Count <= 2) {
        // As in RowsCovered, two words a row whatever the column, the second maybe the spare.
        const std::uint64_t m0 = masks.Masks[0];
        const std::uint64_t m1 = masks.Count == 2 ? masks.Masks[1] : 0;
        // A word of rows at a time, kept in a register.
        for (std::int32_t word = 0; word * 64 < height_; ++word) {
            std::uint64_t rows = 0;
            const std::int32_t end = std::min(height_, word * 64 + 64);
            for (std::int32_t y = word * 64; y < end; ++y) {
                const std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords_;
                const bool covered = ((~row[0] & m0) | (~row[1] & m1)) == 0;
                rows |= std::uint64_t{covered} << (y % 64);
            }
            columnRows_[static_cast<std::size_t>(word)] = rows;
        }
    } else {
        for (std::int32_t y = 0; y < height_; ++y) {
            if (RowsCovered(y, y + 1)) columnRows_[static_cast<std::size_t>(y / 64)] |= std::uint64_t{1} << (y % 64);
        }
    }
    hasColumnRows_ = true;
}

bool TCoverageMap::IsCoveredAnyhow(std::int32_t y0, std::int32_t y1) const {
    if (!hasColumnRows_) return RowsCovered(y0, y1);
    bool covered = true;
    ForEachWord(y0, y1, [&](std::size_t word, std::uint64_t mask) {
        covered = covered && (columnRows_[word] & mask) == mask;
    });
    return covered;
}

TCoverageMap::TRows TCoverageMap::LongestCoveredRows() const {
    TRows longest;
    if (!hasColumnRows_) return longest;
    // Runs of set bits, a word at a time.
    std::int32_t y = 0;
    while (y < height_) {
        const std::uint64_t word = columnRows_[static_cast<std::size_t>(y / 64)] >> (y % 64);
        const std::int32_t left = 64 - y % 64;
        if (word == 0) {
            y += left;
            continue;
        }
        const std::int32_t zeros = std::countr_zero(word);
        if (zeros > 0) {
            y += zeros;
            continue;
        }
        // A run starts at y: extend it over whole words.
        const std::int32_t from = y;
        const std::int32_t ones = std::countr_one(word);
        y += ones;
        if (ones == left) {
            while (y < height_) {
                const std::int32_t more = std::countr_one(columnRows_[static_cast<std::size_t>(y / 64)]);
                y += more;
                if (more < 64) break;
            }
        }
        y = std::min(y, height_);
        if (y - from > longest.To - longest.From) longest = {from, y};
    }
    return longest;
}

bool TCoverageMap::IsColumnCovered(std::int32_t y0, std::int32_t y1) const {
    return hasColumnRows_ && (y0 >= y1 || IsCoveredAnyhow(y0, y1));
}

void TCoverageMap::CoverNarrow(std::int32_t y0, std::int32_t y1, TFreshPixels& fresh) {
    const TRowMasks& masks = columnMasks_;
    std::uint64_t* first = bits_.data() + static_cast<std::size_t>(masks.First);
    // As in RowsCovered, two words a row whatever the column, the second maybe the spare.
    const std::uint64_t m0 = masks.Masks[0];
    const std::uint64_t m1 = masks.Count == 2 ? masks.Masks[1] : 0;
    // Kept in registers: the map's words are of the same type as the row length.
    const std::size_t rowWords = rowWords_;
    std::uint64_t fresh0 = 0;
    std::uint64_t fresh1 = 0;
    std::uint64_t freshRows = 0; // bit y - y0 for row y
    for (std::int32_t y = y0; y < y1; ++y) {
        std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
        const std::uint64_t bits0 = m0 & ~row[0];
        const std::uint64_t bits1 = m1 & ~row[1];
        fresh0 |= bits0;
        fresh1 |= bits1;
        row[0] |= m0;
        row[1] |= m1;
        freshRows |= std::uint64_t{(bits0 | bits1) != 0} << (y - y0);
    }
    fresh.Bits[0] = fresh0;
    fresh.Bits[1] = fresh1;
    if (freshRows != 0) {
        fresh.Top = y0 + std::countr_zero(freshRows);
        fresh.Bottom = y0 + 64 - std::countl_zero(freshRows);
    }
}

void TCoverageMap::CoverAny(std::int32_t y0, std::int32_t y1, TFreshPixels& fresh) {
    const TRowMasks& masks = columnMasks_;
    std::uint64_t* first = bits_.data() + static_cast<std::size_t>(masks.First);
    const std::size_t rowWords = rowWords_;
    for (std::int32_t y = y0; y < y1; ++y) {
        std::uint64_t* row = first + static_cast<std::size_t>(y) * rowWords;
        std::uint64_t any = 0;
        for (std::int32_t i = 0; i < masks.Count; ++i) {
            const std::uint64_t bits = masks.Masks[i] & ~row[i];
            fresh.Bits[i] |= bits;
            any |= bits;
            row[i] |= masks.Masks[i];
        }
        if (any != 0) {
            fresh.Top = std::min(fresh.Top, y);
            fresh.Bottom = y + 1;
        }
    }
}

TCoverageMap::TBounds TCoverageMap::BoundsOf(const TFreshPixels& fresh) const {
    const TRowMasks& masks = columnMasks_;
    std::int32_t low = 0;
    while (low < masks.Count && fresh.Bits[low] == 0) ++low;
    std::int32_t high = masks.Count - 1;
    while (high >= 0 && fresh.Bits[high] == 0) --high;
    if (low > high) return {0, 0, 0, 0};
    return {(masks.First + low) * 64 + std::countr_zero(fresh.Bits[low]), fresh.Top,
            (masks.First + high) * 64 + 64 - std::countl_zero(fresh.Bits[high]), fresh.Bottom};
}

TCoverageMap::TBounds TCoverageMap::Cover(std::int32_t y0, std::int32_t y1) {
    TFreshPixels fresh{{}, y1, y0};
    // Most squares are at most two words wide and 64 rows high.
    if (columnMasks_.Count <= 2 && y1 - y0 <= 64) {
        CoverNarrow(y0, y1, fresh);
    } else {
        CoverAny(y0, y1, fresh);
    }
    // The column's rows [y0, y1) are now covered across its width.
    if (hasColumnRows_) ForEachWord(y0, y1, [&](std::size_t word, std::uint64_t mask) { columnRows_[word] |= mask; });
    return BoundsOf(fresh);
}

} // namespace chart
