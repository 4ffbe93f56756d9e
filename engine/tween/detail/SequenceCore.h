// A sequence's timeline: child tweens and callbacks placed at times.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace Orlek::Engine::detail {

/// Plays its items by its own time; callbacks fire when the time passes them going forward.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    /// Places a child tween at `at` seconds.
    void AddTween(double at, std::shared_ptr<TweenCore> tween);
    /// Places a callback at `at` seconds.
    void AddCallback(double at, std::function<void()> callback);
    /// Start of the previously placed item (where Join puts the next one).
    double lastStart = 0.0;

protected:
    void Apply(double time) override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items_;
    double lastTime_ = 0.0;
};

}  // namespace Orlek::Engine::detail
