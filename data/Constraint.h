// One rule of a level: which kinds must not be together, or how much the boat bears.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Strings.h"

namespace Orlek::Tessaly {

/// A rule; a kind may repeat in objectTypes (two Strong and one Weak). Weight rules use boatLoad.
struct Constraint {
    ConstraintType type = ConstraintType::Contain;
    std::vector<ObjectType> objectTypes{};
    int32_t boatLoad = 0;
    std::string failDesc{Strings::DefaultFailDescription};
};

}  // namespace Orlek::Tessaly
