// Tween timing: delay, loops (restart or yoyo), completion, and sequences' timelines.
#include <algorithm>
#include <cmath>

#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenCore.h"

namespace Orlek::Engine::detail {

bool TweenCore::LinksAlive() const {
    return std::all_of(links.begin(), links.end(),
                       [](const Ref<Object>& link) { return static_cast<bool>(link); });
}

double TweenCore::TotalDuration() const {
    const int count = loops < 0 ? 1 : std::max(loops, 1);
    return static_cast<double>(delay) + static_cast<double>(duration) * count;
}

void TweenCore::Advance(double dt) {
    Goto(elapsed + dt);
}

void TweenCore::Goto(double time) {
    if (killed) {
        return;
    }
    if (!LinksAlive()) {
        killed = true;  // the target is gone: end without a word
        return;
    }
    elapsed = time;
    if (time < delay) {
        if (started) {
            Apply(0.0);
        }
        return;
    }
    if (!started) {
        started = true;
        Begin();
    }
    const double t = time - delay;
    const int count = std::max(loops, 1);
    if (duration <= 0.0f || (loops >= 0 && t >= static_cast<double>(duration) * count)) {
        const bool backAtStart = loopType == LoopType::Yoyo && count % 2 == 0 && duration > 0.0f;
        Apply(backAtStart ? 0.0 : duration);
        if (!completed) {
            completed = true;
            if (onComplete) {
                const auto callback = onComplete;  // it may replace itself
                callback();
            }
        }
        return;
    }
    const double loopIndex = std::floor(t / duration);
    double local = t - loopIndex * duration;
    if (loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) {
        local = duration - local;
    }
    Apply(local);
}

void TweenCore::CompleteNow() {
    if (killed || completed) {
        return;
    }
    if (loops >= 0) {
        Goto(TotalDuration());
        return;
    }
    if (!LinksAlive()) {
        killed = true;
        return;
    }
    if (!started) {
        started = true;
        Begin();
    }
    Apply(duration);
    completed = true;
    if (onComplete) {
        const auto callback = onComplete;
        callback();
    }
}

void SequenceCore::AddTween(double at, std::shared_ptr<TweenCore> tween) {
    tween->inSequence = true;
    lastStart = at;
    duration = std::max(duration, static_cast<float>(at + tween->TotalDuration()));
    items_.push_back({at, std::move(tween), nullptr, false});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    lastStart = at;
    duration = std::max(duration, static_cast<float>(at));
    items_.push_back({at, nullptr, std::move(callback), false});
}

void SequenceCore::Apply(double time) {
    if (time < lastTime_ && loopType == LoopType::Restart) {
        // A new loop: callbacks and children play again.
        for (Item& item : items_) {
            item.fired = false;
            if (item.tween) {
                item.tween->completed = false;
            }
        }
    }
    lastTime_ = time;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];  // callbacks may not add items, so the reference holds
        if (item.tween) {
            const double local = time - item.at;
            if (!item.tween->killed && (local >= 0.0 || item.tween->started)) {
                item.tween->Goto(std::clamp(local, 0.0, item.tween->TotalDuration()));
            }
        } else if (!item.fired && time >= item.at && item.callback) {
            item.fired = true;
            const auto callback = item.callback;
            callback();
        }
    }
}

}  // namespace Orlek::Engine::detail
