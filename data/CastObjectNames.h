// The names the characters' objects get in a scene: what scripts and automation tap, so the game
// and the content tools must name them alike.
#pragma once

#include <string>
#include <vector>

#include "data/CharacterConfig.h"

namespace Orlek::Tessaly {

/// The kind's name ("Farmer", "Goat"), numbered "#1", "#2"... when a kind repeats in the cast.
std::vector<std::string> CastObjectNames(const std::vector<CharacterConfig>& cast);

}  // namespace Orlek::Tessaly
