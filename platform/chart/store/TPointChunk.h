#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace chart {

// A run of consecutive points of a store in one allocation of at most MaxCapacity points: an
// array of X and one of Y, 16 bytes a point. The points of a run usually share one look (the
// commands give every point of a series the same label and colour), held once for the chunk;
// only a chunk whose points differ in look holds a third array, the look of each point.
// The points sit anywhere inside the allocation, with free room on either side, so that a point
// inserted near either end moves only the points between it and that end, and a run filled from
// the front (X descending into an ascending series) costs no more than one filled from the back.
// The allocation grows in small steps, so that a chunk filled out of order holds little unused
// room.
class TPointChunk {
public:
    static constexpr std::uint32_t MaxCapacity = 1536;

    // An empty chunk with room for capacity points (1..MaxCapacity) of the given look. Points
    // inserted into an empty chunk go at the back of the room when atFront is false, else at its
    // front.
    TPointChunk(std::uint32_t capacity, bool atFront, std::uint32_t look);

    std::uint32_t Count() const { return count_; }
    std::uint32_t Capacity() const { return capacity_; }
    bool IsFull() const { return count_ == MaxCapacity; }
    // Whether there is room for one more point without growing the allocation.
    bool HasRoom() const { return count_ < capacity_; }

    // The arrays of the points, Count() long.
    const double* Xs() const { return XData() + begin_; }
    const double* Ys() const { return YData() + begin_; }
    double LastX() const { return Xs()[count_ - 1]; }
    // True when the points differ in look; then Looks() is the array of their looks, else every
    // point has the look SharedLook().
    bool HasMixedLooks() const { return mixed_; }
    const std::uint32_t* Looks() const { return LookData() + begin_; }
    std::uint32_t SharedLook() const { return look_; }
    std::uint32_t LookAt(std::uint32_t place) const { return mixed_ ? Looks()[place] : look_; }

    // Inserts a point at place (0..Count()), growing the allocation first if it is full. The
    // chunk must not be full. Leaves the chunk as it was if the allocation fails.
    void Insert(std::uint32_t place, double x, double y, std::uint32_t look);
    // Appends without the general insertion's bookkeeping, when there is room at the back and
    // the look needs no array of its own.
    bool TryAppend(double x, double y, std::uint32_t look) {
        if (begin_ + count_ == capacity_ || (look != look_ && !mixed_)) return false;
        const std::uint32_t at = begin_ + count_;
        XData()[at] = x;
        YData()[at] = y;
        if (mixed_) LookData()[at] = look;
        ++count_;
        return true;
    }
    // Moves the points from place on into a new chunk, returned; both keep just the room their
    // points need and a step to grow. Leaves the chunk as it was if an allocation fails.
    TPointChunk SplitOff(std::uint32_t place);
    // Moves the points into an allocation of the given capacity (Count()..MaxCapacity), the free
    // room in front of them when roomInFront, else behind them. Leaves the chunk as it was if
    // the allocation fails.
    void Grow(std::uint32_t capacity, bool roomInFront) { Reallocate(capacity, roomInFront, mixed_); }
    // Shares the points of two neighbouring chunks out evenly between them, each with just the
    // room its points need and a step to grow. Leaves both as they were if an allocation fails.
    static void Rebalance(TPointChunk& lower, TPointChunk& upper);

private:
    static constexpr std::size_t PointBytes(bool mixed) {
        return 2 * sizeof(double) + (mixed ? sizeof(std::uint32_t) : 0);
    }
    static std::unique_ptr<std::byte[]> Allocate(std::uint32_t capacity, bool mixed);
    double* XData() const { return reinterpret_cast<double*>(block_.get()); }
    double* YData() const { return XData() + capacity_; }
    std::uint32_t* LookData() const { return reinterpret_cast<std::uint32_t*>(YData() + capacity_); }
    static constexpr std::uint32_t NoGap = 0xFFFFFFFFu;
    // Moves the points into a new allocation of the given capacity, with the free room in front
    // of them when roomInFront, else behind them, holding an array of looks when mixed; with
    // gap (a place, 0..Count()), one more point whose place at gap is left for the caller to
    // fill.
    void Reallocate(std::uint32_t capacity, bool roomInFront, bool mixed, std::uint32_t gap = NoGap);
    TPointChunk() = default;
    // A chunk of a's points [aFrom, aFrom + aCount) followed by b's [bFrom, bFrom + bCount), with
    // a step of room behind them.
    static TPointChunk Joined(const TPointChunk& a, std::uint32_t aFrom, std::uint32_t aCount, const TPointChunk& b,
                              std::uint32_t bFrom, std::uint32_t bCount);

    std::unique_ptr<std::byte[]> block_;
    std::uint16_t capacity_ = 0;
    std::uint16_t begin_ = 0;
    std::uint16_t count_ = 0;
    bool mixed_ = false;
    std::uint32_t look_ = 0;
};

static_assert(TPointChunk::MaxCapacity <= 0xFFFF, "chunk sizes are held in 16 bits");

} // namespace chart
