// Breadth-first search for the fewest crossings that win a level under the game's rules.
#pragma once

#include <cstddef>
#include <vector>

#include "play/rules/RiverLevel.h"

namespace Orlek::Tessaly::Rules {

/// Whose moves the search may make.
enum class SearchMode {
    /// The player: between crossings anyone on the boat's bank may board or get out.
    FreePlay,
    /// The demo routine: it only boards, so a `Farmer` who boarded rides every later crossing.
    Demo,
};

/// The largest cast the bit-packed search takes.
inline constexpr std::size_t kMaxSearchCast = 31;

/// The search gives up (std::length_error) beyond this many states (about 250 MB of them).
inline constexpr std::size_t kMaxSearchStates = 5'000'000;

/// Outcome of a search.
struct SearchResult {
    bool solvable = false;
    /// Crossings of an optimal solution (0 when unsolvable).
    int crossings = 0;
    /// States taken off the queue and expanded.
    std::size_t statesExplored = 0;
    /// Boats tried from those states (someone aboard rows, the seats suffice), before the rules
    /// and the visited set judge them: the work per state grows with it as the cast grows.
    std::size_t crossingsTried = 0;
    /// For each crossing, the demo indices of everyone aboard, ascending.
    std::vector<std::vector<int>> solution;
};

/// Finds an optimal solution; throws std::length_error for a cast above kMaxSearchCast or a
/// search above `maxStates` states.
/// Interchangeable characters (same weight, rowing, seats and starting bank, and the same kind
/// or kinds that no rule names and that land alike) are counted, not told apart, which keeps
/// the search exact and small.
SearchResult FindOptimalSolution(const RiverLevel& level, SearchMode mode,
                                 std::size_t maxStates = kMaxSearchStates);

}  // namespace Orlek::Tessaly::Rules
