// One crossing of a level's demo solution: the authored indices and the characters they name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orlek::Tessaly {

/// The authored form: indices count the original-bank characters in cast order, then the
/// destination-bank characters in cast order.
struct DemoStepId {
    std::vector<int32_t> boardingPassengersIndex{};
};

/// A step resolved against the level's characters. `Handle` is whatever names a character
/// (a checked reference in the game, an index in the tools); a default `Handle` is empty.
template <typename Handle, typename LegacyHandle = Handle>
struct DemoStep {
    /// The characters that must be aboard for this crossing; empty where an index named nobody.
    std::vector<Handle> boardingPassengers1{};
    /// The same for the per-level-scene variant, which lists the characters themselves.
    std::vector<LegacyHandle> boardingPassengers{};
};

/// Resolves the indices of `id` against both bank lists (each in cast order).
template <typename Handle>
DemoStep<Handle> MakeDemoStep(const DemoStepId& id, const std::vector<Handle>& originalSet,
                              const std::vector<Handle>& destinationSet) {
    DemoStep<Handle> step;
    step.boardingPassengers1.reserve(id.boardingPassengersIndex.size());
    const std::size_t a = originalSet.size();
    const std::size_t b = destinationSet.size();
    for (const int32_t index : id.boardingPassengersIndex) {
        if (index < 0 || static_cast<std::size_t>(index) >= a + b) {
            step.boardingPassengers1.push_back(Handle{});
        } else if (static_cast<std::size_t>(index) < a) {
            step.boardingPassengers1.push_back(originalSet[static_cast<std::size_t>(index)]);
        } else {
            step.boardingPassengers1.push_back(destinationSet[static_cast<std::size_t>(index) - a]);
        }
    }
    return step;
}

}  // namespace Orlek::Tessaly
