// Fits an interface panel to the screen's safe area (away from notches and rounded corners),
// once, when it is created; the last safe area seen is shared in Const::SafeArea.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

/// Sets its own panel's anchors to the safe area; the panel's offsets stay as authored.
class UISafeArea : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Panel;

    void Awake() override;

private:
    void ApplySafeArea(const Engine::Rect& rect);
};

}  // namespace Orlek::Tessaly
