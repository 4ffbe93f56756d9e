// The previous search (node-based visited set), for comparison in the same benchmark run.
#pragma once

#include "play/rules/RiverSearch.h"

namespace Orlek::Tessaly::Rules::Reference {

/// Same contract as Rules::FindOptimalSolution.
SearchResult FindOptimalSolution(const RiverLevel& level, SearchMode mode,
                                 std::size_t maxStates = kMaxSearchStates);

}  // namespace Orlek::Tessaly::Rules::Reference
