// Tween timing: delay, loops (restart or yoyo) and completion.
#include <algorithm>
#include <cmath>

#include "engine/tween/detail/TweenCore.h"

namespace Orlek::Engine::detail {

// Turns elapsed time into a point within one loop and passes it to the subclass's Apply. Advance
// adds a step and calls Goto, which checks the kill flag and links, waits out the delay, calls
// Begin once, then applies a loop position or completes. CompleteNow takes the same route except
// for endless tweens.
bool TweenCore::LinksAlive() const {
    return std::all_of(links.begin(), links.end(),
                       [](const Ref<Object>& link) { return static_cast<bool>(link); });
}

// With delay 0.5, duration 2 and 3 loops this gives 6.5; endless gives 2.5.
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
        // Moved back into the delay after starting, the tween shows its start value again.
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
    // A zero duration completes even an endless tween, and keeps the division below from dividing
    // by zero.
    if (duration <= 0.0f || (loops >= 0 && t >= static_cast<double>(duration) * count)) {
        const bool backAtStart = loopType == LoopType::Yoyo && count % 2 == 0 && duration > 0.0f;
        Apply(backAtStart ? 0.0 : duration);
        if (!completed) {
            // Set before the callback, so a nested Goto or CompleteNow cannot fire it twice.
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
    // Odd loops run backwards: duration 2 and t 2.5 give loop 1, local 0.5, mirrored to 1.5.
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
    // Goto has no end for endless loops, so the end value is applied here directly.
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

}  // namespace Orlek::Engine::detail
