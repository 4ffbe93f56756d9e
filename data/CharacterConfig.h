// One member of a level's cast: its look, its kind for the rules, and how it travels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CharacterSO.h"
#include "data/Enums.h"

namespace Orlek::Tessaly {

/// A character setup inside a level definition; the cast order fixes each bank's list order.
struct CharacterConfig {
    std::shared_ptr<const CharacterSO> characterSO{};
    ObjectType objectType = ObjectType::Farmer;
    int32_t weight = 0;
    bool canRow = false;
    int32_t slotInBoat = 1;
    bool onDestination = false;
    bool hasBubble = false;
    std::string bubbleText{};
    /// Skin of the character's skeletal animation; empty keeps the default skin.
    std::string initialSkin{};
};

}  // namespace Orlek::Tessaly
