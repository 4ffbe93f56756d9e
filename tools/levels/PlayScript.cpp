// The play script of a level's solution.
#include "tools/levels/PlayScript.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "data/CastObjectNames.h"
#include "play/rules/RiverLevel.h"

namespace Orlek::Tessaly::Tools {

// Turns a solution into script lines: checks of the title and of a zero move count, then the taps,
// the Go and the wait of the crossings, then a check of the final count. The set of seated members
// carries over from one crossing to the next and decides who needs no tap. With member 0 a Farmer,
// the crossings {0,1}, {0}, {0,2} tap 0 and 1, then nobody, then 2.
std::string PlayScript(const LevelMaster1SO& level, const std::vector<std::vector<int>>& crossings,
                       double crossingWait) {
    const Rules::RiverLevel river = Rules::MakeRiverLevel(level);
    const std::vector<std::string> names = CastObjectNames(level.CharactersConfig());
    std::ostringstream script;
    script << "# level " << level.LevelId() << ": " << crossings.size() << " crossings\n";
    script << "expect LevelTitle text=Lv." << level.LevelOrder() << "\n";
    script << "expect MoveValue text=0\n";
    std::set<int> seated;
    for (std::size_t step = 0; step < crossings.size(); ++step) {
        for (const int index : crossings[step]) {
            if (seated.count(index) == 0) {
                // Crossings index the river's members while the names follow the cast, so
                // configIndex translates between the two.
                const auto& member = river.members[static_cast<std::size_t>(index)];
                script << "tap-object Characters/" << names[member.configIndex] << "\n";
            }
        }
        script << "tap-object GoButton\nwait " << crossingWait << "\n";
        // Everyone but a Farmer gets out on landing.
        seated.clear();
        for (const int index : crossings[step]) {
            if (river.members[static_cast<std::size_t>(index)].type == ObjectType::Farmer) {
                seated.insert(index);
            }
        }
    }
    script << "expect MoveValue text=" << crossings.size() << "\n";
    return script.str();
}

}  // namespace Orlek::Tessaly::Tools
