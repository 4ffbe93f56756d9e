// Per-frame CPU time of the frame loop's work, summed up at exit (--frame-stats).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Orlek::Engine {

/// The CPU time each frame's work took, and which frames may take longer: the first one of
/// the process and those that bring in a new scene.
class FrameStats {
public:
    /// A frame's budget in milliseconds (60 frames a second), and that of the frames allowed
    /// to take longer.
    static constexpr double kBudgetMs = 16.7;
    static constexpr double kLongBudgetMs = 33.0;

    /// Records one frame; `bringsScene` when it switched scenes or first drew the new one.
    void Add(double milliseconds, bool bringsScene);
    std::size_t frames() const { return times_.size(); }
    /// "frame-stats: frames N, median X ms, p99 Y ms, worst Z ms, over 16.7 ms: K".
    std::string Summary() const;
    /// The frames held to the normal budget, and those allowed the long one:
    /// "frame-stats-budget: long frames N, worst X ms (allowed 33.0); other frames worst Y ms,
    /// over 16.7 ms: K".
    std::string BudgetSummary() const;
    /// The slowest frames held to the normal budget, slowest first, by their number counted
    /// from 1: "frame-stats-slowest: #184 18.9 ms, #1004 15.3 ms, ..." (at most `count`).
    /// Which frame it was tells where to look (a popup's pop-in, a scene's first frames).
    std::string SlowestSummary(std::size_t count = 5) const;

    /// The thread's CPU time so far, in milliseconds (what a frame's work costs, not the
    /// time it waited or was preempted).
    static double ThreadCpuMs();

private:
    std::vector<double> times_;
    std::vector<bool> long_;
};

}  // namespace Orlek::Engine
