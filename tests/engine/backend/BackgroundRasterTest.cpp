// Rasters made on the worker: stand-ins while they are made, the same still pictures once in,
// and a cache that keeps only what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Files whose paths differ only in a few letters (or in length) keep their rasters apart, and a
// raster left undrawn goes the frame it has been idle too long, however many others are drawn.
TEST(BackgroundRaster, EachFilesRastersStayApartAndGoOnceIdle) {
    SceneRig rig;
    TextureCache& cache = rig.picture.painter().textures();
    const std::vector<std::string> names{"square_red.svg", "square_blue.svg", "square_green.svg",
                                         "square_white.svg"};
    std::vector<std::shared_ptr<Sprite>> files;
    for (const std::string& name : names) {
        files.push_back(TestArt(name));
        ASSERT_TRUE(files.back()) << name;
    }
    const auto small = [](size_t i) { return 10 + static_cast<int>(i); };
    const auto large = [](size_t i) { return 30 + static_cast<int>(i); };
    // What each file's two rasters take (a raster may come out a pixel off its size).
    std::vector<size_t> bytes;
    for (size_t i = 0; i < files.size(); ++i) {
        const size_t before = cache.bytes();
        cache.Request(*files[i], small(i), small(i));
        cache.Request(*files[i], large(i), large(i));
        bytes.push_back(cache.bytes() - before);
        ASSERT_GE(bytes.back(),
                  static_cast<size_t>(small(i) * small(i) + large(i) * large(i)) * 4u);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        int w = 0;
        int h = 0;
        EXPECT_EQ(cache.Nearest(*files[i], 20, 20, w, h), cache.Find(*files[i], large(i), large(i)))
            << names[i];
        EXPECT_EQ(w, large(i)) << names[i];
        EXPECT_EQ(cache.Nearest(*files[i], 5, 5, w, h), cache.Find(*files[i], small(i), small(i)))
            << names[i];
        EXPECT_EQ(cache.Nearest(*files[i], 90, 90, w, h), cache.Find(*files[i], large(i), large(i)))
            << names[i];
    }
    const auto bytesOf = [&](size_t i) { return bytes[i]; };
    // Green is drawn every frame, white until frame 25, red and blue never again.
    constexpr int kIdle = 10;
    constexpr int kWhiteUntil = 25;
    cache.SetIdleFrames(kIdle);
    for (int frame = 1; frame <= 60; ++frame) {
        cache.BeginFrame();
        for (size_t i = 2; i < files.size(); ++i) {
            if (i == 2 || frame <= kWhiteUntil) {
                cache.Touch(*files[i], small(i), small(i));
                cache.Touch(*files[i], large(i), large(i));
            }
        }
        size_t expected = bytesOf(2);
        expected += frame <= kIdle ? bytesOf(0) + bytesOf(1) : 0;
        expected += frame <= kWhiteUntil + kIdle ? bytesOf(3) : 0;
        ASSERT_EQ(cache.bytes(), expected) << "frame " << frame;
    }
}

// The pixels a scaled mirror is stretched from are copied only for a raster that has stayed a
// few frames: the sizes of a character growing in each come for a frame or two.
TEST(BackgroundRaster, PixelsAreKeptOnlyForARasterThatStays) {
    SceneRig rig;
    TextureCache& cache = rig.picture.painter().textures();
    const auto red = TestArt("square_red.svg");
    ASSERT_TRUE(red);
    cache.Request(*red, 40, 40);
    SDL_Texture* texture = cache.Find(*red, 40, 40);
    ASSERT_NE(texture, nullptr);
    const size_t rasterBytes = cache.bytes();
    EXPECT_EQ(cache.Pixels(*red, texture), nullptr);
    for (uint64_t frame = 0; frame < TextureCache::kPixelsAfterFrames; ++frame) {
        cache.BeginFrame();
        cache.Touch(*red, 40, 40);
    }
    const RasterPixels* pixels = cache.Pixels(*red, texture);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->surface->w, 40);
    EXPECT_EQ(cache.bytes(), rasterBytes + 40u * 40u * 4u);
}

// Pictures named for later stay out of the preparation list until they are asked for, once,
// and the rest of the folder goes ahead without them.
TEST(BackgroundRaster, PicturesHeldBackArePreparedOnlyWhenLetThrough) {
    const std::string folder = std::string(TESSALY_SOURCE_DIR) + "/content/art/showcase";
    const std::string red = folder + "/square_red.svg";
    RasterPreparation::Take();
    const auto paths = [](const std::vector<std::shared_ptr<const Sprite>>& sprites) {
        std::vector<std::string> out;
        for (const auto& sprite : sprites) {
            out.push_back(sprite->path());
        }
        return out;
    };
    const int all = RasterPreparation::PrepareFolder(folder, {red, folder + "/no-such.svg"});
    ASSERT_GT(all, 2);
    const std::vector<std::string> first = paths(RasterPreparation::Take());
    EXPECT_EQ(static_cast<int>(first.size()), all - 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), red), 0);
    EXPECT_EQ(RasterPreparation::PrepareHeldBack(), 1);
    EXPECT_EQ(paths(RasterPreparation::Take()), std::vector<std::string>{red});
    EXPECT_EQ(RasterPreparation::PrepareHeldBack(), 0);
    EXPECT_TRUE(RasterPreparation::Take().empty());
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

