// Replays an authored demo solution exactly as the game's demo routine plays it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/DemoStep.h"
#include "play/rules/RiverLevel.h"

namespace Orlek::Tessaly::Rules {

/// Why a demo stopped before winning.
enum class DemoFault {
    None,
    /// The level is not won after the last step: "Cannot find the next demo step!".
    MissingStep,
    /// A character does not fit: "Boat cannot accept more passenger".
    BoatFull,
    /// A character fits by seats but every seat entry is taken (it takes no seat).
    NoFreeSeat,
    /// A character stands on the far bank: "Passenger is not at the same bank with the boat!".
    OtherBank,
    /// Nobody aboard can row: the boat stays and the demo waits for ever.
    NoRower,
    /// A crossing breaks a rule and the fail popup opens.
    RuleBroken,
};

/// What the demo did.
struct DemoVerdict {
    DemoFault fault = DemoFault::None;
    /// Crossings completed without a broken rule.
    int crossings = 0;
    /// The step that failed (0-based), when `fault` is not None.
    std::size_t failedStep = 0;
    /// The game's message for the failure (the broken rule's text for RuleBroken).
    std::string message;
    /// For RuleBroken: where, and the demo indices of the highlighted characters.
    FailLocation failLocation = FailLocation::OriginalBank;
    std::vector<int> highlighted;
    /// Kinds and demo indices of the characters concerned, e.g. "Goat 2, Cabbage 3".
    std::string who;
    /// Authored steps left over after the winning crossing.
    std::size_t unusedSteps = 0;
    /// Played steps with an index that names no character (its entry is skipped), as
    /// "step 4: index 9".
    std::vector<std::string> emptyEntries;

    bool Solved() const { return fault == DemoFault::None; }
};

/// Plays the steps from the level's starting position: each step boards its characters in
/// order (passing over those already aboard), crosses, checks the rules, lets all but `Farmer`s
/// out and runs the win test.
DemoVerdict ReplayDemo(const RiverLevel& level, std::span<const DemoStepId> steps);

/// A human-readable account of the verdict, e.g. "solved in 7 crossings".
std::string Describe(const DemoVerdict& verdict);

}  // namespace Orlek::Tessaly::Rules
