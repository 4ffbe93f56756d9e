// Draws the local review store's card in the loaded scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Shows `card` while the store shows its review card.
class ReviewCardScreen : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> card;

    void OnRateClicked();
    void OnNotNowClicked();

    void OnEnable() override;
    void Update() override;
};

}  // namespace Orlek::Tessaly
