// Making tweens: move, rotate, scale, fade, fill, anchored move, any value, and sequences.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/detail/ValueTween.h"

namespace Orlek::Engine {

class Transform;
class RectTransform;

namespace Tweens {

/// Registers a tween with the running engine (it starts advancing next frame).
Tween Play(std::shared_ptr<detail::TweenCore> core, float duration);

/// Tweens any float, Vector2 or Vector3 from its value at the start to `end`;
/// it ends silently when `owner` is destroyed.
template <class V>
Tween To(Ref<Object> owner, std::function<V()> getter, std::function<void(V)> setter, V end,
         float duration) {
    auto core = std::make_shared<detail::ValueTween<V>>(std::move(getter), std::move(setter), end);
    core->links.push_back(std::move(owner));
    return Play(std::move(core), duration);
}

/// Moves to a world position.
Tween Move(Transform* target, Vector3 end, float duration);
/// Moves to a local position.
Tween LocalMove(Transform* target, Vector3 end, float duration);
/// Moves the world x only.
Tween MoveX(Transform* target, float end, float duration);
/// Moves the world y only.
Tween MoveY(Transform* target, float end, float duration);
/// Moves the local y only.
Tween LocalMoveY(Transform* target, float end, float duration);
/// Rotates to a world z-rotation in degrees, the shortest way.
Tween Rotate(Transform* target, float endDegrees, float duration);
/// Rotates to a local z-rotation in degrees, the shortest way.
Tween LocalRotate(Transform* target, float endDegrees, float duration);
/// Scales to a local scale.
Tween Scale(Transform* target, Vector3 end, float duration);
/// Scales uniformly (x, y and z) to `end`.
Tween Scale(Transform* target, float end, float duration);
/// Moves a rectangle's anchored position.
Tween AnchorMove(RectTransform* target, Vector2 end, float duration);
/// Fades `target`'s alpha; it ends silently when `owner` is destroyed.
Tween Fade(IFadeTarget* target, Object* owner, float end, float duration);
/// Tweens `target`'s fill amount; it ends silently when `owner` is destroyed.
Tween Fill(IFillTarget* target, Object* owner, float end, float duration);

/// Fades a component that has an alpha.
template <class T>
requires std::derived_from<T, Object> && std::derived_from<T, IFadeTarget> Tween
Fade(T* target, float end, float duration) {
    return Fade(static_cast<IFadeTarget*>(target), static_cast<Object*>(target), end, duration);
}
/// Tweens the fill of a component that has a fill amount.
template <class T>
requires std::derived_from<T, Object> && std::derived_from<T, IFillTarget> Tween
Fill(T* target, float end, float duration) {
    return Fill(static_cast<IFillTarget*>(target), static_cast<Object*>(target), end, duration);
}

/// An empty sequence, playing from next frame.
Sequence NewSequence();

/// Kills every tween linked to `object`; with `complete` they first jump to their end.
int Kill(Object* object, bool complete = false);

}  // namespace Tweens
}  // namespace Orlek::Engine
