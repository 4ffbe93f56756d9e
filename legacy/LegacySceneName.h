// The name of a level's own scene in the per-level-scene variant.
#pragma once

#include <string>

namespace Orlek::Tessaly::Utils {

/// "Level_{0}" filled with the id written with at least two digits: 5 gives "Level_05",
/// 12 gives "Level_12", 123 gives "Level_123".
std::string GetSceneNameByLevelId(int levelId);

}  // namespace Orlek::Tessaly::Utils
