// Level title.
#include "play/LevelTitle.h"

#include "core/TextFormat.h"
#include "data/Strings.h"

namespace Orlek::Tessaly::Utils {

// Puts the level's order number into the shared title format, without checking its range.
std::string GetLevelTitleByOrder(int levelOrder) {
    return Core::FormatText(Strings::LevelTitleFormat, {std::to_string(levelOrder)});
}

}  // namespace Orlek::Tessaly::Utils
