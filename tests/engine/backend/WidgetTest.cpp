// Widget behaviour that shows on screen: slider value and fill, text wrapping, texture caching.
#include <gtest/gtest.h>

#include "SdlTestScene.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {
namespace {

TEST(Slider, ValueClampsMovesTheFillAndFollowsThePointer) {
    SceneRig rig;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Image* track = rig.UiImage("Slider", canvas, {540.0f, 960.0f}, {800.0f, 60.0f});
    GameObject* fillObject = GameObject::Create("Fill", track->transform());
    auto* fill = fillObject->AddComponent<RectTransform>();
    fill->SetAnchorMin({0.0f, 0.0f});
    fill->SetAnchorMax({1.0f, 1.0f});
    fill->SetSizeDelta({0.0f, 0.0f});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_NEAR(fill->worldRect().width, 200.0f, 1e-3f);
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->SetValue(1.0f);  // unchanged: no news
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));

    // Pressing at three quarters of the track, then dragging to its left end.
    PointerInput input;
    input.Handle({PointerAction::Down, 0, {740.0f, 960.0f}});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    input.Handle({PointerAction::Move, 0, {100.0f, 960.0f}});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    input.Handle({PointerAction::Up, 0, {100.0f, 960.0f}});
    slider->interactable = false;
    input.Handle({PointerAction::Down, 0, {940.0f, 960.0f}});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

// Rows of the picture holding dark ink within a column range.
std::vector<bool> InkRows(const SceneRig& rig, int x0, int x1, int h) {
    std::vector<bool> rows(static_cast<size_t>(h), false);
    for (int y = 0; y < h; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = rig.At(x, y);
            if (R(p) < 90 && G(p) < 90 && B(p) < 90) {
                rows[static_cast<size_t>(y)] = true;
                break;
            }
        }
    }
    return rows;
}

int Bands(const std::vector<bool>& rows) {
    int bands = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] && (i == 0 || !rows[i - 1])) {
            ++bands;
        }
    }
    return bands;
}

TEST(TextLayout, LongLinesWrapAtSpacesInsideTheBox) {
    SceneRig rig;
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::White();
    GameObject* canvas = rig.MakeCanvas("Canvas");
    auto* text = rig.UiText("Label", canvas, {540.0f, 960.0f}, {500.0f, 800.0f});
    text->fontSize = 60.0f;
    text->SetText("Wolf will eat the goat when left alone");
    rig.Draw();
    // The box spans pixels 145..395; every ink pixel stays inside it.
    const std::vector<bool> inside = InkRows(rig, 145, 395, 960);
    EXPECT_GE(Bands(inside), 3);
    EXPECT_EQ(Bands(InkRows(rig, 0, 143, 960)), 0);
    EXPECT_EQ(Bands(InkRows(rig, 397, 540, 960)), 0);
    text->wrap = false;
    rig.Draw();
    EXPECT_EQ(Bands(InkRows(rig, 0, 540, 960)), 1);
}

TEST(TextLayout, ScalingTextDoesNotKeepEverySizeOpen) {
    SceneRig rig;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    GameObject* object = GameObject::Create("Label", canvas->transform());
    object->AddComponent<RectTransform>()->SetSizeDelta({600.0f, 200.0f});
    object->AddComponent<Text>()->SetText("Level 1");
    for (int frame = 0; frame < 60; ++frame) {
        const float s = 0.3f + 0.05f * static_cast<float>(frame);
        object->transform()->SetLocalScale({s, s, 1.0f});
        rig.Draw();
    }
    EXPECT_LE(rig.picture.painter().text().openFonts(), 24u);
    EXPECT_GT(rig.picture.painter().text().openFonts(), 0u);
}

// A card growing in shows its texts at a new size every frame; only a little of those is kept,
// while what stays on screen is, including a text that partial repaints leave alone while
// something moves beside it.
TEST(TextLayout, SizesOfAGrowingTextGoButTextsOnScreenStay) {
    SceneRig rig(1080, 1920);
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Text* still = rig.UiText("Still", canvas, {540.0f, 1700.0f}, {600.0f, 120.0f});
    still->SetText("Moves");
    Text* growing = rig.UiText("Growing", canvas, {540.0f, 600.0f}, {1000.0f, 400.0f});
    growing->SetText("Level 1, the farm");
    growing->fontSize = 120.0f;
    Image* mover = rig.UiImage("Mover", canvas, {200.0f, 1200.0f}, {100.0f, 100.0f});
    TextPainter& text = rig.picture.painter().text();
    for (int frame = 0; frame < 24; ++frame) {
        const float s = 0.4f + 0.03f * static_cast<float>(frame);  // a new font size each frame
        growing->transform()->SetLocalScale({s, s, 1.0f});
        rig.Draw();
        ASSERT_LE(text.renderedBytes(), 4u << 20) << "frame " << frame;
    }
    // Held at its last size; only the mover moves, far from both texts, for a while.
    for (int frame = 0; frame < 150; ++frame) {
        mover->transform()->SetLocalPosition(
            {-300.0f + 2.0f * static_cast<float>(frame), -200.0f, 0.0f});
        rig.Draw();
    }
    // Both texts on screen are still held, longer than a text nobody draws would be: drawing
    // everything again renders nothing.
    const int renders = text.renders();
    rig.picture.painter().Invalidate();
    rig.Draw();
    EXPECT_EQ(text.renders(), renders);
}

TEST(TextureCache, SteadySpritesRasteriseOnceAndScaleTweensOnlyAFewTimes) {
    SceneRig rig;
    SpriteRenderer* r = rig.WorldSprite("Red", "square_red.svg", {});
    r->transform()->SetLocalScale({0.9f, 0.9f, 1.0f});
    TextureCache& cache = rig.picture.painter().textures();
    for (int frame = 0; frame < 10; ++frame) {
        rig.Draw();
    }
    // A step size while new, then the exact size once it holds: two rasterisations in all.
    EXPECT_EQ(cache.loads(), 2);
    const uint32_t centre = rig.At(270, 480);
    EXPECT_EQ(centre, 0xff0000u);
    const int before = cache.loads();
    for (int frame = 0; frame <= 30; ++frame) {
        const float s = 0.3f + 0.7f * static_cast<float>(frame) / 30.0f;
        r->transform()->SetLocalScale({s, s, 1.0f});
        rig.Draw();
    }
    EXPECT_LE(cache.loads() - before, 8);
}

}  // namespace
}  // namespace Orlek::Engine::Testing
