// Frame statistics: nearest-rank percentiles over every frame, the first one included.
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Orlek::Engine {

namespace {

// The value at or below which `fraction` of the sorted times lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double fraction) {
    // With no times, the clamp below would have an upper bound under its lower one, and there
    // would be no element to return.
    if (sorted.empty()) {
        return 0.0;
    }
    // Ranks count from 1. For ten times, 0.5 gives rank 5, the element at index 4, and 0.99 gives
    // ceil(9.9) = 10, the worst time.
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// A time exactly at the limit does not count as over.
std::size_t CountOver(const std::vector<double>& times, double limit) {
    return static_cast<std::size_t>(
        std::count_if(times.begin(), times.end(), [limit](double t) { return t > limit; }));
}

}  // namespace

// Both lists grow together, so one index means the same frame in each. The flag is pushed first
// because times_ is empty only before the first frame's time is added.
void FrameStats::Add(double milliseconds, bool bringsScene) {
    // The process's first frame sets everything up and has the long budget too.
    long_.push_back(bringsScene || times_.empty());
    times_.push_back(milliseconds);
}

std::string FrameStats::Summary() const {
    // Sorts a copy: times_ must stay in frame order to match long_ and to give frame numbers.
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    char line[160];
    std::snprintf(line, sizeof line,
                  "frame-stats: frames %zu, median %.1f ms, p99 %.1f ms, worst %.1f ms, over "
                  "%.1f ms: %zu",
                  sorted.size(), Percentile(sorted, 0.5), Percentile(sorted, 0.99), worst,
                  kBudgetMs, CountOver(sorted, kBudgetMs));
    return line;
}

std::string FrameStats::BudgetSummary() const {
    // Long frames are judged only by their worst time; the over-budget count covers the others,
    // unlike in Summary, which counts every frame.
    std::vector<double> longFrames;
    std::vector<double> others;
    for (std::size_t i = 0; i < times_.size(); ++i) {
        (long_[i] ? longFrames : others).push_back(times_[i]);
    }
    const auto worstOf = [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame-stats-budget: long frames %zu, worst %.1f ms (allowed %.1f); other "
                  "frames worst %.1f ms, over %.1f ms: %zu",
                  longFrames.size(), worstOf(longFrames), kLongBudgetMs, worstOf(others), kBudgetMs,
                  CountOver(others, kBudgetMs));
    return line;
}

std::string FrameStats::SlowestSummary(std::size_t count) const {
    std::vector<std::size_t> frames;
    for (std::size_t i = 0; i < times_.size(); ++i) {
        if (!long_[i]) {
            frames.push_back(i);
        }
    }
    // Keeps the middle iterator of partial_sort inside the list when fewer frames exist than asked
    // for.
    count = std::min(count, frames.size());
    // Ties keep the earlier frame first, so the line is the same for the same times.
    std::partial_sort(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count),
                      frames.end(), [this](std::size_t a, std::size_t b) {
                          return times_[a] > times_[b] || (times_[a] == times_[b] && a < b);
                      });
    std::string line = "frame-stats-slowest:";
    char item[48];
    for (std::size_t i = 0; i < count; ++i) {
        // Frame numbers are printed from 1. Times 30, 5, 9, 9 with only the first frame long and a
        // count of 2 print "#3 9.0 ms, #4 9.0 ms".
        std::snprintf(item, sizeof item, "%s #%zu %.1f ms", i == 0 ? "" : ",", frames[i] + 1,
                      times_[frames[i]]);
        line += item;
    }
    return line;
}

double FrameStats::ThreadCpuMs() {
    timespec now{};
    // Counts only the calling thread's CPU time, so sleeping adds nothing; take both readings of a
    // difference on the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace Orlek::Engine
