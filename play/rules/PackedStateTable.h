// The search's visited set: packed 64-bit states in one flat open-addressing table.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orlek::Tessaly::Rules {

/// Maps packed states (any 64-bit value but kNoState) to the index of the state's record.
/// Linear probing in a power-of-two array kept at most half full: looking up or adding a state
/// touches one or two cache lines and allocates nothing; the table only grows by doubling.
class PackedStateTable {
public:
    static constexpr std::uint64_t kNoState = ~std::uint64_t{0};
    static constexpr std::uint32_t kAbsent = ~std::uint32_t{0};

    explicit PackedStateTable(std::size_t expected = 1024) {
        slots_.assign(std::bit_ceil(std::max<std::size_t>(expected * 2, 16)), Slot{});
        shift_ = 64 - std::countr_zero(slots_.size());
    }

    /// The record index stored for `state`, or kAbsent.
    std::uint32_t Find(std::uint64_t state) const {
        for (std::size_t at = Home(state);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.state == state) {
                return slot.record;
            }
            if (slot.state == kNoState) {
                return kAbsent;
            }
        }
    }

    /// Stores `record` for `state` unless the state is there already; true when it was new.
    bool Insert(std::uint64_t state, std::uint32_t record) {
        if ((size_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        if (!Place(state, record)) {
            return false;
        }
        ++size_;
        return true;
    }

    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t state = kNoState;
        std::uint32_t record = kAbsent;
    };

    std::size_t Home(std::uint64_t state) const {
        // Fibonacci hashing spreads the packed bit fields over the whole table.
        return static_cast<std::size_t>((state * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    bool Place(std::uint64_t state, std::uint32_t record) {
        for (std::size_t at = Home(state);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.state == state) {
                return false;
            }
            if (slot.state == kNoState) {
                slot = Slot{state, record};
                return true;
            }
        }
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{});
        old.swap(slots_);
        shift_ -= 1;
        for (const Slot& slot : old) {
            if (slot.state != kNoState) {
                Place(slot.state, slot.record);
            }
        }
    }

    std::vector<Slot> slots_;
    int shift_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Orlek::Tessaly::Rules
