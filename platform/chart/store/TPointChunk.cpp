/*
 * Keeps a chunk's points as parallel arrays in one raw block, reached through a begin offset and a
 * count. An insertion shifts points within the block when there is room, and otherwise goes
 * through a reallocation that copies them around a gap. Splitting and rebalancing build new chunks
 * from ranges of old ones and move them into place only once all are built, so a failed allocation
 * leaves the points untouched.
 */
#include "TPointChunk.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace chart {
namespace {

// The room a chunk grows by when full: a few points, so that little room stays unused (a
// point's 16 bytes are nearly all a chunk holds), up to the limit.
constexpr std::uint32_t GrowthStep = 8;

// A capacity of 16 becomes 24, but 1530 becomes only 1536; at the limit it no longer grows, so
// Insert needs a chunk that is not full.
std::uint32_t GrownCapacity(std::uint32_t capacity) {
    return std::min(TPointChunk::MaxCapacity, capacity + GrowthStep);
}

template <typename T>
void MoveRange(T* data, std::uint32_t from, std::uint32_t count, std::uint32_t to) {
    if (count > 0) std::memmove(data + to, data + from, count * sizeof(T));
}

} // namespace

// The block is left uninitialised. X comes first, then Y, then any looks: 8 points take 128 bytes,
// or 160 with looks. Putting the doubles first keeps every array aligned.
std::unique_ptr<std::byte[]> TPointChunk::Allocate(std::uint32_t capacity, bool mixed) {
    return std::make_unique_for_overwrite<std::byte[]>(std::size_t{capacity} * PointBytes(mixed));
}

TPointChunk::TPointChunk(std::uint32_t capacity, bool atFront, std::uint32_t look)
    : block_(Allocate(capacity, false)), capacity_(static_cast<std::uint16_t>(capacity)),
      begin_(static_cast<std::uint16_t>(atFront ? capacity : 0)), look_(look) {}

void TPointChunk::Reallocate(std::uint32_t capacity, bool roomInFront, bool mixed, std::uint32_t gap) {
    // Allocating comes before any member changes, as it is the step that can throw. The old arrays
    // are found through the old capacity_ and begin_, so those are replaced only after copying.
    std::unique_ptr<std::byte[]> block = Allocate(capacity, mixed);
    const bool hasGap = gap != NoGap;
    const std::uint32_t count = count_ + (hasGap ? 1 : 0);
    const std::uint32_t begin = roomInFront ? capacity - count : 0;
    auto* xs = reinterpret_cast<double*>(block.get());
    double* ys = xs + capacity;
    auto* looks = reinterpret_cast<std::uint32_t*>(ys + capacity);
    // The points before the gap, then those after it one place on.
    const std::uint32_t before = hasGap ? gap : count_;
    auto copy = [&](auto* to, const auto* from) {
        std::memcpy(to + begin, from, before * sizeof(*from));
        // With 5 points and a gap at 2, places 0 and 1 keep their place and 2 to 4 become 3 to 5.
        if (hasGap) std::memcpy(to + begin + before + 1, from + before, (count_ - before) * sizeof(*from));
    };
    copy(xs, Xs());
    copy(ys, Ys());
    if (mixed_) {
        copy(looks, Looks());
    } else if (mixed) {
        // The first differing look creates the array: every place gets the look shared so far, and
        // Insert then overwrites the gap's.
        std::fill_n(looks + begin, count, look_);
    }
    block_ = std::move(block);
    capacity_ = static_cast<std::uint16_t>(capacity);
    begin_ = static_cast<std::uint16_t>(begin);
    count_ = static_cast<std::uint16_t>(count);
    mixed_ = mixed;
}

void TPointChunk::Insert(std::uint32_t place, double x, double y, std::uint32_t look) {
    if (count_ == 0 && !mixed_) look_ = look;
    // Move the shorter side of the run, where there is room for it.
    const bool nearFront = place < count_ - place;
    const bool roomInFront = begin_ > 0;
    const bool roomBehind = begin_ + count_ < capacity_;
    const bool needsLooks = !mixed_ && look != look_;
    if ((!roomInFront && !roomBehind) || needsLooks) {
        // The points are copied anyway: the new one's place is left open on the way.
        Reallocate(roomInFront || roomBehind ? capacity_ : GrownCapacity(capacity_), nearFront, mixed_ || needsLooks,
                   place);
        // Reallocate has already counted the new point and may have changed begin_ and mixed_, so
        // they are read afresh and count_ is not raised here.
        XData()[begin_ + place] = x;
        YData()[begin_ + place] = y;
        if (mixed_) LookData()[begin_ + place] = look;
        return;
    }
    std::uint32_t at;
    // The front is used when it is the shorter side or the only one with room. With begin_ 4 and
    // place 2, the points at 4 and 5 move to 3 and 4, begin_ becomes 3 and the new point lands at
    // 5.
    if (roomInFront && (nearFront || !roomBehind)) {
        MoveRange(XData(), begin_, place, begin_ - 1u);
        MoveRange(YData(), begin_, place, begin_ - 1u);
        if (mixed_) MoveRange(LookData(), begin_, place, begin_ - 1u);
        --begin_;
        at = begin_ + place;
    } else {
        at = begin_ + place;
        MoveRange(XData(), at, count_ - place, at + 1);
        MoveRange(YData(), at, count_ - place, at + 1);
        if (mixed_) MoveRange(LookData(), at, count_ - place, at + 1);
    }
    XData()[at] = x;
    YData()[at] = y;
    if (mixed_) LookData()[at] = look;
    ++count_;
}

