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
    auto placeIn = [&](const Chunk& c) {
        return static_cast<std::size_t>(
            std::partition_point(c.begin(), c.end(), [&](const TStoredPoint& stored) { return !isAfterNew(stored); }) -
            c.begin());
    };
    std::size_t place = placeIn(chunks_[chunk]);
    if (chunks_[chunk].size() == ChunkCapacity) {
        if (place == 0) {
            // In front of a full chunk (X descending into an ascending series): start a new
            // chunk there, so that full chunks stay full as they do when appending.
            InsertChunk(chunk, starts_[chunk]);
        } else {
            SplitChunk(chunk);
            if (place >= chunks_[chunk].size()) {
                place -= chunks_[chunk].size();
                ++chunk;
            }
        }
    }
    Chunk& target = chunks_[chunk];
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(place), point);
    for (std::size_t i = chunk + 1; i < starts_.size(); ++i) ++starts_[i];
    ++count_;
    return starts_[chunk] + place;
}

void TPointStore::InsertChunk(std::size_t at, std::size_t start) {
    // Allocate everything first, so that a failed allocation leaves the store as it was.
    starts_.reserve(starts_.size() + 1);
    chunks_.reserve(chunks_.size() + 1);
    Chunk chunk;
    chunk.reserve(16);
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(at), std::move(chunk));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(at), start);
}

void TPointStore::SplitChunk(std::size_t chunk) {
    // Allocate everything first, so that a failed allocation leaves the store as it was.
    starts_.reserve(starts_.size() + 1);
    chunks_.reserve(chunks_.size() + 1);
    Chunk& lower = chunks_[chunk];
    const std::size_t half = lower.size() / 2;
    Chunk upper(lower.begin() + static_cast<std::ptrdiff_t>(half), lower.end());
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
