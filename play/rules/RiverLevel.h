// A level reduced to what the river rules read, for the tools that search and replay it.
#pragma once

#include <cstddef>
#include <vector>

#include "data/Constraint.h"
#include "data/LevelMaster1SO.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Tessaly::Rules {

/// One character as the rules see it.
struct CastMember {
    ObjectType type = ObjectType::Farmer;
    int weight = 0;
    bool canRow = false;
    int slotInBoat = 1;
    bool onDestination = false;
    /// Position in the level's `charactersConfig`.
    std::size_t configIndex = 0;

    ObjectType Type() const { return type; }
    int Weight() const { return weight; }
    bool CanRow() const { return canRow; }
    int SlotInBoat() const { return slotInBoat; }
};

/// The cast in demo-index order (original-bank characters, then destination-bank ones, each in
/// cast order), the boat's seats, the rules and the check switches.
struct RiverLevel {
    std::vector<CastMember> members;
    std::size_t originalCount = 0;
    int slotNum = 0;
    std::vector<Constraint> constraints;
    CrossingChecks checks;
};

/// The rules' view of a level definition.
RiverLevel MakeRiverLevel(const LevelMaster1SO& level);

}  // namespace Orlek::Tessaly::Rules
