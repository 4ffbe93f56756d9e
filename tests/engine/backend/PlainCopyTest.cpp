// Mirrored pictures drawn from mirrored copies of their rasters, and opaque ones copied
// unblended, must give the pixels of SDL's own flip and blend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"

namespace Orlek::Engine::Testing {
namespace {

std::shared_ptr<const Sprite> Art(const std::string& name) {
    return Sprite::Load(std::string(TESSALY_SOURCE_DIR) + "/content/art/" + name);
}

QuadCommand Picture(std::shared_ptr<const Sprite> sprite, DrawRect dst, bool flipX, bool flipY) {
    QuadCommand quad;
    quad.sprite = std::move(sprite);
    quad.dst = dst;
    quad.flipX = flipX;
    quad.flipY = flipY;
    return quad;
}

// A picture in a table of cases.
struct Shown {
    std::shared_ptr<const Sprite> sprite;
    DrawRect dst;
    bool flipX = false;
    bool flipY = false;
    float alpha = 1.0f;
    DrawRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    float shrink = 0.0f;       ///< design pixels a frame: a size on the move, drawn from a step
    float rasterScale = 1.0f;  ///< > 1: drawn from the raster of a larger picture
    bool tinted = true;
};

// The same frames drawn with the shortcuts and by SDL's own flip and blend.
class PlainCopy : public ::testing::Test {
protected:
    void SetUp() override { sdl.painter().SetPlainCopies(false); }
    /// Draws `frame` both ways after moving its last command, a small fill, over `under`: one
    /// part repainted at a time.
    bool DrawnAlike(DrawList& frame, const DrawRect& under, int step) {
        auto& mover = std::get<QuadCommand>(frame.commands.back());
        mover.dst = {under.x + 40.0f + static_cast<float>(step), under.y + 30.0f, 61.5f, 47.3f};
        copies.Render(frame);
        sdl.Render(frame);
        return copies.SamePixels(sdl);
    }
    /// Case `c` at frame `step`: shrunk by its step, tinted or not, drawn from the raster of
    /// its size times its raster scale.
    static QuadCommand Placed(const Shown& c, int step) {
        const float by = c.shrink * static_cast<float>(step);
        QuadCommand quad = Picture(c.sprite, c.dst, c.flipX, c.flipY);
        quad.dst.w -= by;
        quad.dst.h -= by * c.dst.h / c.dst.w;
        if (c.tinted) {
            quad.color = Color::FromBytes(230, 240, 255);
        }
        quad.color.a = c.alpha;
        quad.uv = c.uv;
        quad.fullW = quad.dst.w / c.uv.w * c.rasterScale;
        quad.fullH = quad.dst.h / c.uv.h * c.rasterScale;
        return quad;
    }
    /// Draws the cases for `steps` frames, both ways, each frame one part repainted.
    ::testing::AssertionResult CasesDrawnAlike(const std::vector<Shown>& cases, int steps) {
        const auto water = Art("water.svg");
        DrawList frame;
        frame.clearColor = Color::FromBytes(40, 90, 120);
        frame.commands.emplace_back(Picture(water, {0.0f, 300.0f, 1080.0f, 1200.0f}, false, false));
        for (size_t i = 0; i < cases.size(); ++i) {
            frame.commands.emplace_back(QuadCommand{});
        }
        frame.commands.emplace_back(Mover());
        for (int step = 0; step < steps; ++step) {
            for (size_t i = 0; i < cases.size(); ++i) {
                frame.commands[1 + i] = Placed(cases[i], step);
            }
            if (!DrawnAlike(frame, cases[static_cast<size_t>(step) % cases.size()].dst, step)) {
                return ::testing::AssertionFailure() << "frame " << step;
            }
        }
        return ::testing::AssertionSuccess();
    }
    static QuadCommand Mover() {
        QuadCommand mover;
        mover.color = Color::FromBytes(255, 255, 255, 90);
        return mover;
    }

