/*
 * Holds points in three parallel arrays within one block, as a run that starts at begin_ and can
 * have free room on both sides. Insert shifts one side of the run by a place, and goes through
 * Reallocate first when no room is left. Reallocate and SplitOff build new chunks completely
 * before moving one over this chunk, so a failed allocation changes nothing.
 */
#include "TPointChunk.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace chart {
namespace {

// The room a chunk grows by when full: an eighth, at least 16 points, at most up to the limit.
std::uint32_t GrownCapacity(std::uint32_t capacity) {
    // Capacity 16 grows to 32, 200 to 225, and 250 stops at 256.
    return std::min(TPointChunk::MaxCapacity, capacity + std::max<std::uint32_t>(16, capacity / 8));
}

template <typename T>
void MoveRange(T* data, std::uint32_t from, std::uint32_t count, std::uint32_t to) {
    // Source and destination overlap when a run shifts by one place, which memmove allows and
    // memcpy does not.
    if (count > 0) std::memmove(data + to, data + from, count * sizeof(T));
}

} // namespace

std::unique_ptr<std::byte[]> TPointChunk::Allocate(std::uint32_t capacity) {
    return std::make_unique_for_overwrite<std::byte[]>(std::size_t{capacity} * PointBytes);
}

// With begin_ at the very end there is room only in front, so the first Insert puts its point in
// the last place and later ones can extend downwards.
TPointChunk::TPointChunk(std::uint32_t capacity, bool atFront)
    : block_(Allocate(capacity)), capacity_(capacity), begin_(atFront ? capacity : 0) {}

void TPointChunk::Reallocate(std::uint32_t capacity, bool roomInFront) {
    TPointChunk grown(capacity, false);
    grown.begin_ = roomInFront ? capacity - count_ : 0;
    grown.count_ = count_;
    // Where Y and the looks start depends on the capacity, so each array is copied separately.
    std::memcpy(grown.XData() + grown.begin_, Xs(), count_ * sizeof(double));
    std::memcpy(grown.YData() + grown.begin_, Ys(), count_ * sizeof(double));
    std::memcpy(grown.LookData() + grown.begin_, Looks(), count_ * sizeof(std::uint32_t));
    *this = std::move(grown);
}

void TPointChunk::Insert(std::uint32_t place, double x, double y, std::uint32_t look) {
    // Move the shorter side of the run, where there is room for it.
    const bool nearFront = place < count_ - place;
    const bool roomInFront = begin_ > 0;
    const bool roomBehind = begin_ + count_ < capacity_;
    if (!roomInFront && !roomBehind) {
        // The count must be below MaxCapacity, so that the new capacity is larger; the repeated
        // call then finds room and goes no deeper.
        Reallocate(GrownCapacity(capacity_), nearFront);
        Insert(place, x, y, look);
        return;
    }
    std::uint32_t at;
    // With 10 points and place 2, the 2 points in front move down if there is room there;
    // otherwise the 8 behind move up.
    if (roomInFront && (nearFront || !roomBehind)) {
        MoveRange(XData(), begin_, place, begin_ - 1);
        MoveRange(YData(), begin_, place, begin_ - 1);
        MoveRange(LookData(), begin_, place, begin_ - 1);
        --begin_;
        at = begin_ + place;
    } else {
        at = begin_ + place;
        MoveRange(XData(), at, count_ - place, at + 1);
        MoveRange(YData(), at, count_ - place, at + 1);
        MoveRange(LookData(), at, count_ - place, at + 1);
    }
    XData()[at] = x;
    YData()[at] = y;
    LookData()[at] = look;
    ++count_;
}

TPointChunk TPointChunk::SplitOff(std::uint32_t place) {
    // Both halves get just the room they hold and a step to grow, so that a split leaves no
    // half-empty allocation behind.
    const std::uint32_t moved = count_ - place;
    // Splitting 256 points at 128 gives two chunks with room for 144 each.
    TPointChunk upper(GrownCapacity(moved), false);
    TPointChunk lower(GrownCapacity(place), false);
    upper.count_ = moved;
    std::memcpy(upper.XData(), Xs() + place, moved * sizeof(double));
    std::memcpy(upper.YData(), Ys() + place, moved * sizeof(double));
    std::memcpy(upper.LookData(), Looks() + place, moved * sizeof(std::uint32_t));
    lower.count_ = place;
    std::memcpy(lower.XData(), Xs(), place * sizeof(double));
    std::memcpy(lower.YData(), Ys(), place * sizeof(double));
    std::memcpy(lower.LookData(), Looks(), place * sizeof(std::uint32_t));
    *this = std::move(lower);
    return upper;
}

} // namespace chart
