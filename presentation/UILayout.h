// Keeps the river band between the two background panels at a quarter of the screen height:
// moves the panels when the band is off by more than a hundredth, rescales the waves by the
// same proportion and stretches the water over the band as first measured. Works once.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

/// Fits the river band to the screen when it starts.
class UILayout : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> backgroundTop;
    Engine::Ref<Engine::RectTransform> backgroundBottom;
    Engine::Ref<Engine::Transform> waterTrans;
    std::vector<Engine::Ref<Engine::Transform>> listWaveTrans;
    static constexpr float waterHeightRatio = 0.25f;
    static constexpr float waterHeightRatioCompareMin = 0.01f;

    void Start() override;
};

}  // namespace Orlek::Tessaly