// A still picture first drawn from another raster than its own (its stand-in, or a raster of
// another size while its size moved) gets its own once its size holds, even when every frame
// repaints only round something small moving over it (a pulsing button on the bank): a kept
// picture keeps the raster it was drawn with, but not a stand-in for good.
TEST(BackgroundRaster, APictureKeptUnderPartialRepaintsGetsItsOwnRaster) {
    for (const bool grows : {false, true}) {
        SCOPED_TRACE(grows ? "grown into its size" : "first drawn at its size");
        SceneRig direct;
        HeadlessRenderer worker(540, 960);
        worker.painter().SetBackgroundRasterising(true);
        RasterPreparation::Take();
        SpriteRenderer* ground = direct.WorldSprite("Ground", "split_red_blue.svg", {});
        RasterPreparation::Prepare(ground->sprite);
        SpriteRenderer* mover = direct.WorldSprite("Mover", "square_green.svg", {}, 1);
        mover->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});
        // Only the half-size stand-in is ready when the ground first shows.
        ground->color.a = 0.0f;
        worker.Render(BuildFrame());
        worker.painter().textures().Flush();
        ground->color.a = 1.0f;
        int wholeGrounds = 0;
        for (int frame = 0; frame < 70; ++frame) {
            const float scale = grows ? std::min(6.0f, 3.0f + static_cast<float>(frame)) : 6.0f;
            ground->transform()->SetLocalScale({scale, scale, 1.0f});
            const float x = -1.0f + 0.05f * static_cast<float>(frame);
            mover->transform()->SetPosition({x, 0.0f, 0.0f});
            const DrawList picture = BuildFrame();
            direct.picture.Render(picture);
            worker.Render(picture);
            if (frame > 40 && frame < 60 &&
                worker.painter().lastPaintedPixels() > 540LL * 960 / 20) {
                // Waiting for its raster, the ground is not repainted with the stand-in again;
                // only once, if the worker brings the raster before it is flushed.
                ++wholeGrounds;
            }
            if (frame == 60) {
                worker.painter().textures().Flush();
            }
        }
        EXPECT_LE(wholeGrounds, 1);
        EXPECT_FALSE(worker.painter().upgradesPending());
        EXPECT_TRUE(worker.SamePixels(direct.picture));
    }
}

// A file that cannot be drawn is reported once and then simply left out: no stand-in waits for
// it, so the picture is not drawn again and again.
TEST(BackgroundRaster, AnUnreadableFileLeavesNoPendingStandIn) {
    SceneRig rig;
    rig.picture.painter().SetBackgroundRasterising(true);
    const std::string missing = std::string(TESSALY_BINARY_DIR) + "/no-such-picture.svg";
    SpriteRenderer* r = rig.WorldSprite("Missing", "square_red.svg", {});
    r->sprite = Sprite::Create(missing, 100, 100);
    rig.Draw();
    EXPECT_TRUE(rig.picture.painter().upgradesPending());
    rig.picture.painter().textures().Flush();
    rig.Draw();
    rig.Draw();
    EXPECT_FALSE(rig.picture.painter().upgradesPending());
    EXPECT_TRUE(rig.picture.painter().textures().Failed(*r->sprite));
}

// A white picture under a dimming layer, both over the whole design area.
void WhiteUnderDim(SceneRig& rig, const std::shared_ptr<Sprite>& white,
                   const std::shared_ptr<Sprite>& dim) {
    GameObject* canvas = rig.MakeCanvas("Canvas");
    rig.UiBox("Under", canvas, {540, 960}, {1080, 1920})
        ->gameObject()
        ->AddComponent<Image>()
        ->sprite = white;
    rig.UiBox("Dim", canvas, {540, 960}, {1080, 1920})
        ->gameObject()
        ->AddComponent<Image>()
        ->sprite = dim;
}

