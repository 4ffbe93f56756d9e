// A game script (the --script format) that plays a level's solution through the interface.
#pragma once

#include <string>
#include <vector>

#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly::Tools {

/// The script lines that play `crossings` (demo indices, as the search returns them) in the
/// game scene of `level`: each crossing taps the characters that are not yet aboard, taps Go and
/// waits `crossingWait` seconds; then the move count is checked. A character of kind `Farmer`
/// stays seated after landing, so he is tapped only when he first boards.
std::string PlayScript(const LevelMaster1SO& level, const std::vector<std::vector<int>>& crossings,
                       double crossingWait);

}  // namespace Orlek::Tessaly::Tools
