// The skeletal rig of a character look: its own rig file, or one made from its two pictures.
#pragma once

#include <memory>
#include <string>

#include "data/content/GameContent.h"
#include "engine/skeleton/SkeletonData.h"

namespace Orlek::Tessaly {

/// The look's rig (loaded once per file); null with the reason in `error` when it is unusable.
std::shared_ptr<const Engine::SkeletonData> LookRig(const CharacterSO& look,
                                                    std::string* error = nullptr);

/// Loads every look's rig; throws ContentError naming the file and field of the first bad one,
/// or a rig without the "idle" and "victory" animations the game plays.
void CheckLookRigs(const CharacterMap& looks);

}  // namespace Orlek::Tessaly
