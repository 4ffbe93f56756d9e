// Fluent settings of tween handles and building sequences.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"

namespace Orlek::Engine {

// Fluent setters write into a shared TweenCore and return the handle for chaining, so copies of a
// handle act on the same tween. The sequence methods place child tweens, callbacks and pauses on a
// timeline, measured by the core's duration (where the next append goes) and lastStart (where the
// next join goes). Adopted tweens leave the manager, because the sequence then moves them.
Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (core_) {
        // Any negative count becomes -1 (endless) and 0 becomes 1, so SetLoops(-5) stores -1.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) {
        core_->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) {
        core_->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::SetLink(Object* object) {
    if (core_ && object != nullptr) {
        core_->links.emplace_back(object);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_) {
        return;
    }
    if (complete) {
        // Must run before killed is set, since CompleteNow returns at once on a killed tween.
        core_->CompleteNow();
    }
    core_->killed = true;
}

bool Tween::IsActive() const {
    return core_ && !core_->killed && !core_->completed && core_->LinksAlive();
}

bool Tween::IsComplete() const {
    return core_ && core_->completed;
}

float Tween::Duration() const {
    return core_ ? core_->duration : 0.0f;
}

namespace {
// Gives null for an empty handle and for a core that is no sequence, so callers then do nothing.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return dynamic_cast<detail::SequenceCore*>(core.get());
}

void Adopt(detail::SequenceCore& sequence, double at, const Tween& tween) {
    if (!tween.core() || tween.core().get() == &sequence) {
        return;
    }
    // The sequence drives the tween from now on.
    Runtime::Current().tweens().Remove(tween.core().get());
    sequence.AddTween(at, tween.core());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* sequence = AsSequence(core_)) {
        Adopt(*sequence, sequence->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* sequence = AsSequence(core_)) {
        // Saved and written back so that several joins in a row share one start.
        const double at = sequence->lastStart;
        Adopt(*sequence, at, tween);
        sequence->lastStart = at;
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* sequence = AsSequence(core_)) {
        // Inserting leaves lastStart as it was, so a later Join still lines up with the item
        // before the insert.
        const double last = sequence->lastStart;
        Adopt(*sequence, std::max(time, 0.0f), tween);
        sequence->lastStart = last;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = AsSequence(core_)) {
        sequence->AddCallback(sequence->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto* sequence = AsSequence(core_)) {
        const double last = sequence->lastStart;
        sequence->AddCallback(std::max(time, 0.0f), std::move(callback));
        sequence->lastStart = last;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = AsSequence(core_)) {
        // Only the end moves: with duration 2, a pause of 0.5 puts the next append at 2.5.
        sequence->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

}  // namespace Orlek::Engine
