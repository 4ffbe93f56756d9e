// Repainting only what changed must give the very pixels a full repaint gives.
#include <gtest/gtest.h>

#include "SdlTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {
namespace {

TEST(PartialRedraw, MatchesAFullRepaintFrameAfterFrame) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    full.painter().SetPartialRedraw(false);
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor =
        Color::FromBytes(30, 60, 90);
    rig.WorldSprite("Back", "square_white.svg", {})->transform()->SetLocalScale({6, 6, 1});
    SpriteRenderer* mover = rig.WorldSprite("Mover", "split_red_blue.svg", {-2, 0, 0}, 1);
    SpriteRenderer* spinner = rig.WorldSprite("Spinner", "square_green.svg", {2, 3, 0}, 2);
    spinner->color.a = 0.6f;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Image* bar = rig.UiImage("Bar", canvas, {540.0f, 400.0f}, {600.0f, 60.0f}, "square_blue.svg");
    bar->type = Image::Type::Filled;
    auto* text = rig.UiText("Label", canvas, {540.0f, 1500.0f}, {600.0f, 120.0f});

    long long painted = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const float t = static_cast<float>(frame) / 23.0f;
        mover->transform()->SetPosition({-2.0f + 3.0f * t, 0.5f * t, 0.0f});
        mover->transform()->SetLocalScale({0.6f + t, 0.6f + t, 1.0f});
        mover->flipX = frame % 5 == 0;
        spinner->transform()->SetLocalRotation(15.0f * static_cast<float>(frame));
        bar->SetFillAmount(t);
        if (frame % 4 == 0) {
            text->SetText("Moves: <color=\"#ff0000\">" + std::to_string(frame) + "</color>");
        }
        if (frame == 12) {
            spinner->gameObject()->SetActive(false);  // a command disappears
        }
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame > 2) {
            painted += rig.picture.painter().lastPaintedPixels();
        }
        for (int y = 0; y < 960; y += 2) {
            for (int x = 0; x < 540; x += 2) {
                ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                    << "frame " << frame << " pixel " << x << "," << y;
            }
        }
    }
    // And it did repaint less than everything.
    EXPECT_LT(painted, 21LL * 540 * 960);
    // A frame that is the same as the last paints nothing.
    rig.picture.Render(BuildFrame());
    EXPECT_EQ(rig.picture.painter().lastPaintedPixels(), 0);
}

}  // namespace
}  // namespace Orlek::Engine::Testing
