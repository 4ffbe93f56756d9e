// A small splash where the boat lands: drops thrown up from both ends of the hull, falling
// back and fading, each time a crossing finishes.
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Plays on the boat's FinishCrossingEvent; the drops are hidden between splashes.
class LandingSplash : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> drops;
    float halfLength = 300.0f;  ///< from the hull's centre to its ends (world units)
    float duration = 0.6f;      ///< seconds from the landing to the last drop gone

    /// Starts a splash now.
    void Splash();
    /// True while drops fly.
    bool IsSplashing() const { return age >= 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnLanded() { Splash(); }

    float age = -1.0f;
};

}  // namespace Orlek::Tessaly
