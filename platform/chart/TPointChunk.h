#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace chart {

// A run of consecutive points of a store, held as three arrays (X, Y and the point's look) in
// one allocation of at most MaxCapacity points. The points sit anywhere inside the allocation,
// with free room on either side, so that a point inserted near either end moves only the
// points between it and that end, and a run filled from the front (X descending into an
// ascending series) costs no more than one filled from the back. The allocation grows in small
// steps, so that a chunk filled out of order holds little unused room.
class TPointChunk {
public:
    static constexpr std::uint32_t MaxCapacity = 256;

    // An empty chunk with room for capacity points (1..MaxCapacity). Points inserted into an
    // empty chunk go at the back of the room when atFront is false, else at its front.
    TPointChunk(std::uint32_t capacity, bool atFront);

    std::uint32_t Count() const { return count_; }
    std::uint32_t Capacity() const { return capacity_; }
    bool IsFull() const { return count_ == MaxCapacity; }

    // The arrays of the points, Count() long.
    const double* Xs() const { return XData() + begin_; }
    const double* Ys() const { return YData() + begin_; }
    const std::uint32_t* Looks() const { return LookData() + begin_; }
    double LastX() const { return Xs()[count_ - 1]; }

    // Asks for the chunk's memory to be brought into the cache.
    void Prefetch() const {
        const auto* bytes = reinterpret_cast<const char*>(block_.get());
        for (std::size_t i = 0; i < std::size_t{capacity_} * PointBytes; i += 64) __builtin_prefetch(bytes + i, 1);
    }
    // Inserts a point at place (0..Count()), growing the allocation first if it is full. The
    // chunk must not be full. Leaves the chunk as it was if the allocation fails.
    void Insert(std::uint32_t place, double x, double y, std::uint32_t look);
    // Appends without the general insertion's bookkeeping, when there is room at the back.
    bool TryAppend(double x, double y, std::uint32_t look) {
        if (begin_ + count_ == capacity_) return false;
        const std::uint32_t at = begin_ + count_;
        XData()[at] = x;
        YData()[at] = y;
        LookData()[at] = look;
        ++count_;
        return true;
    }
    // Moves the points from place on into a new chunk, returned; both keep just the room their
    // points need and a step to grow. Leaves the chunk as it was if an allocation fails.
    TPointChunk SplitOff(std::uint32_t place);

private:
    static constexpr std::size_t PointBytes = 2 * sizeof(double) + sizeof(std::uint32_t);
    static std::unique_ptr<std::byte[]> Allocate(std::uint32_t capacity);
    double* XData() const { return reinterpret_cast<double*>(block_.get()); }
    double* YData() const { return XData() + capacity_; }
    std::uint32_t* LookData() const { return reinterpret_cast<std::uint32_t*>(YData() + capacity_); }
    // Moves the points into a new allocation of the given capacity, with the free room in
    // front of them when roomInFront, else behind them.
    void Reallocate(std::uint32_t capacity, bool roomInFront);

    std::unique_ptr<std::byte[]> block_;
    std::uint32_t capacity_ = 0;
    std::uint32_t begin_ = 0;
    std::uint32_t count_ = 0;
};

} // namespace chart
