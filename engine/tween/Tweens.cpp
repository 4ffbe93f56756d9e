// The ready-made tweens of transforms, rectangles, fades and fills.
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine::Tweens {

namespace {

// The end angle reached from `start` by the shorter way round.
float ShortestEnd(float start, float end) {
    // fmod keeps the sign of the difference, so delta lies strictly between -360 and 360 and one
    // correction is enough.
    float delta = std::fmod(end - start, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    // The result may leave 0..360: from 350 to 10, delta is -340, corrected to 20, giving 370.
    return start + delta;
}

// Builds the core itself instead of using To, because resolveEnd has to be set on the ValueTween.
Tween RotateWith(Transform* target, float endDegrees, float duration, bool world) {
    auto core = std::make_shared<detail::ValueTween<float>>(
        [target, world] { return world ? target->rotation() : target->localRotation(); },
        [target, world](float degrees) {
            world ? target->SetRotation(degrees) : target->SetLocalRotation(degrees);
        },
        endDegrees);
    // Called from Begin, so the shorter way is chosen from the angle held when the delay ends, not
    // when the tween is made.
    core->resolveEnd = ShortestEnd;
    // The lambdas hold a raw pointer; Goto checks this link before it calls them.
    core->links.emplace_back(target);
    return Play(std::move(core), duration);
}

}  // namespace

Tween Play(std::shared_ptr<detail::TweenCore> core, float duration) {
    // A negative duration becomes 0, which completes on the first advance that reaches the end of
    // the delay.
    core->duration = std::max(duration, 0.0f);
    // Passes a copy, so the manager and the returned handle share one core.
    Runtime::Current().tweens().Add(core);
    return Tween(std::move(core));
}

// The start position is read in Begin, so a move appended to a sequence can set out from where the
// previous one left the target.
Tween Move(Transform* target, Vector3 end, float duration) {
    return To<Vector3>(
        target, [target] { return target->position(); },
        [target](Vector3 p) { target->SetPosition(p); }, end, duration);
}

Tween LocalMove(Transform* target, Vector3 end, float duration) {
    return To<Vector3>(
        target, [target] { return target->localPosition(); },
        [target](Vector3 p) { target->SetLocalPosition(p); }, end, duration);
}

Tween MoveX(Transform* target, float end, float duration) {
    return To<float>(
        target, [target] { return target->position().x; },
        [target](float x) {
            // Reads the whole position afresh at each step and replaces only x, so a MoveY on the
            // same target can run alongside.
            Vector3 p = target->position();
            p.x = x;
            target->SetPosition(p);
        },
        end, duration);
}

Tween MoveY(Transform* target, float end, float duration) {
    return To<float>(
        target, [target] { return target->position().y; },
        [target](float y) {
            Vector3 p = target->position();
            p.y = y;
            target->SetPosition(p);
        },
        end, duration);
}

Tween LocalMoveY(Transform* target, float end, float duration) {
    return To<float>(
        target, [target] { return target->localPosition().y; },
        [target](float y) {
            // Keeps the current local x and z, which other tweens may be changing.
            Vector3 p = target->localPosition();
            p.y = y;
            target->SetLocalPosition(p);
        },
        end, duration);
}

Tween Rotate(Transform* target, float endDegrees, float duration) {
    return RotateWith(target, endDegrees, duration, true);
}

Tween LocalRotate(Transform* target, float endDegrees, float duration) {
    return RotateWith(target, endDegrees, duration, false);
}

Tween Scale(Transform* target, Vector3 end, float duration) {
    return To<Vector3>(
        target, [target] { return target->localScale(); },
        [target](Vector3 s) { target->SetLocalScale(s); }, end, duration);
}

Tween Scale(Transform* target, float end, float duration) {
    return Scale(target, Vector3{end, end, end}, duration);
}

Tween AnchorMove(RectTransform* target, Vector2 end, float duration) {
    return To<Vector2>(
        target, [target] { return target->anchoredPosition(); },
        [target](Vector2 p) { target->SetAnchoredPosition(p); }, end, duration);
}

// The target interface has no lifetime link of its own; the owner stands for it, so the target
// must live at least as long as the owner.
Tween Fade(IFadeTarget* target, Object* owner, float end, float duration) {
    return To<float>(
        owner, [target] { return target->GetAlpha(); },
        [target](float alpha) { target->SetAlpha(alpha); }, end, duration);
}

// As with Fade, only the owner is watched, so it must not outlive the target.
Tween Fill(IFillTarget* target, Object* owner, float end, float duration) {
    return To<float>(
        owner, [target] { return target->GetFill(); },
        [target](float fill) { target->SetFill(fill); }, end, duration);
}

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // An empty sequence has duration 0 and would complete on its first advance, so add its items
    // in the frame that creates it.
    Runtime::Current().tweens().Add(core);
    return Sequence(std::move(core));
}

int Kill(Object* object, bool complete) {
    // A null object kills nothing and returns 0.
    return object != nullptr ? Runtime::Current().tweens().KillLinkedTo(object, complete) : 0;
}

}  // namespace Orlek::Engine::Tweens
