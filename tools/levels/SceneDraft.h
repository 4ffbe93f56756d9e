// A first draft of a legacy level scene file from a level definition: the camera, the river,
// the boat with its seats and moorings, one anchor per character on each bank, the characters,
// the interface, the game manager and the controller with the level's rules and demo. The
// author then edits the draft; the shipped scene files are the content.
#pragma once

#include <nlohmann/json.hpp>

#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly::Tools {

/// The scene document of `level` (its characters' looks resolved).
nlohmann::ordered_json DraftLevelScene(const LevelMaster1SO& level);

/// The object names of a cast: kinds, numbered `Kind#1`, `Kind#2`, ... where a kind repeats,
/// in the order of the original set, then the destination set.
std::vector<std::string> SetOrderObjectNames(const LevelMaster1SO& level);

}  // namespace Orlek::Tessaly::Tools
