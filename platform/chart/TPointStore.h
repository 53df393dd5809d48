#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TChartColors.h"

namespace chart {

// One stored point: 24 bytes. The label is an index into its series' table of distinct labels,
// so a label repeated on every point costs no string per point.
struct TStoredPoint {
    double X;
    double Y;
    TColor Color;
    std::uint32_t Label;
};

// Where a new point goes relative to the points already stored.
enum class TInsertOrder { Append, AscendingX, DescendingX };

// The points of one series in their order, held in chunks of at most ChunkCapacity points so that
// an insertion in the middle moves at most one chunk. Appending at the end (X ascending into an
// ascending series) is amortised constant time; any other insertion costs a binary search and a
// shift of one chunk.
class TPointStore {
public:
    static constexpr std::size_t ChunkCapacity = 512;

    // Stores the point after every point that does not come after it in the given order (stable
    // for equal X) and returns its index.
    std::size_t Insert(const TStoredPoint& point, TInsertOrder order);
    void Clear();

    std::size_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // The point at index (index < Count()); logarithmic in the number of chunks.
    const TStoredPoint& operator[](std::size_t index) const;

    // Calls visit(point) for every point, in order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& chunk : chunks_) {
            for (const auto& point : chunk) visit(point);
        }
    }

private:
    using Chunk = std::vector<TStoredPoint>;

    template <typename GoesBefore>
    std::size_t InsertOrdered(const TStoredPoint& point, GoesBefore goesBefore);
    std::size_t Append(const TStoredPoint& point);
    void InsertChunk(std::size_t at, std::size_t start);
    void SplitChunk(std::size_t chunk);

    std::vector<Chunk> chunks_;
    std::vector<std::size_t> starts_; // index of each chunk's first point
    std::size_t count_ = 0;
};

} // namespace chart
