// The level definitions the checker reads, through the game's own content loader.
#pragma once

#include <string>
#include <vector>

#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly::Tools {

/// Every level of a whole content directory, ordered by id; throws the loader's ContentError.
std::vector<LevelMaster1SO> LoadLevels(const std::string& contentDir);

/// Single level files, without the rest of the content (character looks are not resolved).
std::vector<LevelMaster1SO> LoadLevelFiles(const std::vector<std::string>& files);

}  // namespace Orlek::Tessaly::Tools
