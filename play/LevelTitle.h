// The level title shown on the HUD and in the level list.
#pragma once

#include <string>

namespace Orlek::Tessaly::Utils {

/// "Lv.{0}" with the level order, e.g. order 7 gives "Lv.7".
std::string GetLevelTitleByOrder(int levelOrder);

}  // namespace Orlek::Tessaly::Utils
