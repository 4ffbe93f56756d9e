// The order things are drawn in, shared by drawing and hit testing (which reads it backwards).
#pragma once

#include <vector>

#include "engine/render/Color.h"

namespace Orlek::Engine {

class Renderer;
class Graphic;

/// An interface widget in drawing order, with the tint and input state inherited from above.
struct UiEntry {
    const Graphic* graphic = nullptr;
    Color tint;
    bool interactable = true;  ///< false under a non-interactable button
    bool still = false;        ///< under a StaticLayer
};

/// The frame's drawables of the loaded scenes: world renderers sorted by sorting layer and
/// order (ties keep hierarchy order), then canvases by sorting order, each in hierarchy order.
struct DrawOrder {
    std::vector<const Renderer*> world;
    std::vector<bool> worldStill;  ///< per world renderer: under a StaticLayer
    std::vector<UiEntry> ui;

    /// Collects the active, enabled drawables of the running engine's scenes.
    static DrawOrder Collect();
};

}  // namespace Orlek::Engine
