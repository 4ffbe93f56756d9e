// The engine's frame clock and the drivers that say how long each frame lasted.
#pragma once

#include <chrono>
#include <cstdint>

namespace Orlek::Engine {

/// Game time: the sum of frame times since start, the current frame's delta, the fixed step.
class Clock {
public:
    /// Seconds of game time since start, sampled at the start of the frame.
    double time() const { return time_; }
    /// Duration of the current frame (the fixed step while fixed updates run).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// The fixed step, 0.02 s unless changed.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Changes the fixed step (values <= 0 are ignored).
    void SetFixedDeltaTime(float seconds);
    /// Frames begun since start; 0 before the first frame.
    std::uint64_t frameCount() const { return frameCount_; }

    /// Starts a frame of `dt` seconds (negative values count as 0).
    void BeginFrame(float dt);
    /// Number of fixed steps due this frame, consuming them from the accumulator.
    int TakeFixedSteps();
    /// Marks whether fixed updates are running (deltaTime then reads the fixed step).
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

    /// At most this many fixed steps run per frame; a longer stall drops the rest.
    static constexpr int kMaxFixedStepsPerFrame = 10;

private:
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    double accumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

/// Says how long the next frame lasts.
class IClockDriver {
public:
    virtual ~IClockDriver() = default;
    /// Duration of the frame about to run, in seconds.
    virtual float NextFrameDelta() = 0;
};

/// Fixed frame duration, for tests and headless runs.
class ManualClockDriver : public IClockDriver {
public:
    /// Every frame lasts `frameDelta` seconds.
    explicit ManualClockDriver(float frameDelta = 1.0f / 60.0f) : frameDelta_(frameDelta) {}
    /// Changes the duration of the following frames.
    void SetFrameDelta(float frameDelta) { frameDelta_ = frameDelta; }
    float NextFrameDelta() override { return frameDelta_; }

private:
    float frameDelta_;
};

/// Frame duration measured on the steady clock; long stalls count as kMaxFrameDelta.
class RealTimeClockDriver : public IClockDriver {
public:
    /// A stall (a dragged window, a slow load) advances game time by at most this much.
    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
    /// The first frame lasts 0 s.
    float NextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace Orlek::Engine
