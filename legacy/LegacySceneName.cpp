// Level scene names.
#include "legacy/LegacySceneName.h"

#include <cstdio>

#include "core/TextFormat.h"
#include "data/Strings.h"

namespace Orlek::Tessaly::Utils {

// Pads the id to two digits in a buffer roomy enough for a signed 32-bit int, then fills the
// shared name format.
std::string GetSceneNameByLevelId(int levelId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", levelId);
    return Core::FormatText(Strings::SceneNameFormat, {digits});
}

}  // namespace Orlek::Tessaly::Utils
