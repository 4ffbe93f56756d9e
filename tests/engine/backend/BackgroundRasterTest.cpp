// Rasters made on the worker: stand-ins while they are made, the same still pictures once in,
// and a cache that keeps only what is drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "SdlTestScene.h"
#include "engine/render/RasterPreparation.h"
#include "tests/support/StaticLayerCrossing.h"

namespace Orlek::Engine::Testing {
namespace {

TEST(BackgroundRaster, TheCacheFindsNearestSizesAndDropsWhatIsNotDrawn) {
    SceneRig rig;
    TextureCache& cache = rig.picture.painter().textures();
    cache.EnableBackground();
    const auto red = TestArt("square_red.svg");
    const auto blue = TestArt("square_blue.svg");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(cache.Nearest(*red, 40, 40), nullptr);
    cache.Request(*red, 20, 20, false, true);  // pinned, as prepared pictures are
    cache.Request(*red, 80, 80);
    cache.Request(*red, 80, 80);  // queued once
    cache.Request(*blue, 50, 50);
    EXPECT_EQ(cache.pending(), 3u);
    EXPECT_EQ(cache.Find(*red, 80, 80), nullptr);
    cache.Flush();
    EXPECT_EQ(cache.pending(), 0u);
    ASSERT_NE(cache.Find(*red, 80, 80), nullptr);
    int w = 0;
    int h = 0;
    // The smallest at least as large, else the largest; never another file's.
    EXPECT_EQ(cache.Nearest(*red, 40, 40, w, h), cache.Find(*red, 80, 80));
    EXPECT_EQ(w, 80);
    EXPECT_EQ(cache.Nearest(*red, 10, 10, w, h), cache.Find(*red, 20, 20));
    EXPECT_EQ(cache.Nearest(*red, 200, 200, w, h), cache.Find(*red, 80, 80));
    // Only the blue square goes on being drawn: the unpinned red raster goes, the pinned one
    // stays to stand in for the next first draw.
    cache.SetIdleFrames(30);
    for (int frame = 0; frame < 120; ++frame) {
        cache.BeginFrame();
        cache.Touch(*blue, 50, 50);
    }
    EXPECT_EQ(cache.Find(*red, 80, 80), nullptr);
    EXPECT_NE(cache.Find(*red, 20, 20), nullptr);
    EXPECT_NE(cache.Find(*blue, 50, 50), nullptr);
    EXPECT_EQ(cache.bytes(), (20u * 20u + 50u * 50u) * 4u);
}

// A crossing drawn as the game draws it (partial repaints, composed scenery) with rasters from
// the worker, the game's art prepared first: once the picture holds still and the worker is
// done, the pixels are those of rasterising every picture when drawn.
TEST(BackgroundRaster, StillPicturesMatchRasterisingOnTheFramePath) {
    Tessaly::Testing::CrossingScene game(std::filesystem::path(TESSALY_BINARY_DIR) /
                                         "background-raster-test");
    HeadlessRenderer direct(540, 960);
    HeadlessRenderer worker(540, 960);
    worker.painter().SetBackgroundRasterising(true);
    RasterPreparation::Take();
    EXPECT_GT(RasterPreparation::PrepareFolder("art"), 20);
    bool sawStandIn = false;
    for (int frame = 0; frame < 150; ++frame) {
        game.Step();
        const DrawList picture = BuildFrame();
        direct.Render(picture);
        worker.Render(picture);
        sawStandIn = sawStandIn || worker.painter().upgradesPending();
    }
    EXPECT_TRUE(sawStandIn) << "the first frames should wait for no raster";
    // The picture holds still: drawn again until every stand-in is replaced.
    const DrawList still = BuildFrame();
    for (int frame = 0; frame < 3; ++frame) {
        direct.painter().Invalidate();
        direct.Render(still);
        worker.painter().textures().Flush();
        worker.painter().Invalidate();
        worker.Render(still);
    }
    EXPECT_FALSE(worker.painter().upgradesPending());
    EXPECT_TRUE(worker.SamePixels(direct));
}

}  // namespace
}  // namespace Orlek::Engine::Testing
