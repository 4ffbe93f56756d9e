// A skeleton on an interface canvas: the rig's parts drawn among the widgets, in hierarchy
// order, at the object's pivot, one canvas point per rig unit (times the object's scale).
#pragma once

#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

/// The interface variant of SkeletonAnimation. Its tracks, skins and pose are those of the
/// SkeletonAnimation on the same object (added when missing), which a canvas does not draw in
/// the world; this widget draws them, tinted by its colour.
class SkeletonGraphic : public Graphic {
public:
    /// The skeleton whose animation state this graphic shows.
    SkeletonAnimation* animation() const { return animation_.Get(); }

    void Awake() override;
    void Draw(const UiDraw& ui) const override;

private:
    Ref<SkeletonAnimation> animation_;
};

}  // namespace Orlek::Engine
