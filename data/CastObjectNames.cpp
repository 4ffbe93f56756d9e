/*
 * Names a cast in two passes, counting each kind before building any name, because the first
 * member of a repeated kind already needs its number.
 */
#include "data/CastObjectNames.h"

#include <map>

#include "data/EnumNames.h"

namespace Orlek::Tessaly {

std::vector<std::string> CastObjectNames(const std::vector<CharacterConfig>& cast) {
    std::map<ObjectType, int> total;
    for (const auto& config : cast) {
        ++total[config.objectType];
    }
    std::map<ObjectType, int> seen;
    std::vector<std::string> names;
    for (const auto& config : cast) {
        std::string name(EnumName(config.objectType));
        // Farmer, Goat, Goat becomes "Farmer", "Goat#1", "Goat#2".
        if (total[config.objectType] > 1) {
            name += "#" + std::to_string(++seen[config.objectType]);
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Orlek::Tessaly
