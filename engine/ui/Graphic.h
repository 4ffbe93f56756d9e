// Base of drawn interface widgets (Image, Text): colour, fading, taking pointer input.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/UiDraw.h"

namespace Orlek::Engine {

class RectTransform;

/// A widget drawn in its RectTransform's box.
class Graphic : public Component, public IFadeTarget {
public:
    Color color;
    /// Whether the widget catches pointer input (hit testing).
    bool raycastTarget = true;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The widget's rectangle transform (added when missing).
    RectTransform* rectTransform() const;
    /// Adds the widget's draw commands.
    virtual void Draw(const UiDraw& ui) const = 0;

    void Awake() override;
};

}  // namespace Orlek::Engine
