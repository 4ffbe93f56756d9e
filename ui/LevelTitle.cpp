// Level title.
#include "ui/LevelTitle.h"

#include "data/Strings.h"
#include "data/TextFormat.h"

namespace Orlek::Tessaly::Utils {

// Builds a level's title by putting its order, as decimal digits, into the shared format.
std::string GetLevelTitleByOrder(int levelOrder) {
    return FormatText(Strings::LevelTitleFormat, {std::to_string(levelOrder)});
}

}  // namespace Orlek::Tessaly::Utils
