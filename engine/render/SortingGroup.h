// Draws what is under an object together: world renderers below it sort by the group's layer
// and order first (a reflection's parts, a character lifted over a dimming layer).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// The sorting layer and base order that the renderers under this object take.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Orlek::Engine
