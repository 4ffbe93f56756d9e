// The design space takes the output's shape, never smaller than 1080 x 1920.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/DesignSize.h"
#include "engine/render/Letterbox.h"

namespace Orlek::Engine {
namespace {

// Runs DesignSizeFor over a table of output sizes and checks that a letterbox fit of each
// non-empty case needs no offset.
TEST(DesignSize, GrowsTheTallOrTheWideWayAndFillsTheOutputWithoutBars) {
    struct Case {
        float w, h, designW, designH;
    };
    // 1536 x 2048 is wider than 9:16, so the height stays 1920 and the width becomes 1920 * 1536 /
    // 2048 = 1440. 1920 x 1080 gives 3413.33, expected as 3413.
    const std::vector<Case> cases = {
        {540, 960, 1080, 1920},   {1080, 1920, 1080, 1920}, {1080, 2340, 1080, 2340},
        {1440, 3200, 1080, 2400}, {1536, 2048, 1440, 1920}, {1920, 1080, 3413, 1920},
        {0, 0, 1080, 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vector2 d = DesignSizeFor(c.w, c.h);
        EXPECT_EQ(d.x, c.designW);
        EXPECT_EQ(d.y, c.designH);
        if (c.w > 0) {
            const Letterbox box = Letterbox::Fit(d.x, d.y, c.w, c.h);
            EXPECT_EQ(box.offsetX, 0.0f);
            EXPECT_EQ(box.offsetY, 0.0f);
        }
    }
}

}  // namespace
}  // namespace Orlek::Engine
