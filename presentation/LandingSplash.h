// A small splash where the boat lands: drops thrown up and outwards from both ends of the hull,
// falling back and fading, each time a crossing finishes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Plays its effects (one per end of the hull) on the boat's FinishCrossingEvent.
class LandingSplash : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> ends;

    /// Starts a splash now.
    void Splash();
    /// True while drops fly.
    bool IsSplashing() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanded() { Splash(); }
};

/// Makes `effect` the splash of one end of the hull: `outwards` is -1 at the bow (left), +1 at
/// the stern; drops of `drop` fly that way for about half a second.
void SetUpSplash(Engine::ParticleSystem& effect, std::shared_ptr<Engine::Sprite> drop,
                 float outwards, std::uint32_t seed);

}  // namespace Orlek::Tessaly
