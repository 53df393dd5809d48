#include "TChunkCounts.h"

#include <bit>

namespace chart {

std::pair<std::size_t, std::size_t> TChunkCounts::Find(std::size_t index) const {
    std::size_t position = 0;
    for (std::size_t step = std::bit_floor(Size()); step > 0; step >>= 1) {
        if (position + step < tree_.size() && tree_[position + step] <= index) {
            position += step;
            index -= tree_[position];
        }
    }
    return {position, index};
}

void TChunkCounts::Append(std::size_t count) {
    const std::size_t i = tree_.size();
    // Node i sums the counts of chunks (i - lowbit(i), i], the new one last.
    const std::size_t covered = Before(i - 1) - Before(i - (i & (~i + 1)));
    tree_.push_back(count + covered);
}

} // namespace chart
