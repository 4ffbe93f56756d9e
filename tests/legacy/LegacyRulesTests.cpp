// The legacy variant's small rules: level scene names and the start scene's loading bar.
#include <gtest/gtest.h>

#include "legacy/LegacySceneName.h"
#include "legacy/StartSceneOld.h"

namespace Orlek::Tessaly {
namespace {

TEST(LegacySceneName, FillsTheIdWithAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {1, "Level_01"}, {5, "Level_05"}, {12, "Level_12"}, {123, "Level_123"}};
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(Utils::GetSceneNameByLevelId(id), name);
    }
}

TEST(StartSceneOldBar, ShowsTheSmallestOfLoadTimeAndRecords) {
    // 10 records, 0.4 s after start, 4 loaded: the time gives 0.2, the records 0.4.
    EXPECT_FLOAT_EQ(StartSceneOld::BarValue(0.9f, 0.4f, 4, 10), 0.2f);
    EXPECT_FLOAT_EQ(StartSceneOld::BarValue(0.09f, 0.4f, 4, 10), 0.1f);
    // The bar never runs ahead of the records loaded, even with the time and the load done.
    EXPECT_FLOAT_EQ(StartSceneOld::BarValue(0.9f, 5.0f, 9, 10), 0.9f);
    EXPECT_FLOAT_EQ(StartSceneOld::BarValue(0.9f, 2.0f, 10, 10), 1.0f);
    // The load share is limited to 0..1.
    EXPECT_FLOAT_EQ(StartSceneOld::BarValue(1.0f, 3.0f, 10, 10), 1.0f);
}

}  // namespace
}  // namespace Orlek::Tessaly
