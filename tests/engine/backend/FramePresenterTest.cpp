// Frames are drawn only when their picture changes, plus one sharp draw once it holds still.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/FramePresenter.h"

namespace Orlek::Engine {
namespace {

// Feeds plain one-colour frames to a FramePresenter that paints into a headless renderer, and
// after each row of a step table compares the running count of frames drawn and the centre pixel.
// One presenter serves the whole table, so a row's expected count builds on the rows before it and
// their order matters.
DrawList Cleared(Color colour) {
    DrawList frame;
    frame.clearColor = colour;
    return frame;
}

TEST(FramePresenter, DrawsChangedFramesRepaintsOnRequestAndSettlesOnceStill) {
    HeadlessRenderer picture(54, 96);
    ASSERT_TRUE(picture.ok()) << picture.error();
    FramePresenter presenter(picture.painter());
    const DrawList red = Cleared(Color::FromBytes(255, 0, 0));
    const DrawList blue = Cleared(Color::FromBytes(0, 0, 255));
    struct Step {
        const char* what;
        const DrawList& frame;
        bool repaintFirst;
        int drawn;         ///< frames drawn after this step
        int presents = 1;  ///< times the frame is presented in this step
    };
    constexpr int kStill = FramePresenter::kSettleFrames;
    // With kStill = N, the first draw is followed by 1 + (N - 2) unchanged presents without a
    // draw; the next is the Nth and brings the sharp draw.
    const Step steps[] = {
        {"the first frame is drawn", red, false, 1},
        {"the same picture again is not", red, false, 1},
        {"held still a little longer: still not", red, false, 1, kStill - 2},
        {"held still long enough: one sharp draw", red, false, 2},
        {"then nothing while it holds", red, false, 2},
        {"still nothing", red, false, 2, kStill},
        {"a new picture is drawn", blue, false, 3},
        {"the same again is not", blue, false, 3},
        {"a repaint draws even the same picture", blue, true, 4},
        {"and counts as a fresh start: not again", blue, false, 4},
        {"back to the old picture", red, false, 5},
    };
    for (const Step& step : steps) {
        if (step.repaintFirst) {
            presenter.RepaintAll();
        }
        for (int i = 0; i < step.presents; ++i) {
            presenter.Present(step.frame);
        }
        EXPECT_EQ(presenter.framesDrawn(), step.drawn) << step.what;
        // The member is a reference, so its address tells which list is meant. Undrawn steps are
        // checked too: a skipped frame must leave the picture standing.
        const uint32_t expected = &step.frame == &red ? 0xff0000u : 0x0000ffu;
        EXPECT_EQ(picture.PixelAt(27, 48), expected) << step.what;
    }
}

}  // namespace
}  // namespace Orlek::Engine
