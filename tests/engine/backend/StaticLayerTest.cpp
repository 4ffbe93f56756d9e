// Still scenery composed once must give the very pixels of drawing every layer each frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticLayer.h"
#include "tests/support/StaticLayerCrossing.h"

namespace Orlek::Engine::Testing {
namespace {

HeadlessRenderer& Naive(HeadlessRenderer& r) {
    r.painter().SetPartialRedraw(false);
    r.painter().SetStaticComposition(false);
    return r;
}

TEST(StaticLayer, TheGameSceneWhileTheBoatCrossesMatchesTheNaivePicture) {
    Tessaly::Testing::CrossingScene game(std::filesystem::path(TESSALY_BINARY_DIR) /
                                         "static-layer-test");
    // The game's builder marks its scenery still.
    ASSERT_NE(game.Named("Scenery")->GetComponent<StaticLayer>(), nullptr);
    HeadlessRenderer naive(540, 960);
    Naive(naive);
    HeadlessRenderer composed(540, 960);
    composed.painter().SetPartialRedraw(false);
    // Repainting only the changed part, with and without the composed picture (the game's path).
    HeadlessRenderer partial(540, 960);
    HeadlessRenderer partialPlain(540, 960);
    partialPlain.painter().SetStaticComposition(false);
    // Two crossings and a landing between them.
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        const DrawList picture = BuildFrame();
        naive.Render(picture);
        composed.Render(picture);
        partial.Render(picture);
        partialPlain.Render(picture);
        ASSERT_TRUE(composed.SamePixels(naive)) << "frame " << frame;
        ASSERT_TRUE(partial.SamePixels(partialPlain)) << "frame " << frame;
    }
    // The scenery held still: composed while sprites settle at their size, then reused.
    EXPECT_GE(composed.painter().staticCompositions(), 1);
    EXPECT_LE(composed.painter().staticCompositions(), 4);
    EXPECT_GE(game.controller->MoveNum(), 1);
}

// Each change to a still object, or to the output, gives a new picture, as naive drawing does.
TEST(StaticLayer, ChangesToStillObjectsShowAtOnce) {
    SceneRig rig(540, 960);
    Naive(rig.picture);
    HeadlessRenderer composed(540, 960);
    composed.painter().SetPartialRedraw(false);
    HeadlessRenderer partial(540, 960);
    HeadlessRenderer partialPlain(540, 960);
    partialPlain.painter().SetStaticComposition(false);
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor =
        Color::FromBytes(30, 60, 90);
    GameObject* scenery = GameObject::Create("Scenery");
    scenery->AddComponent<StaticLayer>();
    auto still = [&](const std::string& name, const std::string& art, Vector3 at, int order) {
        SpriteRenderer* r = rig.WorldSprite(name, art, at, order);
        r->transform()->SetParent(scenery->transform(), true);
        return r;
    };
    SpriteRenderer* back = still("Back", "square_white.svg", {}, 0);
    back->transform()->SetLocalScale({6, 6, 1});
    SpriteRenderer* hill = still("Hill", "square_green.svg", {-2, -3, 0}, 1);
    hill->color.a = 0.7f;
    SpriteRenderer* mover = rig.WorldSprite("Mover", "split_red_blue.svg", {-2, 0, 0}, 5);
    // Still but over the mover's path: it cannot join the composed picture while they touch.
    SpriteRenderer* reed = still("Reed", "square_blue.svg", {0, 0, 0}, 9);
    reed->color.a = 0.5f;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    canvas->AddComponent<StaticLayer>();
    Image* panel =
        rig.UiImage("Panel", canvas, {540.0f, 1800.0f}, {900.0f, 160.0f}, "square_red.svg");

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"transform",
         [&] {
             hill->transform()->SetPosition({-1.5f, -3.2f, 0});
         }},
        {"sprite", [&] { hill->sprite = TestArt("square_red.svg"); }},
        {"colour", [&] { back->color = Color::FromBytes(200, 220, 255); }},
        {"activity", [&] { hill->gameObject()->SetActive(false); }},
        {"activity back", [&] { hill->gameObject()->SetActive(true); }},
        {"interface colour", [&] { panel->color.a = 0.4f; }},
        {"no longer still", [&] { scenery->GetComponent<StaticLayer>()->SetEnabled(false); }},
        {"still again", [&] { scenery->GetComponent<StaticLayer>()->SetEnabled(true); }},
        {"output size",
         [&] {
             rig.picture.painter().SetOutputSize(540, 960);
             composed.painter().SetOutputSize(540, 960);
             partial.painter().SetOutputSize(540, 960);
             partialPlain.painter().SetOutputSize(540, 960);
         }},
    };
    int frame = 0;
    for (const auto& [what, change] : changes) {
        change();
        // A few frames each, the mover crossing the reed and leaving it.
        for (int k = 0; k < 4; ++k, ++frame) {
            mover->transform()->SetPosition({-2.0f + 0.15f * static_cast<float>(frame), 0, 0});
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            composed.Render(picture);
            partial.Render(picture);
            partialPlain.Render(picture);
            ASSERT_TRUE(composed.SamePixels(rig.picture)) << what << ", frame " << frame;
            ASSERT_TRUE(partial.SamePixels(partialPlain)) << what << ", frame " << frame;
        }
    }
    EXPECT_GE(composed.painter().staticCompositions(), 6);

    // A still panel that keeps animating is drawn like a moving one; the rest stays composed.
    const int before = composed.painter().staticCompositions();
    for (int k = 0; k < 8; ++k) {
        panel->rectTransform()->SetSizeDelta({900.0f + 10.0f * static_cast<float>(k), 160.0f});
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        composed.Render(picture);
        partial.Render(picture);
        partialPlain.Render(picture);
        ASSERT_TRUE(composed.SamePixels(rig.picture)) << "pulsing panel, frame " << k;
        ASSERT_TRUE(partial.SamePixels(partialPlain)) << "pulsing panel, frame " << k;
    }
    EXPECT_LE(composed.painter().staticCompositions(), before + 1);
}

