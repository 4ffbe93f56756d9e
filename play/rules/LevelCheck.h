// The content check of one level: its optimum, its authored figures and its demo.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelMaster1SO.h"
#include "play/rules/DemoReplay.h"
#include "play/rules/RiverSearch.h"

namespace Orlek::Tessaly::Rules {

/// Everything the checker found out about a level.
struct LevelCheck {
    int levelId = 0;
    int authoredOptimum = 0;
    /// The player's optimum; empty when unsolvable.
    std::optional<int> optimum;
    std::size_t statesExplored = 0;
    DemoVerdict demo;
    /// Set when the search could not run (cast too large); the level then fails.
    std::string searchError;
    /// Filled when the demo fails or is not optimal: the best a demo can do.
    std::optional<SearchResult> bestDemo;

    /// Solvable, the authored optimum right, and the demo wins in no more than the optimum.
    bool Passed() const;
    /// Every reason the level fails, e.g. "optimalMoveNum is 8 but the optimum is 7".
    std::vector<std::string> Problems() const;
    /// One report line: optimum, authored optimum, demo verdict, states explored, verdict.
    std::string Summary() const;
};

/// Searches the level, replays its demo and compares both with the authored optimum.
LevelCheck CheckLevel(const LevelMaster1SO& level);

/// The demo steps as content writes them: [{"boardingPassengersIndex":[0,2]},...].
std::string DemoStepsJson(const std::vector<std::vector<int>>& crossings);

}  // namespace Orlek::Tessaly::Rules
