#include "TPointStore.h"

#include <algorithm>
#include <functional>

namespace chart {

std::size_t TPointStore::InsertAnywhere(const TStoredPoint& point, TInsertOrder order) {
    const std::uint32_t look = looks_.Intern({point.Color, point.Label});
    switch (order) {
    case TInsertOrder::AscendingX:
        return InsertOrdered(point.X, point.Y, look, std::less<double>());
    case TInsertOrder::DescendingX:
        return InsertOrdered(point.X, point.Y, look, std::greater<double>());
    case TInsertOrder::Append:
        break;
    }
    return Append(point.X, point.Y, look);
}

namespace {

// Room for one more element, growing geometrically by a quarter: the per-chunk arrays are a
// small share of a store, and a quarter keeps their spare room small too.
template <typename T>
void ReserveOneMore(std::vector<T>& items) {
    if (items.size() == items.capacity()) items.reserve(std::max<std::size_t>(16, items.size() + items.size() / 4));
}

// The partition point of holds over xs[0, n) (true for a prefix), searched outwards from
// guess (< n) in steps that double, then by bisection between the last two steps.
template <typename Test>
std::size_t GallopingPartitionPoint(const double* xs, std::size_t n, std::size_t guess, Test holds) {
    // The lines about the guess are asked for at once.
    const std::size_t from = guess >= 24 ? guess - 24 : 0;
    for (std::size_t i = from; i < std::min(n, guess + 32); i += 8) __builtin_prefetch(xs + i);
    std::size_t low;
    std::size_t high;
    if (holds(xs[guess])) {
        low = guess + 1;
        std::size_t step = 1;
        while (low + step <= n && holds(xs[low + step - 1])) {
            low += step;
            step *= 2;
        }
        high = std::min(n, low + step - 1);
    } else {
        high = guess;
        std::size_t step = 1;
        while (step <= high && !holds(xs[high - step])) {
            high -= step;
            step *= 2;
        }
        low = step <= high ? high - step + 1 : 0;
    }
    return static_cast<std::size_t>(std::partition_point(xs + low, xs + high, holds) - xs);
}

} // namespace

void TPointStore::ReserveChunk() {
    // Everything a new chunk needs is allocated first, so that a failed allocation leaves the
    // store as it was.
    ReserveOneMore(chunks_);
    ReserveOneMore(lastXs_);
    counts_.Reserve(chunks_.capacity());
}

void TPointStore::RecountChunks() {
    counts_.Rebuild(chunks_.size() - 1, [&](std::size_t chunk) { return chunks_[chunk].Count(); });
}

std::size_t TPointStore::Append(double x, double y, std::uint32_t look) {
    // NaN fails the comparison: a store holding one is not searched by X.
    ascendingX_ = ascendingX_ && (count_ == 0 ? x == x : x >= lastXs_.back());
    if (chunks_.empty() || chunks_.back().IsFull()) {
        // Full chunks stay full: a series filled in order uses all of its chunks' room. The
        // first chunk starts small, so that a series of a few points holds little.
        ReserveChunk();
        TPointChunk chunk(chunks_.empty() ? FirstChunkCapacity : TPointChunk::MaxCapacity, false, look);
        if (!chunks_.empty()) counts_.Append(chunks_.back().Count());
        chunks_.push_back(std::move(chunk));
        lastXs_.push_back(x);
    }
    TPointChunk& last = chunks_.back();
    if (!last.TryAppend(x, y, look)) {
        if (!last.HasRoom()) GrowLoneChunk(false);
        last.Insert(last.Count(), x, y, look);
    }
    lastXs_.back() = x;
    return count_++;
}

void TPointStore::GrowLoneChunk(bool roomInFront) {
    // The first chunk, while it is the only one, doubles its room (on the side the points come
    // from) rather than growing a step at a time: it is being filled, not filled out of order.
    if (chunks_.size() != 1 || chunks_[0].Capacity() >= TPointChunk::MaxCapacity) return;
    chunks_[0].Grow(std::min(TPointChunk::MaxCapacity, 2 * chunks_[0].Capacity()), roomInFront);
}

bool TPointStore::FitsBetweenNeighbours(std::size_t chunk, std::size_t place) const {
    const TPointChunk& c = chunks_[chunk];
    const double x = c.Xs()[place];
    if (place > 0 ? !(c.Xs()[place - 1] <= x) : chunk > 0 && !(lastXs_[chunk - 1] <= x)) return false;
    if (place + 1 < c.Count()) return x <= c.Xs()[place + 1];
    return chunk + 1 == chunks_.size() || x <= chunks_[chunk + 1].Xs()[0];
}

template <typename GoesBefore>
std::size_t TPointStore::InsertOrdered(double x, double y, std::uint32_t look, GoesBefore goesBefore) {
    // The new point goes before the first stored point that it goes before, so after all the
    // others, equal X included.
    auto notAfterNew = [&](double stored) { return !goesBefore(x, stored); };
    if (count_ == 0 || notAfterNew(lastXs_.back())) return Append(x, y, look);

    // The first chunk whose last point comes after the new one holds the place; the first
    // chunk is tried first: X descending into an ascending series goes there every time. Both
    // searches start where the X would lie if the X were spread evenly (between the first and
    // the last chunk's last X, then between the last X of the chunk before and the chunk's own)
    // and widen from there: points in random order then cost a few steps over the chunks, and
    // a few cache lines near the place in a chunk that is most likely out of the cache, rather
    // than a miss per step of a binary search.
    auto evenGuess = [x](double low, double high, std::size_t n) {
        const double fraction = (x - low) / (high - low);
        return fraction >= 0 && fraction <= 1 ? std::min(n - 1, static_cast<std::size_t>(fraction * n)) : n / 2;
    };
    std::size_t chunk = 0;
    if (notAfterNew(lastXs_[0])) {
        const std::size_t chunks = lastXs_.size();
        chunk = GallopingPartitionPoint(lastXs_.data(), chunks, evenGuess(lastXs_[0], lastXs_.back(), chunks),
                                        notAfterNew);
    }
    const double* xs = chunks_[chunk].Xs();
    const std::size_t n = chunks_[chunk].Count();
    const std::size_t guess = chunk > 0 ? evenGuess(lastXs_[chunk - 1], lastXs_[chunk], n) : n / 2;
    auto place = GallopingPartitionPoint(xs, n, guess, notAfterNew);
    bool recount = false;
    if (place == 0 && chunk > 0 && !chunks_[chunk - 1].IsFull()) {
        // Just after the chunk before: that one takes it.
        --chunk;
        place = chunks_[chunk].Count();
    } else if (chunks_[chunk].IsFull()) {
        // A neighbour with room takes a share of the full chunk's points, so that chunks filled
        // in random order stay well filled: fewer chunks, less bookkeeping per point.
        constexpr std::uint32_t Roomy = TPointChunk::MaxCapacity / 8;
        auto roomy = [&](std::size_t c) { return chunks_[c].Count() + Roomy <= TPointChunk::MaxCapacity; };
        if (chunk + 1 < chunks_.size() && roomy(chunk + 1)) {
            TPointChunk::Rebalance(chunks_[chunk], chunks_[chunk + 1]);
        } else if (chunk > 0 && roomy(chunk - 1)) {
            place += chunks_[chunk - 1].Count();
            --chunk;
            TPointChunk::Rebalance(chunks_[chunk], chunks_[chunk + 1]);
        } else {
            ReserveChunk();
            if (place == 0 && chunk == 0) {
                // In front of all points (X descending into an ascending series): a new chunk
                // there, filled from its back, so that full chunks stay full as they do when
                // appending.
                chunks_.insert(chunks_.begin(), TPointChunk(TPointChunk::MaxCapacity, true, look));
                lastXs_.insert(lastXs_.begin(), x);
            } else {
                TPointChunk upper = chunks_[chunk].SplitOff(static_cast<std::uint32_t>(chunks_[chunk].Count() / 2));
                chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
                lastXs_.insert(lastXs_.begin() + static_cast<std::ptrdiff_t>(chunk), chunks_[chunk].LastX());
            }
        }
        if (chunks_[chunk].Count() > 0) lastXs_[chunk] = chunks_[chunk].LastX();
        if (place > chunks_[chunk].Count()) {
            place -= chunks_[chunk].Count();
            ++chunk;
        }
        recount = true;
    }
    // Counted before the insertion, which cannot fail in a chunk just made: it has room.
    if (recount) RecountChunks();
    TPointChunk& target = chunks_[chunk];
    if (chunks_.size() == 1 && !target.HasRoom()) [[unlikely]] GrowLoneChunk(2 * place < target.Count());
    target.Insert(static_cast<std::uint32_t>(place), x, y, look);
    lastXs_[chunk] = target.LastX();
    ++count_;
    if (chunk + 1 < chunks_.size()) counts_.Add(chunk, 1);
    ascendingX_ = ascendingX_ && FitsBetweenNeighbours(chunk, place);
    return FirstIndex(chunk) + place;
}

void TPointStore::Clear() {
    chunks_.clear();
    lastXs_.clear();
    counts_.Clear();
    looks_.Clear();
    count_ = 0;
    ascendingX_ = true;
}

} // namespace chart
