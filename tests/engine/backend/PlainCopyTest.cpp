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

TEST(PlainCopy, GivesSdlsFlippedAndBlendedPixels) {
    HeadlessRenderer copies(540, 960);
    HeadlessRenderer sdl(540, 960);
    sdl.painter().SetPlainCopies(false);
    const auto boat = Art("boat.svg");  // see-through edges, no symmetry
    const auto tree = Art("tree.svg");
    const auto water = Art("water.svg");       // opaque, drawn under the others
    const auto bank = Art("bank_bottom.svg");  // opaque
    ASSERT_TRUE(boat && tree && water && bank);

    DrawList frame;
    frame.clearColor = Color::FromBytes(40, 90, 120);
    frame.commands.emplace_back(Picture(water, {0.0f, 300.0f, 1080.0f, 1200.0f}, false, false));
    struct Case {
        std::shared_ptr<const Sprite> sprite;
        DrawRect dst;
        bool flipX;
        bool flipY;
        float alpha;
        DrawRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    };
    const std::vector<Case> cases{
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
    };
    for (const Case& c : cases) {
        QuadCommand quad = Picture(c.sprite, c.dst, c.flipX, c.flipY);
        if (c.sprite != bank) {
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
    frame.commands.emplace_back(QuadCommand{});
    auto& mover = std::get<QuadCommand>(frame.commands.back());
    mover.color = Color::FromBytes(255, 255, 255, 90);
    for (int step = 0; step < 20; ++step) {
        const DrawRect& under = cases[static_cast<size_t>(step) % cases.size()].dst;
        mover.dst = {under.x + 40.0f + static_cast<float>(step), under.y + 30.0f, 61.5f, 47.3f};
        copies.Render(frame);
        sdl.Render(frame);
        ASSERT_TRUE(copies.SamePixels(sdl)) << "frame " << step;
    }
    // The mirrored copies were made and drawn from.
    EXPECT_GT(copies.painter().textures().bytes(), sdl.painter().textures().bytes());
}

}  // namespace
}  // namespace Orlek::Engine::Testing
