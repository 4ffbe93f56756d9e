// The level definitions the checker reads.
#include "tools/levels/ContentLevels.h"

#include "data/content/ContentLoader.h"

namespace Orlek::Tessaly::Tools {

// Copies level definitions out of the content loader into plain vectors, either a whole directory
// in the order of its level map or the named files in the order given.
std::vector<LevelMaster1SO> LoadLevels(const std::string& contentDir) {
    const GameContent content = LoadContent(contentDir);
    std::vector<LevelMaster1SO> levels;
    for (const auto& [id, level] : content.levels) {
        // Copied, because the content object ends with this function.
        levels.push_back(*level);
    }
    return levels;
}

std::vector<LevelMaster1SO> LoadLevelFiles(const std::vector<std::string>& files) {
    std::vector<LevelMaster1SO> levels;
    for (const std::string& file : files) {
        levels.push_back(*LoadLevelFile(file, nullptr));
    }
    return levels;
}

}  // namespace Orlek::Tessaly::Tools
