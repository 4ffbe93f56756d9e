// Runs engine frames until a frame budget is spent or a quit is requested.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Orlek::Engine {

class Runtime;
class FrameStats;

/// How a frame loop runs.
struct FrameLoopOptions {
    /// Stop after this many frames; negative runs until a quit is requested.
    std::int64_t maxFrames = -1;
    /// Each frame lasts this many game seconds; 0 measures real time instead.
    float fixedFrameTime = 0.0f;
    /// Sleep so that frames start at most this often (0: as fast as possible).
    float targetFrameRate = 60.0f;
    /// When set, each frame's CPU time is recorded here (--frame-stats).
    FrameStats* stats = nullptr;
};

/// Drives a Runtime frame after frame; main() stays a few lines.
class FrameLoop {
public:
    explicit FrameLoop(Runtime& runtime) : runtime_(runtime) {}
    /// Runs until the budget is spent or Runtime::RequestQuit; returns the frames run.
    std::int64_t Run(const FrameLoopOptions& options);
    /// While `suspended` says true the game stands still: frames run with no time passing.
    void SetSuspended(std::function<bool()> suspended) { suspended_ = std::move(suspended); }

private:
    Runtime& runtime_;
    std::function<bool()> suspended_;
};

}  // namespace Orlek::Engine