TPointChunk TPointChunk::Joined(const TPointChunk& a, std::uint32_t aFrom, std::uint32_t aCount, const TPointChunk& b,
                                std::uint32_t bFrom, std::uint32_t bCount) {
    // A chunk whose points all share a look holds no array of looks.
    const std::uint32_t look = aCount > 0 ? a.LookAt(aFrom) : bCount > 0 ? b.LookAt(bFrom) : a.look_;
    // Only the copied range counts: a piece of a mixed chunk whose points all share one look drops
    // the array of looks.
    auto differs = [&](const TPointChunk& c, std::uint32_t from, std::uint32_t count) {
        if (count == 0) return false;
        if (!c.mixed_) return c.look_ != look;
        return std::any_of(c.Looks() + from, c.Looks() + from + count, [&](std::uint32_t l) { return l != look; });
    };
    const bool mixed = differs(a, aFrom, aCount) || differs(b, bFrom, bCount);
    const std::uint32_t count = aCount + bCount;
    TPointChunk joined;
    joined.block_ = Allocate(GrownCapacity(count), mixed);
    joined.capacity_ = static_cast<std::uint16_t>(GrownCapacity(count));
    joined.count_ = static_cast<std::uint16_t>(count);
    joined.mixed_ = mixed;
    joined.look_ = look;
    std::memcpy(joined.XData(), a.Xs() + aFrom, aCount * sizeof(double));
    std::memcpy(joined.XData() + aCount, b.Xs() + bFrom, bCount * sizeof(double));
    std::memcpy(joined.YData(), a.Ys() + aFrom, aCount * sizeof(double));
    std::memcpy(joined.YData() + aCount, b.Ys() + bFrom, bCount * sizeof(double));
    if (mixed) {
        auto copyLooks = [](const TPointChunk& c, std::uint32_t from, std::uint32_t n, std::uint32_t* to) {
            if (c.mixed_) {
                std::memcpy(to, c.Looks() + from, n * sizeof(std::uint32_t));
            } else {
                std::fill_n(to, n, c.look_);
            }
        };
        copyLooks(a, aFrom, aCount, joined.LookData());
        copyLooks(b, bFrom, bCount, joined.LookData() + aCount);
    }
    return joined;
}

void TPointChunk::Rebalance(TPointChunk& lower, TPointChunk& upper) {
    const std::uint32_t total = lower.count_ + upper.count_;
    const std::uint32_t lowerCount = total / 2;
    // With 1000 points below and 200 above, each side should hold 600, so the last 400 of the
    // lower go in front of the upper's. An odd total leaves the extra point in the upper chunk.
    // Both results are built before either source is overwritten, since both read from them.
    if (lowerCount <= lower.count_) {
        const std::uint32_t moved = lower.count_ - lowerCount;
        TPointChunk newUpper = Joined(lower, lowerCount, moved, upper, 0, upper.count_);
        TPointChunk newLower = Joined(lower, 0, lowerCount, lower, 0, 0);
        lower = std::move(newLower);
        upper = std::move(newUpper);
    } else {
        const std::uint32_t moved = lowerCount - lower.count_;
        TPointChunk newLower = Joined(lower, 0, lower.count_, upper, 0, moved);
        TPointChunk newUpper = Joined(upper, moved, upper.count_ - moved, upper, 0, 0);
        lower = std::move(newLower);
        upper = std::move(newUpper);
    }
}

TPointChunk TPointChunk::SplitOff(std::uint32_t place) {
    // Both halves get just the room they hold and a step to grow, so that a split leaves no
    // half-empty allocation behind.
    TPointChunk upper = Joined(*this, place, count_ - place, *this, 0, 0);
    // Built while *this still holds all the points. Splitting 1000 points at 600 gives a lower
    // chunk with room for 608 and an upper one with room for 408.
    TPointChunk lower = Joined(*this, 0, place, *this, 0, 0);
    *this = std::move(lower);
    return upper;
}

} // namespace chart
