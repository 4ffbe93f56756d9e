// The short fade that opens every scene: the picture comes up from black. It never catches a
// tap, so the player can act at once; it only hides the cut from the scene before.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Orlek::Tessaly {

/// Fades `cover` from opaque to clear over `duration`, then hides its object.
class SceneFadeIn : public Engine::Component {
public:
    Engine::Ref<Engine::Image> cover;
    float duration = 0.25f;

    void Start() override;

private:
    Engine::Tween fade;
};

}  // namespace Orlek::Tessaly
