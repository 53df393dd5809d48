#include "TPointStore.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace chart {

std::size_t TPointStore::Insert(const TStoredPoint& point, TInsertOrder order) {
    switch (order) {
    case TInsertOrder::AscendingX:
        return InsertOrdered(point, std::less<double>());
    case TInsertOrder::DescendingX:
        return InsertOrdered(point, std::greater<double>());
    case TInsertOrder::Append:
        break;
    }
    return Append(point);
}

std::size_t TPointStore::Append(const TStoredPoint& point) {
    if (chunks_.empty() || chunks_.back().size() == ChunkCapacity) {
        // Full chunks stay full: a series filled in order uses all of its chunks.
        Chunk chunk;
        chunk.reserve(16);
        chunk.push_back(point);
        starts_.reserve(starts_.size() + 1);
        chunks_.push_back(std::move(chunk));
        starts_.push_back(count_);
    } else {
        chunks_.back().push_back(point);
    }
    return count_++;
}

template <typename GoesBefore>
std::size_t TPointStore::InsertOrdered(const TStoredPoint& point, GoesBefore goesBefore) {
    // The new point goes before the first stored point that it goes before, so after all the
    // others, equal X included.
    auto isAfterNew = [&](const TStoredPoint& stored) { return goesBefore(point.X, stored.X); };
    if (count_ == 0 || !isAfterNew(chunks_.back().back())) return Append(point);

    // The first chunk whose last point comes after the new one holds the place.
    auto chunkIt = std::partition_point(chunks_.begin(), chunks_.end(),
                                        [&](const Chunk& chunk) { return !isAfterNew(chunk.back()); });
    std::size_t chunk = static_cast<std::size_t>(chunkIt - chunks_.begin());
    if (chunks_[chunk].size() == ChunkCapacity) {
        SplitChunk(chunk);
        if (!isAfterNew(chunks_[chunk].back())) ++chunk;
    }
    Chunk& target = chunks_[chunk];
    auto placeIt = std::partition_point(target.begin(), target.end(),
                                        [&](const TStoredPoint& stored) { return !isAfterNew(stored); });
    const std::size_t place = static_cast<std::size_t>(placeIt - target.begin());
    target.insert(placeIt, point);
    for (std::size_t i = chunk + 1; i < starts_.size(); ++i) ++starts_[i];
    ++count_;
    return starts_[chunk] + place;
}

void TPointStore::SplitChunk(std::size_t chunk) {
    // Allocate everything first, so that a failed allocation leaves the store as it was.
    starts_.reserve(starts_.size() + 1);
    chunks_.reserve(chunks_.size() + 1);
    Chunk upper;
    upper.reserve(ChunkCapacity);
    Chunk& lower = chunks_[chunk];
    const std::size_t half = lower.size() / 2;
    upper.assign(lower.begin() + static_cast<std::ptrdiff_t>(half), lower.end());
    lower.resize(half);
    const std::size_t upperStart = starts_[chunk] + half;
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, upperStart);
}

void TPointStore::Clear() {
    chunks_.clear();
    starts_.clear();
    count_ = 0;
}

const TStoredPoint& TPointStore::operator[](std::size_t index) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), index);
    const std::size_t chunk = static_cast<std::size_t>(std::prev(it) - starts_.begin());
    return chunks_[chunk][index - starts_[chunk]];
}

} // namespace chart
