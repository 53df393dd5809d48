#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace chart {

// Distinct values, each held once and known by its index in the order they came, so that what
// refers to a value keeps only its index. Values are found by an open-addressing hash table of
// their indices (4 bytes a slot, at most half the slots used), and the value asked for last is
// compared first: values usually come as the one before. Traits gives
//   static std::size_t Hash(const T&);
//   static bool Same(const T&, const T&);
//   static constexpr const char* TooMany; // the length_error's message past the last index
template <typename T, typename Traits>
class TInternTable {
public:
    static constexpr std::uint32_t NoIndex = 0xFFFFFFFFu;

    // The index of the value if it is the one asked for last, else NoIndex.
    std::uint32_t Last(const T& value) const {
        if (last_ != NoIndex && Traits::Same(values_[last_], value)) return last_;
        return NoIndex;
    }
    // The index of the value, added if new. If adding fails the table is as it was.
    std::uint32_t Intern(const T& value) {
        if (const std::uint32_t last = Last(value); last != NoIndex) return last;
        return Find(value);
    }
    const T& operator[](std::uint32_t index) const { return values_[index]; }
    std::size_t Size() const { return values_.size(); }
    // The values by index.
    const std::vector<T>& Values() const { return values_; }
    // Forgets every value; the memory is kept for the values to come.
    void Clear() {
        values_.clear();
        std::fill(slots_.begin(), slots_.end(), NoIndex);
        last_ = NoIndex;
    }

private:
    // The slot of the value, or of the empty slot where it would go.
    std::size_t Slot(const T& value) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Traits::Hash(value) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t index = slots_[slot];
            if (index == NoIndex || Traits::Same(values_[index], value)) return slot;
        }
    }

    // A table of slots for the values held, at most half full.
    void Rehash(std::size_t slotCount) {
        // Only the allocation can fail, before anything changes.
        std::vector<std::uint32_t> fresh(slotCount, NoIndex);
        fresh.swap(slots_);
        for (std::uint32_t index = 0; index < values_.size(); ++index) slots_[Slot(values_[index])] = index;
    }

    // Intern's search of the table, when the value is not the one asked for last.
    std::uint32_t Find(const T& value) {
        if (!slots_.empty()) {
            const std::uint32_t found = slots_[Slot(value)];
            if (found != NoIndex) return last_ = found;
        }
        if (values_.size() >= NoIndex - 1) throw std::length_error(Traits::TooMany);
        const auto index = static_cast<std::uint32_t>(values_.size());
        // If making room for it fails, the value is taken back out.
        values_.push_back(value);
        if (2 * values_.size() > slots_.size()) {
            try {
                Rehash(slots_.empty() ? 16 : 2 * slots_.size());
            } catch (...) {
                values_.pop_back();
                throw;
            }
        } else {
            slots_[Slot(value)] = index;
        }
        return last_ = index;
    }

    std::vector<T> values_;
    std::vector<std::uint32_t> slots_; // the index of a value, or NoIndex; a power of two long
    std::uint32_t last_ = NoIndex; // the value asked for last, or NoIndex before any
};

} // namespace chart
