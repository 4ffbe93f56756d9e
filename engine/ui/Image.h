// An interface picture: a sprite (or a plain colour) with an optional horizontal fill.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

/// Draws a sprite stretched over its rectangle; without a sprite, a rectangle in `color`.
class Image : public Graphic, public IFillTarget {
public:
    /// Simple draws the whole picture; Filled shows `fillAmount` of it.
    enum class Type { Simple, Filled };
    /// Which way a filled image grows.
    enum class FillMethod { Horizontal, Vertical };
    /// Where the fill starts: Left/Bottom (0) or Right/Top (1).
    enum class FillOrigin { Start, End };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    /// Keep the sprite's aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Sets the fill amount, clamped to 0..1.
    void SetFillAmount(float amount);
    float GetFill() const override { return fillAmount_; }
    void SetFill(float fill) override { SetFillAmount(fill); }

    void Draw(const UiDraw& ui) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Orlek::Engine