    HeadlessRenderer copies{540, 960};
    HeadlessRenderer sdl{540, 960};
};

TEST_F(PlainCopy, GivesSdlsFlippedAndBlendedPixels) {
    const auto boat = Art("boat.svg");  // see-through edges, no symmetry
    const auto tree = Art("tree.svg");
    const auto water = Art("water.svg");       // opaque, drawn under the others
    const auto bank = Art("bank_bottom.svg");  // opaque
    const auto waves = Art("waves.svg");       // see-through stripes, as wide as the screen
    ASSERT_TRUE(boat && tree && water && bank && waves);

    DrawList frame;
    frame.clearColor = Color::FromBytes(40, 90, 120);
    frame.commands.emplace_back(Picture(water, {0.0f, 300.0f, 1080.0f, 1200.0f}, false, false));
    const std::vector<Shown> cases{
        {boat, {200.0f, 900.0f, 640.0f, 260.0f}, false, true, 0.4f},   // the reflection
        {boat, {-120.3f, 120.7f, 640.0f, 260.0f}, true, false, 1.0f},  // off the left
        {boat, {700.5f, 1790.25f, 640.0f, 260.0f}, true, true, 0.8f},  // off two edges
        {tree, {37.7f, 1300.3f, 242.0f, 340.0f}, true, true, 0.35f},   // odd sizes
        {boat, {500.2f, 600.6f, 415.6f, 152.3f}, false, true, 0.4f},   // a pixel short: stretched
        {tree, {600.0f, 500.0f, 121.0f, 170.0f}, false, true, 1.0f, {0.0f, 0.25f, 1.0f, 0.5f}},
        {boat, {300.0f, 1500.0f, 320.0f, 260.0f}, true, false, 0.9f, {0.5f, 0.0f, 0.5f, 1.0f}},
        {bank, {-33.3f, 1450.6f, 1080.0f, 720.0f}, false, false, 1.0f},  // opaque, off an edge
        {bank, {100.0f, 200.0f, 540.0f, 180.0f}, false, false, 1.0f, {0.0f, 0.5f, 1.0f, 0.5f}},
        {water, {10.0f, 700.0f, 1080.0f, 480.0f}, false, false, 0.7f},  // see-through: blended
        // Unmirrored and see-through at the raster's size, blended by the engine, not by SDL's
        // pixel-at-a-time blitter: unmodulated off an edge, faded from a part of the raster.
        {.sprite = tree, .dst = {-40.4f, 400.6f, 242.0f, 340.0f}, .tinted = false},
        {boat, {260.0f, 1150.0f, 320.0f, 260.0f}, false, false, 0.75f, {0.5f, 0.0f, 0.5f, 1.0f}},
        // A pixel short of the raster's size, unmirrored: SDL's nearest-pixel blit.
        {boat, {500.2f, 1300.6f, 415.6f, 152.3f}, false, false, 0.4f},
        {.sprite = tree, .dst = {650.3f, 1000.6f, 241.6f, 339.7f}, .tinted = false},
        // Unmodulated, whole and at its raster's size, SDL blends the mirror image from the
        // raster's own pixel format; a part or another size goes through ARGB first.
        {.sprite = waves, .dst = {0.0f, 688.0f, 1080.0f, 64.0f}, .flipY = true, .tinted = false},
        {.sprite = waves, .dst = {0.0f, 1300.0f, 1080.0f, 63.5f}, .flipY = true, .tinted = false},
        {.sprite = boat, .dst = {20.0f, 380.0f, 640.0f, 260.0f}, .flipX = true, .tinted = false},
        {.sprite = boat,
         .dst = {400.0f, 1180.0f, 320.0f, 260.0f},
         .flipY = true,
         .uv = {0.5f, 0.0f, 0.5f, 1.0f},
         .tinted = false},
    };
    for (const Shown& c : cases) {
        QuadCommand quad = Picture(c.sprite, c.dst, c.flipX, c.flipY);
        if (c.sprite != bank && c.tinted) {
            quad.color = Color::FromBytes(230, 240, 255);
        }
        quad.color.a = c.alpha;
        quad.uv = c.uv;
        if (c.uv.w < 1.0f || c.uv.h < 1.0f) {
            quad.fullW = c.dst.w / c.uv.w;
            quad.fullH = c.dst.h / c.uv.h;
        }
        frame.commands.emplace_back(quad);
    }
    // Drawn until every size has settled at its own raster, then one part repainted at a time:
    // a small fill moving over each mirrored picture in turn.
    frame.commands.emplace_back(Mover());
    for (int step = 0; step < 20; ++step) {
        ASSERT_TRUE(DrawnAlike(frame, cases[static_cast<size_t>(step) % cases.size()].dst, step))
            << "frame " << step;
    }
    // The mirrored copies were made and drawn from.
    EXPECT_GT(copies.painter().textures().bytes(), sdl.painter().textures().bytes());
}

TEST_F(PlainCopy, GivesSdlsPixelsForMirrorsDrawnScaled) {
    const auto boat = Art("boat.svg");
    const auto tree = Art("tree.svg");
    const auto water = Art("water.svg");
    ASSERT_TRUE(boat && tree && water);
    const std::vector<Shown> cases{
        {.sprite = boat,
         .dst = {200.0f, 900.0f, 640.0f, 234.0f},
         .flipY = true,
         .alpha = 0.35f,
         .shrink = 3.0f},  // crossing: a size on the move
        {.sprite = tree,
         .dst = {37.7f, 1300.3f, 181.5f, 255.0f},
         .flipY = true,
         .alpha = 0.35f,
         .rasterScale = 1.0f / 0.75f},  // a mirror image drawn from its source's raster
        {.sprite = tree,
         .dst = {700.4f, 250.2f, 181.5f, 255.0f},
         .flipX = true,
         .rasterScale = 1.0f / 0.75f,
         .tinted = false},  // unmodulated: SDL's own copy
        {.sprite = tree,
         .dst = {300.2f, 600.7f, 181.5f, 255.0f},
         .rasterScale = 1.0f / 0.75f,
         .tinted = false},  // unmirrored and unmodulated: a popup's picture from a stand-in
        {.sprite = boat,
         .dst = {-60.3f, 100.5f, 640.0f, 234.0f},
         .shrink = 2.5f,
         .tinted = false},  // the same on the move, off an edge
        {.sprite = boat,
         .dst = {-90.6f, 1720.3f, 500.0f, 190.0f},
         .flipX = true,
         .flipY = true,
         .alpha = 0.8f,
         .shrink = 1.5f},  // off two edges
        {.sprite = boat,
         .dst = {600.0f, 1400.0f, 240.0f, 150.0f},
         .flipY = true,
         .alpha = 0.6f,
         .uv = {0.25f, 0.0f, 0.5f, 1.0f}},  // a part of the raster
    };
    ASSERT_TRUE(CasesDrawnAlike(cases, 24));
    // The rasters' pixels were kept to be stretched from.
    EXPECT_GT(copies.painter().textures().bytes(), sdl.painter().textures().bytes());
}

TEST_F(PlainCopy, GivesSdlsPixelsForPicturesDrawnScaled) {
    // Drawn from a raster of another size, as a stand-in or a picture growing in is: blended
    // a band at a time, cut to each repainted part as SDL cuts it.
    const auto boat = Art("boat.svg");
    const auto tree = Art("tree.svg");
    const auto bank = Art("bank_bottom.svg");  // opaque
    ASSERT_TRUE(boat && tree && bank);
    const std::vector<Shown> cases{
        {.sprite = boat,
         .dst = {200.3f, 900.7f, 427.0f, 173.5f},
         .alpha = 0.6f,
         .rasterScale = 0.5f},  // a stand-in of half the size, tinted and faded
        {.sprite = tree,
         .dst = {37.7f, 1300.3f, 181.5f, 255.0f},
         .rasterScale = 1.0f / 0.75f,
         .tinted = false},  // from a larger raster, unmodulated
        {.sprite = tree,
         .dst = {700.4f, 250.2f, 151.5f, 213.0f},
         .alpha = 0.5f,
         .rasterScale = 0.5f,
         .tinted = false},  // faded only
        {.sprite = boat, .dst = {610.0f, 1500.0f, 300.0f, 122.0f}, .rasterScale = 0.5f},  // tinted
        {.sprite = boat,
         .dst = {-90.6f, 1720.3f, 500.0f, 190.0f},
         .alpha = 0.8f,
         .rasterScale = 0.5f},  // off two edges: stretched whole, then cut
        {.sprite = boat,
         .dst = {600.0f, 1100.0f, 240.0f, 150.0f},
         .alpha = 0.7f,
         .uv = {0.25f, 0.0f, 0.5f, 1.0f},
         .rasterScale = 0.5f},  // a part of the raster
        {.sprite = bank,
         .dst = {100.0f, 40.0f, 700.0f, 240.0f},
         .rasterScale = 0.5f,
         .tinted = false},  // opaque
        {.sprite = tree,
         .dst = {380.0f, 560.0f, 300.0f, 420.0f},
         .alpha = 0.9f,
         .shrink = 7.0f,
         .rasterScale = 0.5f},  // on the move: a new size every frame
    };
    ASSERT_TRUE(CasesDrawnAlike(cases, 24));
}

}  // namespace
}  // namespace Orlek::Engine::Testing
