// A sequence's timeline: children placed at times, callbacks fired as time passes them.
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

namespace Orlek::Engine::detail {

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
