// Rasters made on the worker: stand-ins while they are made, the same still pictures once in,
// and a cache that keeps only what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A closed popup's large rasters go with it rather than the idle frames later: those of a file
// nothing draws any more. A file also drawn beneath the popup keeps them, and a small picture's
// raster waits the idle frames as before.
TEST(BackgroundRaster, AClosedPopupsLargeRastersGoWithIt) {
    struct Case {
        const char* what;
        bool alsoBeneath;
        bool panelKept;
    };
    const Case cases[] = {
        {"a file only the popup draws", false, false},
        {"a file drawn beneath the popup too", true, true},
    };
    const auto white = TestArt("square_white.svg");
    const auto red = TestArt("square_red.svg");
    const auto blue = TestArt("square_blue.svg");
    ASSERT_TRUE(white && red && blue);
    for (const Case& c : cases) {
        SceneRig rig;
        GameObject* scene = rig.MakeCanvas("Scene");
        rig.UiImage("Under", scene, {540.0f, 960.0f}, {1080.0f, 1920.0f}, "square_white.svg");
        if (c.alsoBeneath) {
            rig.UiImage("Same", scene, {200.0f, 200.0f}, {200.0f, 200.0f}, "square_red.svg");
        }
        GameObject* popup = rig.MakeCanvas("Popup", 10);
        Color dimming = Color::Black();
        dimming.a = 0.5f;
        rig.UiImage("Dim", popup, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = dimming;
        // 500 x 600 pixels at this size: more than TextureCache::kLargeBytes.
        rig.UiImage("Panel", popup, {540.0f, 960.0f}, {1000.0f, 1200.0f}, "square_red.svg");
        rig.UiImage("Icon", popup, {540.0f, 960.0f}, {200.0f, 200.0f}, "square_blue.svg");
        ASSERT_GE(500u * 600u * 4u, TextureCache::kLargeBytes);
        for (int frame = 0; frame < 4; ++frame) {
            rig.Draw();
        }
        TextureCache& cache = rig.picture.painter().textures();
        ASSERT_NE(cache.Find(*red, 500, 600), nullptr) << c.what;
        ASSERT_NE(cache.Find(*blue, 100, 100), nullptr) << c.what;
        popup->SetActive(false);
        rig.Draw();
        EXPECT_EQ(cache.Find(*red, 500, 600) != nullptr, c.panelKept) << c.what;
        EXPECT_NE(cache.Find(*blue, 100, 100), nullptr) << c.what;
        EXPECT_NE(cache.Find(*white, 540, 960), nullptr) << c.what;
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

// A new scene drawn from stand-ins whose rasters then all arrive at once (the game's way in,
// headless): they are put in over a few frames, none of which repaints most of the picture,
// and then the picture is the one rasterising every picture when drawn gives.
TEST(BackgroundRaster, RastersArrivingTogetherReplaceTheirStandInsOverAFewFrames) {
    SceneRig direct;
    HeadlessRenderer worker(540, 960);
    SdlRenderer& painter = worker.painter();
    painter.SetBackgroundRasterising(true);
    RasterPreparation::Take();
    // Twelve tiles over the whole picture, a twelfth of it each.
    GameObject* tiles = direct.MakeCanvas("Tiles");
    const char* const art[] = {"square_red.svg", "square_blue.svg", "square_green.svg",
                               "split_red_blue.svg"};
    for (int i = 0; i < 12; ++i) {
        const Vector2 centre{180.0f + 360.0f * static_cast<float>(i % 3),
                             240.0f + 480.0f * static_cast<float>(i / 3)};
        Image* tile =
            direct.UiImage("Tile" + std::to_string(i), tiles, centre, {360.0f, 480.0f}, art[i % 4]);
        RasterPreparation::Prepare(tile->sprite);
    }
    GameObject* fade = direct.MakeCanvas("Fade", 100);
    direct.UiImage("Cover", fade, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = Color::Black();
    // The stand-ins are made first (an empty frame takes the preparations); the scene comes
    // in under its cover, then every exact raster is in.
    worker.Render(DrawList{});
    painter.textures().Flush();
    worker.Render(BuildFrame());
    ASSERT_TRUE(painter.upgradesPending());
    painter.textures().Flush();
    fade->SetActive(false);
    const long long half = 540LL * 960 / 2;
    int upgradeFrames = 0;
    for (int frame = 0; frame < 20 && painter.upgradesPending(); ++frame) {
        worker.Render(BuildFrame());
        // The first frame after the cover puts the whole picture back from the copy.
        if (frame > 0) {
            EXPECT_GT(painter.lastPaintedPixels(), 0) << "frame " << frame;
            EXPECT_LE(painter.lastPaintedPixels(), half) << "frame " << frame;
        }
        ++upgradeFrames;
    }
    EXPECT_GE(upgradeFrames, 3);
    EXPECT_FALSE(painter.upgradesPending());
    const DrawList still = BuildFrame();
    for (int frame = 0; frame < 3; ++frame) {
        direct.picture.painter().Invalidate();
        direct.picture.Render(still);  // its sizes settle
    }
    EXPECT_TRUE(worker.SamePixels(direct.picture));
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

// A large raster of long runs (a panel, the sky) waits as runs, so that its texture is never
// made beside a whole second copy; pictures of many colours, and small ones, wait as they are.
// Either way the texture holds exactly the rasterised pixels.
TEST(BackgroundRaster, LargeRastersOfLongRunsWaitAsRunsAndComeOutTheSame) {
    const std::string art = std::string(TESSALY_SOURCE_DIR) + "/content/art/";
    // A colour changing along every row: no two pixels side by side are the same.
    const std::string across = ::testing::TempDir() + "across.svg";
    {
        std::ofstream out(across);
        out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            << R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>)"
            << R"(<stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
            << R"svg(<rect width="100" height="100" fill="url(#g)"/></svg>)svg";
    }
    struct Case {
        std::string file;
        int w;
        int h;
        bool runs;
    };
    const std::vector<Case> cases{
        {art + "popup_panel.svg", 960, 1560, true},  // flat fills with rounded corners
        {art + "sky.svg", 1080, 1920, true},         // a gradient, row by row
        {art + "popup_panel.svg", 400, 600, false},  // under a MiB
        {across, 1000, 1000, false},                 // too many runs
    };
    BackgroundRasteriser worker;
    worker.Hold(true);
    for (const Case& c : cases) {
        worker.Submit(c.file, c.w, c.h, false);
    }
    worker.Hold(false);
    worker.WaitIdle();
    std::vector<BackgroundRasteriser::Done> done = worker.Take(~size_t{0});
    ASSERT_EQ(done.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        BackgroundRasteriser::Done& d = done[i];
        ASSERT_EQ(d.path, c.file);
        EXPECT_EQ(!d.runs.empty(), c.runs) << c.file << " " << c.w;
        EXPECT_EQ(d.surface == nullptr, c.runs) << c.file << " " << c.w;
        std::string error;
        const BackgroundRasteriser::Surface made =
            BackgroundRasteriser::Rasterise(c.file, c.w, c.h, error);
        ASSERT_TRUE(made);
        if (d.runs.empty()) {
            continue;
        }
        // Filled into rows wider than the picture, as a texture's may be.
        const int pitch = c.w * 4 + 64;
        std::vector<Uint8> filled(static_cast<size_t>(pitch) * c.h, 0);
        d.runs.Fill(filled.data(), pitch);
        for (int y = 0; y < c.h; ++y) {
            ASSERT_EQ(std::memcmp(filled.data() + static_cast<size_t>(y) * pitch,
                                  static_cast<const Uint8*>(made->pixels) +
                                      static_cast<size_t>(y) * made->pitch,
                                  static_cast<size_t>(c.w) * 4),
                      0)
                << c.file << " row " << y;
        }
    }

    // Through the cache, the texture made from the runs shows the rasterised pixels.
    SceneRig rig;
    TextureCache& cache = rig.picture.painter().textures();
    cache.EnableBackground();
    const auto panel = Sprite::Load(art + "popup_panel.svg");
    ASSERT_TRUE(panel);
    cache.Request(*panel, 960, 1560);
    cache.Flush();
    SDL_Texture* texture = cache.Find(*panel, 960, 1560);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.bytes(), 960u * 1560u * 4u);
    for (uint64_t frame = 0; frame < TextureCache::kPixelsAfterFrames; ++frame) {
        cache.BeginFrame();
        cache.Touch(*panel, 960, 1560);
    }
    const RasterPixels* pixels = cache.Pixels(*panel, texture);
    ASSERT_NE(pixels, nullptr);
    std::string error;
    const BackgroundRasteriser::Surface made =
        BackgroundRasteriser::Rasterise(art + "popup_panel.svg", 960, 1560, error);
    ASSERT_TRUE(made);
    const BackgroundRasteriser::Surface expected(
        SDL_ConvertSurfaceFormat(made.get(), pixels->surface->format->format, 0));
    ASSERT_TRUE(expected);
    for (int y = 0; y < 1560; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(pixels->surface->pixels) +
                                  static_cast<size_t>(y) * pixels->surface->pitch,
                              static_cast<const Uint8*>(expected->pixels) +
                                  static_cast<size_t>(y) * expected->pitch,
                              960u * 4u),
                  0)
            << "row " << y;
    }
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
