#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TChartColors.h"
#include "TChunkCounts.h"
#include "TPointChunk.h"
#include "TPointLooks.h"

namespace chart {

// One point as the store hands it out. The label is an index into its series' table of
// distinct labels, so a label repeated on every point costs no string per point.
struct TStoredPoint {
    double X;
    double Y;
    TColor Color;
    std::uint32_t Label;
};

// Consecutive points held together, as the store hands them out to be read in bulk: Count
// points whose X and Y are Xs and Ys, whose looks are Looks, or all SharedLook when Looks is
// null.
struct TPointRunView {
    const double* Xs;
    const double* Ys;
    const std::uint32_t* Looks;
    std::uint32_t SharedLook;
    std::size_t Count;

    std::uint32_t LookAt(std::size_t i) const { return Looks != nullptr ? Looks[i] : SharedLook; }
};

// Where a new point goes relative to the points already stored.
enum class TInsertOrder { Append, AscendingX, DescendingX };

// The points of one series in their order: 16 bytes a point (X and Y; the look, colour and
// label, held once in a table and its index once for a chunk of points that share it, else
// 4 bytes more a point), in chunks of at most TPointChunk::MaxCapacity points.
// Appending at the end costs constant time; any other insertion a search over the chunks' last
// X and one within a chunk (both logarithmic at worst), the move of at most half a chunk and a
// logarithmic update of the chunks' counts; finding a point by index is logarithmic too.
class TPointStore {
public:
    static constexpr std::size_t ChunkCapacity = TPointChunk::MaxCapacity;
    // The room of a store's first chunk, which doubles up to ChunkCapacity as it fills.
    static constexpr std::uint32_t FirstChunkCapacity = 16;

    // Stores the point after every point that does not come after it in the given order (stable
    // for equal X) and returns its index.
    std::size_t Insert(const TStoredPoint& point, TInsertOrder order) {
        // The common case inline: a point after all the others (NaN too: nothing goes before
        // it), with the look of the one before, into room at the back of the last chunk.
        if (count_ > 0 && order != TInsertOrder::DescendingX &&
            (order == TInsertOrder::Append || !(point.X < lastXs_.back()))) {
            const std::uint32_t look = looks_.Last({point.Color, point.Label});
            if (look != TPointLooks::NoIndex && chunks_.back().TryAppend(point.X, point.Y, look)) {
                ascendingX_ = ascendingX_ && point.X >= lastXs_.back();
                lastXs_.back() = point.X;
                return count_++;
            }
        }
        return InsertAnywhere(point, order);
    }
    void Clear();

    std::size_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // The point at index (index < Count()).
    TStoredPoint operator[](std::size_t index) const {
        const auto [chunk, place] = Locate(index);
        const TPointChunk& c = chunks_[chunk];
        const TPointLook& look = looks_[c.LookAt(static_cast<std::uint32_t>(place))];
        return {c.Xs()[place], c.Ys()[place], look.Color, look.Label};
    }
    double X(std::size_t index) const {
        const auto [chunk, place] = Locate(index);
        return chunks_[chunk].Xs()[place];
    }
    double Y(std::size_t index) const {
        const auto [chunk, place] = Locate(index);
        return chunks_[chunk].Ys()[place];
    }
    const TPointLook& Look(std::uint32_t look) const { return looks_[look]; }

    // True while every X is a number and none is smaller than the one before: the points can
    // then be searched by X.
    bool IsAscendingX() const { return ascendingX_; }
    // For an ascending store and a test that holds for the points up to some X and for none
    // after: the index of the first point it does not hold for (Count() if none).
    template <typename Test>
    std::size_t PartitionPointX(Test holds) const {
        const auto chunk = static_cast<std::size_t>(
            std::partition_point(lastXs_.begin(), lastXs_.end(), holds) - lastXs_.begin());
        if (chunk == chunks_.size()) return count_;
        const TPointChunk& c = chunks_[chunk];
        const auto place = static_cast<std::size_t>(std::partition_point(c.Xs(), c.Xs() + c.Count(), holds) - c.Xs());
        return FirstIndex(chunk) + place;
    }

    // Calls visit(point) for every point, in order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const TPointChunk& chunk : chunks_) {
            for (std::uint32_t i = 0; i < chunk.Count(); ++i) {
                const TPointLook& look = looks_[chunk.LookAt(i)];
                visit(TStoredPoint{chunk.Xs()[i], chunk.Ys()[i], look.Color, look.Label});
            }
        }
    }
    // Calls visit(x, y, look) for the points [first, last) (last <= Count()), last first.
    template <typename Visit>
    void ForEachBackward(std::size_t first, std::size_t last, Visit&& visit) const {
        ForEachRunBackward(first, last, [&](const TPointRunView& run) {
            if (run.Looks != nullptr) {
                for (std::size_t i = run.Count; i-- > 0;) visit(run.Xs[i], run.Ys[i], run.Looks[i]);
            } else {
                for (std::size_t i = run.Count; i-- > 0;) visit(run.Xs[i], run.Ys[i], run.SharedLook);
            }
            return true;
        });
    }

    // Calls visit(run) for the runs of points that make up [first, last) (last <= Count()), the
    // last run first, until visit returns false.
    template <typename Visit>
    void ForEachRunBackward(std::size_t first, std::size_t last, Visit&& visit) const {
        if (first >= last) return;
        auto [chunk, place] = Locate(last - 1);
        std::size_t left = last - first;
        for (;;) {
            const TPointChunk& c = chunks_[chunk];
            const std::size_t run = std::min(left, place + 1);
            const std::size_t from = place + 1 - run;
            const TPointRunView view{c.Xs() + from, c.Ys() + from, c.HasMixedLooks() ? c.Looks() + from : nullptr,
                                     c.SharedLook(), run};
            if (!visit(view)) return;
            left -= run;
            if (left == 0 || chunk == 0) return;
            --chunk;
            place = chunks_[chunk].Count() - 1;
        }
    }

private:
    // The chunk and place of the index'th point; every chunk but the last is in counts_.
    std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
        const std::size_t tracked = counts_.Total();
        if (index >= tracked) return {chunks_.size() - 1, index - tracked};
        return counts_.Find(index);
    }
    std::size_t FirstIndex(std::size_t chunk) const { return counts_.Before(chunk); }
    std::size_t InsertAnywhere(const TStoredPoint& point, TInsertOrder order);
    template <typename GoesBefore>
    std::size_t InsertOrdered(double x, double y, std::uint32_t look, GoesBefore goesBefore);
    std::size_t Append(double x, double y, std::uint32_t look);
    void ReserveChunk();
    void GrowLoneChunk(bool roomInFront);
    void RecountChunks();
    bool FitsBetweenNeighbours(std::size_t chunk, std::size_t place) const;

    std::vector<TPointChunk> chunks_;
    std::vector<double> lastXs_; // each chunk's last X, searched when inserting in X order
    TChunkCounts counts_; // the counts of every chunk but the last
    TPointLooks looks_;
    std::size_t count_ = 0;
    bool ascendingX_ = true;
};

} // namespace chart
