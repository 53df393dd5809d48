#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace chart {

// The number of points in each of a row of chunks, as a Fenwick tree: the points before a
// chunk, and the chunk that holds a given index, in logarithmic time; a count changed in
// logarithmic time too, and a chunk added at the end as well.
class TChunkCounts {
public:
    std::size_t Size() const { return tree_.size() - 1; }
    // The points in all chunks.
    std::size_t Total() const { return Before(Size()); }
    // The points in chunks [0, chunk), chunk <= Size().
    std::size_t Before(std::size_t chunk) const {
        std::size_t sum = 0;
        for (std::size_t i = chunk; i > 0; i &= i - 1) sum += tree_[i];
        return sum;
    }
    // The chunk that holds the index'th point (index < Total()) and the point's place in it.
    std::pair<std::size_t, std::size_t> Find(std::size_t index) const;

    void Add(std::size_t chunk, std::ptrdiff_t delta) {
        for (std::size_t i = chunk + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
    }
    // A chunk of count points joins at the end.
    void Append(std::size_t count);
    // Room for one more chunk, so that Append and Rebuild with one more chunk do not fail.
    void Reserve(std::size_t chunks) { tree_.reserve(chunks + 1); }
    // The counts of chunks [0, size) anew; countOf(chunk) gives each.
    template <typename CountOf>
    void Rebuild(std::size_t size, CountOf countOf) {
        tree_.assign(size + 1, 0);
        for (std::size_t i = 1; i <= size; ++i) {
            tree_[i] += countOf(i - 1);
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= size) tree_[parent] += tree_[i];
        }
    }
    void Clear() { tree_.assign(1, 0); }

private:
    std::vector<std::size_t> tree_ = std::vector<std::size_t>(1, 0); // 1-based; tree_[0] unused
};

} // namespace chart
