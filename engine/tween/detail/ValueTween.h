// A tween of one value through a getter and a setter, start read when it begins.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/detail/TweenCore.h"

namespace Orlek::Engine::detail {

/// Interpolates from the value at the start to `end`; `resolveEnd` may adjust the end then.
template <class V>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    /// Lets the end depend on the start (shortest-way rotation).
    std::function<V(V start, V end)> resolveEnd;

protected:
    void Begin() override {
        start_ = getter_();
        target_ = resolveEnd ? resolveEnd(start_, end_) : end_;
    }
    void Apply(double time) override {
        const float t = duration > 0.0f ? static_cast<float>(time / duration) : 1.0f;
        const float eased = EaseValue(ease, t);
        setter_(start_ + (target_ - start_) * eased);
    }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V end_;
    V start_{};
    V target_{};
};

}  // namespace Orlek::Engine::detail