// A dimming layer is one see-through colour all over: drawn as a blended fill at any size, it
// holds no full-screen raster and darkens what is under it as the picture would.
TEST(BackgroundRaster, FlatPicturesAreDrawnAsFillsWithoutAFullSizeRaster) {
    SceneRig rig;
    const auto white = TestArt("square_white.svg");
    const auto dim = Sprite::Load("art/dim.svg");
    ASSERT_TRUE(white && dim);
    WhiteUnderDim(rig, white, dim);
    for (int frame = 0; frame < 4; ++frame) {
        rig.picture.painter().Invalidate();
        rig.Draw();
    }
    TextureCache& cache = rig.picture.painter().textures();
    SDL_Color colour;
    ASSERT_TRUE(cache.FlatColour(*dim, colour));
    EXPECT_NEAR(colour.a, 140, 1);  // opacity 0.55
    // White under 55 % black: 255 * 0.45 = 115, give or take the rounding of the blend.
    const uint32_t centre = rig.At(270, 480);
    EXPECT_NEAR(R(centre), 115, 1);
    EXPECT_EQ(R(centre), G(centre));
    // The white square: a step size, then its exact size; the dim: its first raster only.
    EXPECT_EQ(cache.loads(), 3);
    SDL_Color opaque;
    EXPECT_FALSE(cache.FlatColour(*white, opaque)) << "opaque pictures keep their rasters";
}

// A dimming layer asked for at the size of the screen before its small preparation was made
// cost a 16 MiB raster of one colour. The large size waits for the small one, and once that
// comes out flat the large one is taken off the queue unmade; other files go on as queued.
TEST(BackgroundRaster, AFlatPictureIsNotMadeAgainAtALargerSize) {
    BackgroundRasteriser worker;
    const std::string art = std::string(TESSALY_SOURCE_DIR) + "/content/art/";
    const std::string dim = art + "dim.svg";
    const std::string red = art + "showcase/square_red.svg";
    worker.Hold(true);
    worker.Submit(dim, 32, 32, false);  // a preparation, behind everything urgent
    worker.Submit(red, 600, 600, true);
    worker.Submit(dim, 2048, 2048, true);
    worker.Submit(dim, 900, 1600, true);
    worker.Hold(false);
    worker.WaitIdle();
    std::vector<std::pair<int, int>> made;
    std::vector<std::pair<int, int>> dropped;
    for (BackgroundRasteriser::Done& done : worker.Take(~size_t{0})) {
        if (done.path == dim) {
            made.emplace_back(done.w, done.h);
            EXPECT_TRUE(done.flat);
            dropped.insert(dropped.end(), done.dropped.begin(), done.dropped.end());
        } else {
            EXPECT_EQ(done.w, 600);
            EXPECT_FALSE(done.flat);
        }
    }
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{32, 32}}));
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<std::pair<int, int>>{{900, 1600}, {2048, 2048}}));
}

// The worker drops the larger sizes of a flat picture unmade: the cache must forget them too,
// or a screenshot's Flush waits for them for ever.
TEST(BackgroundRaster, AFlushReturnsWhenTheWorkerDropsAFlatPicturesSizes) {
    SceneRig rig;
    SdlRenderer& painter = rig.picture.painter();
    painter.SetBackgroundRasterising(true);
    TextureCache& cache = painter.textures();
    const auto dim = Sprite::Load("art/dim.svg");
    ASSERT_TRUE(dim);
    cache.Request(*dim, 32, 32, false);
    cache.Request(*dim, 2048, 2048);
    cache.Request(*dim, 900, 1600);
    cache.Flush();
    EXPECT_EQ(cache.pending(), 0u);
    SDL_Color colour;
    EXPECT_TRUE(cache.FlatColour(*dim, colour));
    EXPECT_EQ(cache.bytes(), 0u) << "no raster of one colour held";
}

// A flat picture's raster from the worker is not made a texture: a dimming layer's would be a
// full-screen texture made on the frame path for nothing. It stands in for nothing and is
// drawn as a fill; asked for (a turned dim), its texture is made then.
TEST(BackgroundRaster, AFlatPictureFromTheWorkerKeepsNoTexture) {
    SceneRig rig;
    SdlRenderer& painter = rig.picture.painter();
    painter.SetBackgroundRasterising(true);
    TextureCache& cache = painter.textures();
    const auto white = TestArt("square_white.svg");
    const auto dim = Sprite::Load("art/dim.svg");
    ASSERT_TRUE(white && dim);
    cache.Request(*dim, 540, 960);
    cache.Flush();
    SDL_Color colour;
    ASSERT_TRUE(cache.FlatColour(*dim, colour));
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.Nearest(*dim, 540, 960), nullptr) << "no stand-in";
    // Drawn over white as a fill, with no stand-in waiting for its raster.
    WhiteUnderDim(rig, white, dim);
    for (int frame = 0; frame < 4; ++frame) {
        cache.Flush();
        rig.Draw();
    }
    EXPECT_FALSE(painter.upgradesPending());
    EXPECT_NEAR(R(rig.At(270, 480)), 115, 1);
    EXPECT_EQ(cache.Nearest(*dim, 540, 960), nullptr) << "drawn without a texture";
    const size_t bytes = cache.bytes();
    EXPECT_NE(cache.Find(*dim, 540, 960), nullptr) << "made when asked for";
    EXPECT_EQ(cache.bytes() - bytes, 540u * 960u * 4u);
}

}  // namespace
}  // namespace Orlek::Engine::Testing