// Pictures kept while only a part is repainted must still count as settled at their size: a
// later whole repaint (a big change mid-animation) drew them at an animation step instead.
TEST(StaticLayer, AWholeRepaintLongIntoAnAnimationDrawsSettledPicturesAtTheirSize) {
    SceneRig rig(540, 960);
    Naive(rig.picture);
    HeadlessRenderer partial(540, 960);
    partial.painter().SetStaticComposition(false);
    GameObject::Create("Camera")->AddComponent<Camera>();
    rig.WorldSprite("Back", "split_red_blue.svg", {})->transform()->SetLocalScale({5.3f, 7.1f, 1});
    SpriteRenderer* mover = rig.WorldSprite("Mover", "split_red_blue.svg", {-2, 0, 0}, 1);
    SpriteRenderer* curtain = rig.WorldSprite("Curtain", "square_green.svg", {}, 2);
    curtain->transform()->SetLocalScale({12, 20, 1});
    curtain->color.a = 0.3f;
    curtain->gameObject()->SetActive(false);
    for (int frame = 0; frame < 260; ++frame) {
        mover->transform()->SetPosition({-2.0f + 0.01f * static_cast<float>(frame), 0, 0});
        curtain->gameObject()->SetActive(frame >= 250);
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        partial.Render(picture);
        ASSERT_TRUE(partial.SamePixels(rig.picture)) << "frame " << frame;
    }
}

// The still picture's first layer hides the clear only where it is opaque: around a panel that
// does not fill the output, at whole and at half-pixel places and beside bars, the clear colour
// (and the bars' black) shows as it does when every layer is drawn each frame.
TEST(StaticLayer, AnOpaqueFirstLayerLeavesTheClearAroundIt) {
    struct Place {
        const char* where;
        Vector2 centre;
        int outputW;
    };
    const std::vector<Place> places = {
        {"whole pixels", {540.0f, 960.0f}, 540},
        {"half pixels", {541.0f, 961.0f}, 540},
        {"at the edge", {300.0f, 450.0f}, 540},
        {"at the edge, bars beside", {300.0f, 450.0f}, 640},
    };
    for (const auto& [where, centre, outputW] : places) {
        SceneRig rig(outputW, 960);
        Naive(rig.picture);
        HeadlessRenderer composed(outputW, 960);
        composed.painter().SetPartialRedraw(false);
        GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor =
            Color::FromBytes(30, 60, 90);
        GameObject* canvas = rig.MakeCanvas("Canvas");
        canvas->AddComponent<StaticLayer>();
        rig.UiImage("Panel", canvas, centre, {600.0f, 900.0f}, "square_red.svg");
        GameObject* over = rig.MakeCanvas("Over", 1);
        Image* mover =
            rig.UiImage("Mover", over, {100.0f, 100.0f}, {80.0f, 80.0f}, "split_red_blue.svg");
        for (int frame = 0; frame < 6; ++frame) {
            mover->rectTransform()->SetAnchoredPosition(
                {100.0f + 40.0f * static_cast<float>(frame), 100.0f});
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            composed.Render(picture);
            ASSERT_TRUE(composed.SamePixels(rig.picture)) << where << ", frame " << frame;
        }
        EXPECT_GE(composed.painter().staticCompositions(), 1) << where;
    }
}

}  // namespace
}  // namespace Orlek::Engine::Testing
