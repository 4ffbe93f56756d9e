// Shared state and timing of one tween or sequence (used by Tween, Sequence and TweenManager).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Orlek::Engine::detail {

/// Timing, loops and callbacks; subclasses say what a point in time looks like.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::vector<Ref<Object>> links;  // the tween dies silently with any of these
    bool killed = false;
    bool completed = false;
    bool started = false;
    bool inSequence = false;
    double elapsed = 0.0;  // including the delay
    std::uint64_t createdFrame = 0;

    /// True while every linked object lives.
    bool LinksAlive() const;
    /// Delay plus all loops (endless loops count once, as inside a sequence).
    double TotalDuration() const;
    /// Moves the tween by `dt` seconds.
    void Advance(double dt);
    /// Shows the tween at `time` since its start (delay included); completes when past the end.
    void Goto(double time);
    /// Jumps to the end value and completes (once).
    void CompleteNow();

protected:
    /// Reads the start values (at the end of the delay).
    virtual void Begin() {}
    /// Shows the tween at `time` within one loop (0 .. duration).
    virtual void Apply(double time) = 0;
};

}  // namespace Orlek::Engine::detail
