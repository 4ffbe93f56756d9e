// Base of world-space renderers (sprites, skeletons, particles): sorting and drawing.
#pragma once

#include <string>

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// A component that draws in the world; frames draw them by sorting layer, then order.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// Adds this renderer's draw commands for the frame.
    virtual void Draw(const View& view) const = 0;
};

}  // namespace Orlek::Engine
