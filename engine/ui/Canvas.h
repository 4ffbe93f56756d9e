// The root of an interface tree: drawn over the world, canvases by sorting order.
#pragma once

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// A screen-space interface root; its descendants draw in hierarchy order, over the world.
/// A canvas inside another canvas draws as part of the outer one, in hierarchy order.
class Canvas : public Component {
public:
    /// Canvases with higher orders draw later (on top); equal orders keep hierarchy order.
    int sortingOrder = 0;
};

}  // namespace Orlek::Engine
