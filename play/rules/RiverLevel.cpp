// The rules' view of a level definition.
#include "play/rules/RiverLevel.h"

namespace Orlek::Tessaly::Rules {

RiverLevel MakeRiverLevel(const LevelMaster1SO& level) {
    RiverLevel river;
    river.slotNum = level.SlotNum();
    river.constraints = level.Constraints();
    river.checks = ChecksOf(level);
    const auto& cast = level.CharactersConfig();
    // Demo indices count the original bank first, so build the list in two passes.
    for (const bool onDestination : {false, true}) {
        for (std::size_t i = 0; i < cast.size(); ++i) {
            const CharacterConfig& config = cast[i];
            if (config.onDestination != onDestination) {
                continue;
            }
            river.members.push_back(CastMember{config.objectType, config.weight, config.canRow,
                                               config.slotInBoat, config.onDestination, i});
        }
        if (!onDestination) {
            river.originalCount = river.members.size();
        }
    }
    return river;
}

}  // namespace Orlek::Tessaly::Rules
