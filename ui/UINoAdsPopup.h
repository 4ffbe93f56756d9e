// The short notice that no advert can be shown now.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "flow/GameScreens.h"

namespace Orlek::Tessaly {

/// Fades in, stays 2.5 s, fades and hides itself (not a modal popup).
class UINoAdsPopup : public Engine::Component, public NoAdsNotice {
public:
    Engine::Ref<Engine::Image> imageBg;           ///< its alpha is animated
    Engine::Ref<Engine::GameObject> textContent;  ///< the message, left as authored

    /// Starts the showing; the caller has activated the object.
    void Show();
    /// Activates the notice and shows it.
    void ShowNotice() override;

private:
    Engine::Routine Showing();
};

}  // namespace Orlek::Tessaly
