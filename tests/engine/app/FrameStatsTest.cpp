// The --frame-stats summary: nearest-rank percentiles, and which frames have the long budget.
#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

namespace Orlek::Engine {
namespace {

TEST(FrameStatsTest, SummarisesEveryFrameInTheDocumentedForm) {
    FrameStats stats;
    EXPECT_EQ(stats.Summary(),
              "frame-stats: frames 0, median 0.0 ms, p99 0.0 ms, worst 0.0 ms, over 16.7 ms: 0");
    // 100 frames: 1..100 ms / 10, so the median is the 50th and p99 the 99th value.
    for (int i = 100; i >= 1; --i) {
        stats.Add(i / 10.0, false);
    }
    stats.Add(20.0, false);  // over the budget
    EXPECT_EQ(stats.Summary(),
              "frame-stats: frames 101, median 5.1 ms, p99 10.0 ms, worst 20.0 ms, over 16.7 "
              "ms: 1");
}

TEST(FrameStatsTest, FirstFrameAndSceneFramesHaveTheLongBudget) {
    FrameStats stats;
    stats.Add(30.0, false);  // the process's first frame
    stats.Add(2.0, false);
    stats.Add(25.0, true);  // brings in a scene
    stats.Add(17.0, false);
    EXPECT_EQ(stats.BudgetSummary(),
              "frame-stats-budget: long frames 2, worst 30.0 ms (allowed 33.0); other frames "
              "worst 17.0 ms, over 16.7 ms: 1");
    EXPECT_NE(stats.Summary().find("over 16.7 ms: 3"), std::string::npos);
}

TEST(FrameStatsTest, NamesTheSlowestFramesOfTheNormalBudgetByNumber) {
    FrameStats stats;
    EXPECT_EQ(stats.SlowestSummary(), "frame-stats-slowest:");
    stats.Add(40.0, false);  // the first frame: long budget, not listed
    stats.Add(3.0, false);
    stats.Add(9.0, false);
    stats.Add(31.0, true);  // brings in a scene: not listed
    stats.Add(9.0, false);  // ties keep frame order
    stats.Add(12.5, false);
    EXPECT_EQ(stats.SlowestSummary(3), "frame-stats-slowest: #6 12.5 ms, #3 9.0 ms, #5 9.0 ms");
    EXPECT_EQ(stats.SlowestSummary(10),
              "frame-stats-slowest: #6 12.5 ms, #3 9.0 ms, #5 9.0 ms, #2 3.0 ms");
}

}  // namespace
}  // namespace Orlek::Engine
