// The watch-advert button inside the success, skip and tips popups.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Orlek::Tessaly {

/// One look with an advert ready, another without; re-checked about once a second.
class UIViewAdsButton : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imageBut;
    std::shared_ptr<Engine::Sprite> spriteHasAds;
    std::shared_ptr<Engine::Sprite> spriteNoAds;
    Engine::Ref<Engine::GameObject> panelHasAds;
    Engine::Ref<Engine::GameObject> panelNoAds;
    float timeStep = 1.0f;  ///< seconds between re-checks

    /// Shows the look for `adsAvaiable`; the button stays tappable either way.
    void Init(bool adsAvaiable);
    void FixedUpdate() override;

private:
    float timeCounter = 0.0f;
};

}  // namespace Orlek::Tessaly
