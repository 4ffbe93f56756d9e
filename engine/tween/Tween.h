// Handle to a running tween or sequence, with fluent settings (ease, loops, delay, callbacks).
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Orlek::Engine {

namespace detail {
class TweenCore;
}

/// Shared handle to a tween; an empty handle ignores every call.
class Tween {
public:
    Tween() = default;
    /// Wraps a tween made by Tweens::*.
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    /// Sets the easing curve (OutQuad unless set).
    Tween& SetEase(Ease ease);
    /// Plays `loops` times (-1: endless), restarting or going back and forth.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// Waits `seconds` of game time before starting.
    Tween& SetDelay(float seconds);
    /// Calls `callback` once when the tween completes (not when killed without completing).
    Tween& OnComplete(std::function<void()> callback);
    /// Also ends (silently) when `object` is destroyed.
    Tween& SetLink(Object* object);

    /// Stops the tween; with `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    /// True while it has neither completed nor been killed (nor lost its target).
    bool IsActive() const;
    /// True once it completed.
    bool IsComplete() const;
    /// Duration of one loop in seconds.
    float Duration() const;

    /// The shared state (engine use).
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

/// A timeline of tweens, intervals and callbacks played as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Wraps a sequence made by Tweens::NewSequence.
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    /// Adds `tween` at the end; the sequence drives it from now on.
    Sequence& Append(const Tween& tween);
    /// Adds `tween` at the start of the previously added one, to play alongside it.
    Sequence& Join(const Tween& tween);
    /// Adds `tween` at `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    /// Adds a call at the end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Adds a call at `time` seconds from the start.
    Sequence& InsertCallback(float time, std::function<void()> callback);
    /// Adds a pause at the end.
    Sequence& AppendInterval(float seconds);
};

}  // namespace Orlek::Engine
