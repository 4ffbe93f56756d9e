// A sorting layer and order for a whole object tree: the renderers under it draw as one group.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// The layer and order the renderers of this object and below it draw with.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Orlek::Engine
