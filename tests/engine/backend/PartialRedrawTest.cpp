// Repainting only what changed must give the very pixels a full repaint gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SdlTestScene.h"
#include "engine/backend/sdl/BlockRecycler.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticLayer.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {
namespace {

// A camera over a white backdrop; `full` repaints everything every frame.
void SetUpCameraAndBackdrop(SceneRig& rig, HeadlessRenderer& full) {
    full.painter().SetPartialRedraw(false);
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor =
        Color::FromBytes(30, 60, 90);
    rig.WorldSprite("Back", "square_white.svg", {})->transform()->SetLocalScale({6, 6, 1});
}

// The backdrop, a still picture and a mover over it; `full` composes nothing either.
SpriteRenderer* SetUpSceneryAndMover(SceneRig& rig, HeadlessRenderer& full) {
    SetUpCameraAndBackdrop(rig, full);
    full.painter().SetStaticComposition(false);
    rig.WorldSprite("Scenery", "split_red_blue.svg", {1.0f, -3.0f, 0.0f}, 1)
        ->gameObject()
        ->AddComponent<StaticLayer>();
    return rig.WorldSprite("Mover", "square_green.svg", {-2, 2, 0}, 3);
}

// A camera over a backdrop flagged still (so that the scene has a still picture to compose)
// and a mover at `at`; `full` repaints everything naively and composes nothing.
SpriteRenderer* SetUpStillBackAndMover(SceneRig& rig, HeadlessRenderer& full, Vector3 at) {
    full.painter().SetPartialRedraw(false);
    full.painter().SetStaticComposition(false);
    GameObject::Create("Camera")->AddComponent<Camera>();
    rig.WorldSprite("Back", "square_white.svg", {})
        ->gameObject()
        ->AddComponent<StaticLayer>()
        ->transform()
        ->SetLocalScale({6, 6, 1});
    return rig.WorldSprite("Mover", "square_green.svg", at, 3);
}

// Twelve see-through pieces spread over the whole scene, over the mover (a shower of confetti).
std::vector<SpriteRenderer*> AddShower(SceneRig& rig) {
    std::vector<SpriteRenderer*> shower;
    for (int i = 0; i < 12; ++i) {
        const Vector3 at{-4.0f + 4.0f * static_cast<float>(i % 3),
                         -7.0f + 4.5f * static_cast<float>(i / 3), 0.0f};
        shower.push_back(rig.WorldSprite("Piece", "square_white.svg", at, 4));
        shower.back()->color = {0.9f, 0.8f, 0.2f, 0.8f};
    }
    return shower;
}

// Each piece falls a step, each at its own speed.
void Fall(const std::vector<SpriteRenderer*>& shower) {
    for (size_t i = 0; i < shower.size(); ++i) {
        Vector3 at = shower[i]->transform()->position();
        at.y -= 0.15f + 0.01f * static_cast<float>(i);
        shower[i]->transform()->SetPosition(at);
    }
}

// Every other pixel of the partly repainted picture against the naive one; the first that
// differs is named.
::testing::AssertionResult SamePicture(const SceneRig& rig, const HeadlessRenderer& full, int w,
                                       int h) {
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            if (rig.At(x, y) != full.PixelAt(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << rig.At(x, y) << " against "
                       << full.PixelAt(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A dimming over the whole area in `layer` and a popup of 900x1000 over it, with its panel.
RectTransform* AddDimmedPopup(SceneRig& rig, GameObject* layer) {
    rig.UiImage("Dim", layer, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = {0.1f, 0.1f, 0.2f,
                                                                              0.6f};
    RectTransform* popup = rig.UiBox("Popup", layer, {540.0f, 960.0f}, {900.0f, 1000.0f});
    rig.UiImage("Panel", popup->gameObject(), {450.0f, 500.0f}, {900.0f, 1000.0f},
                "split_red_blue.svg");
    return popup;
}

// A popup layer, off: a dimming over the whole picture beneath a popup of 900 x 1000 at its
// middle (a panel, a see-through badge, a title). Gives the popup; `layer` is its canvas.
RectTransform* AddPopupLayer(SceneRig& rig, GameObject*& layer) {
    layer = rig.MakeCanvas("PopupLayer", 50);
    RectTransform* popup = AddDimmedPopup(rig, layer);
    rig.UiImage("Badge", popup->gameObject(), {450.0f, 800.0f}, {300.0f, 200.0f},
                "square_green.svg")
        ->color.a = 0.7f;
    rig.UiText("Title", popup->gameObject(), {450.0f, 300.0f}, {800.0f, 160.0f})
        ->SetText("Well done");
    layer->SetActive(false);
    return popup;
}

TEST(PartialRedraw, MatchesAFullRepaintFrameAfterFrame) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SetUpCameraAndBackdrop(rig, full);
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

// A swinging sign hung from its top edge and texts sliding about repaint only where their ink
// was and is (not the circle the sign could reach, nor every line a text could wrap into),
// with the pixels of a full repaint.
TEST(PartialRedraw, SwingingPicturesAndMovingTextsRepaintOnlyWhereTheyDraw) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SetUpCameraAndBackdrop(rig, full);
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Image* sign =
        rig.UiImage("Sign", canvas, {540.0f, 1300.0f}, {700.0f, 360.0f}, "split_red_blue.svg");
    sign->rectTransform()->SetPivot({0.5f, 1.0f});
    struct Label {
        Text* text;
        Vector2 from;
        const char* words;
        TextAnchor alignment;
        float size;
    };
    const std::vector<Label> labels{
        {rig.UiText("Title", canvas, {540.0f, 800.0f}, {900.0f, 170.0f}),
         {540.0f, 800.0f},
         "Tessaly",
         TextAnchor::MiddleCenter,
         132.0f},
        {rig.UiText("Left", canvas, {300.0f, 400.0f}, {400.0f, 200.0f}),
         {300.0f, 400.0f},
         "A longer line that wraps, <color=\"#ff0000\">in red</color> WWW",
         TextAnchor::UpperLeft,
         40.0f},
        {rig.UiText("Right", canvas, {800.0f, 300.0f}, {300.0f, 80.0f}),
         {800.0f, 300.0f},
         "Wjy gq",
         TextAnchor::LowerRight,
         60.0f},
    };
    for (const Label& label : labels) {
        label.text->SetText(label.words);
        label.text->alignment = label.alignment;
        label.text->fontSize = label.size;
        label.text->color = Color::FromBytes(20, 20, 20);
    }
    long long painted = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const float t = static_cast<float>(frame);
        sign->transform()->SetLocalRotation(12.0f * std::sin(t * 0.7f));
        for (const Label& label : labels) {
            label.text->rectTransform()->SetAnchoredPosition(
                {label.from.x + 9.0f * std::sin(t), label.from.y + 7.0f * std::cos(t * 1.3f)});
        }
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame > 2) {
            painted += rig.picture.painter().lastPaintedPixels();
        }
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                    << "frame " << frame << " pixel " << x << "," << y;
            }
        }
    }
    // Every frame changes, but none repaints the whole picture.
    EXPECT_LT(painted, 17LL * 540 * 960 / 2);
}

// Once a picture holds still, the pictures drawn at a step of a moving size are drawn again at
// their own size, giving the pixels of a whole sharp repaint while painting only them.
TEST(PartialRedraw, SharpeningRepaintsOnlyThePicturesDrawnAtAStep) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SetUpCameraAndBackdrop(rig, full);
    rig.WorldSprite("Still", "square_green.svg", {2, 3, 0}, 2);
    SpriteRenderer* grower = rig.WorldSprite("Grower", "split_red_blue.svg", {-2, 0, 0}, 1);
    DrawList picture;
    for (int frame = 0; frame < 6; ++frame) {
        const float s = 0.8f + 0.07f * static_cast<float>(frame);
        grower->transform()->SetLocalScale({s, s, 1.0f});
        picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
    }
    rig.picture.painter().Sharpen();
    const long long sharpened = rig.picture.painter().lastPaintedPixels();
    full.painter().Invalidate();
    full.Render(picture);
    EXPECT_GT(sharpened, 0);
    EXPECT_LT(sharpened, 540LL * 960 / 4) << "only the grown picture";
    for (int y = 0; y < 960; y += 2) {
        for (int x = 0; x < 540; x += 2) {
            ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y)) << "pixel " << x << "," << y;
        }
    }
    rig.picture.painter().Sharpen();
    EXPECT_EQ(rig.picture.painter().lastPaintedPixels(), 0) << "already sharp";
}

// Sparks coming and going among the world's pictures put every later command (the whole
// interface) at another position in the list: only the sparks are repainted, the still picture
// beneath holds, and the pixels are those of a full repaint.
TEST(PartialRedraw, APictureComingOrGoingRepaintsOnlyWhereItDraws) {
    struct Case {
        const char* name;
        std::vector<bool> before;  // which sparks show up to the change
        std::vector<bool> after;
    };
    const std::vector<Case> cases{
        {"one comes", {false, false, false, false}, {true, false, false, false}},
        {"several come", {false, false, false, false}, {true, true, false, true}},
        {"one goes", {false, true, false, false}, {false, false, false, false}},
        {"one goes, others come", {true, false, false, false}, {false, true, true, false}},
    };
    constexpr int kChange = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRig rig(540, 960);
        HeadlessRenderer full(540, 960);
        SetUpCameraAndBackdrop(rig, full);
        rig.WorldSprite("Scenery", "split_red_blue.svg", {-1.5f, -3.0f, 0.0f}, 1)
            ->gameObject()
            ->AddComponent<StaticLayer>();
        SpriteRenderer* mover = rig.WorldSprite("Mover", "square_green.svg", {-2, 2, 0}, 3);
        std::vector<GameObject*> sparks;
        for (size_t k = 0; k < c.before.size(); ++k) {
            SpriteRenderer* spark = rig.WorldSprite("Spark", "square_blue.svg",
                                                    {0.5f * static_cast<float>(k), 0.5f, 0.0f}, 5);
            spark->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
            spark->gameObject()->SetActive(c.before[k]);
            sparks.push_back(spark->gameObject());
        }
        GameObject* hud = rig.MakeCanvas("Hud");
        for (int k = 0; k < 8; ++k) {
            const float x = 90.0f + 128.0f * static_cast<float>(k);
            rig.UiImage("Top", hud, {x, 1820.0f}, {100.0f, 100.0f}, "square_blue.svg");
            rig.UiImage("Bottom", hud, {x, 100.0f}, {100.0f, 100.0f}, "square_green.svg");
        }
        int composedBefore = 0;
        DrawList picture;
        // A picture that comes is drawn at a raster step until sharpened, so the pixels are
        // compared up to the change and once more after sharpening.
        for (int frame = 0; frame <= kChange; ++frame) {
            mover->transform()->SetPosition({-2.0f + 0.05f * static_cast<float>(frame), 2, 0});
            if (frame == kChange) {
                for (size_t k = 0; k < sparks.size(); ++k) {
                    sparks[k]->SetActive(c.after[k]);
                }
            }
            picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame == kChange - 1) {
                composedBefore = rig.picture.painter().staticCompositions();
            }
            if (frame == kChange) {
                EXPECT_GT(rig.picture.painter().lastPaintedPixels(), 0);
                EXPECT_LT(rig.picture.painter().lastPaintedPixels(), 540LL * 960 / 4);
                EXPECT_EQ(rig.picture.painter().staticCompositions(), composedBefore)
                    << "the still picture holds";
            }
            for (int y = 0; y < 960; y += 2) {
                for (int x = 0; x < 540; x += 2) {
                    ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                        << "frame " << frame << " pixel " << x << "," << y;
                }
            }
        }
        rig.picture.painter().Sharpen();
        full.painter().Invalidate();
        full.Render(picture);
        for (int y = 0; y < 960; y += 2) {
            for (int x = 0; x < 540; x += 2) {
                ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y)) << "sharpened, pixel " << x << "," << y;
            }
        }
    }
}

// A tutorial's step over the game: a panel, and a clear picture over the whole screen that
// takes the taps. It comes and goes repainting where the panel is, not everything beneath the
// clear picture, with the pixels of a full repaint.
TEST(PartialRedraw, AClearPictureOverEverythingComingOrGoingRepaintsOnlyWhatShows) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SpriteRenderer* mover = SetUpSceneryAndMover(rig, full);
    GameObject* step = rig.MakeCanvas("Step", 60);
    rig.UiImage("Panel", step, {540.0f, 1300.0f}, {700.0f, 200.0f}, "square_blue.svg");
    rig.UiImage("Taps", step, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = Color::Clear();
    for (int frame = 0; frame < 10; ++frame) {
        step->SetActive(frame >= 4 && frame < 7);
        mover->transform()->SetPosition({-2.0f + 0.05f * static_cast<float>(frame), 2, 0});
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame == 4 || frame == 7) {
            EXPECT_GT(rig.picture.painter().lastPaintedPixels(), 0) << "frame " << frame;
            EXPECT_LT(rig.picture.painter().lastPaintedPixels(), 540LL * 960 / 4)
                << "frame " << frame;
        }
        ASSERT_TRUE(SamePicture(rig, full, 540, 960)) << "frame " << frame;
    }
}

// A full-screen card over a game that keeps moving beneath it: while an opaque fill covers the
// whole picture, what moves under it paints nothing, and every frame (the card coming, a label
// on it changing, the card going) has the pixels of a full repaint. A fill that lets anything
// through, or misses an edge by a pixel, hides nothing.
TEST(PartialRedraw, AnOpaqueFillOverEverythingHidesWhatMovesBeneath) {
    struct Case {
        const char* name;
        int w;
        int h;
        float alpha;
        float shortBy;  // design pixels the fill stops short of the right edge
        bool hides;
    };
    const std::vector<Case> cases{
        {"opaque, whole picture", 540, 960, 1.0f, 0.0f, true},
        {"opaque, 1080x1920", 1080, 1920, 1.0f, 0.0f, true},
        {"nearly opaque", 540, 960, 0.99f, 0.0f, false},
        {"one pixel short", 540, 960, 1.0f, 2.0f, false},
        // Letterboxed with a fraction: the fill, rounded down, leaves the last row of the area.
        {"letterboxed", 500, 960, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRig rig(c.w, c.h);
        HeadlessRenderer full(c.w, c.h);
        SetUpCameraAndBackdrop(rig, full);
        SpriteRenderer* mover = rig.WorldSprite("Mover", "split_red_blue.svg", {-2, 0, 0}, 1);
        GameObject* card = rig.MakeCanvas("Card", 10);
        rig.UiImage("Cover", card, {540.0f - c.shortBy * 0.5f, 960.0f},
                    {1080.0f - c.shortBy, 1920.0f})
            ->color = {0.1f, 0.1f, 0.2f, c.alpha};
        Text* label = rig.UiText("Countdown", card, {540.0f, 300.0f}, {600.0f, 100.0f});
        label->SetText("Reward in 8 s");
        card->SetActive(false);
        for (int frame = 0; frame < 14; ++frame) {
            mover->transform()->SetPosition({-2.0f + 0.3f * static_cast<float>(frame), 0.0f, 0.0f});
            if (frame == 3 || frame == 11) {
                card->SetActive(frame == 3);
            }
            if (frame == 7) {
                label->SetText("Reward in 7 s");
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            const long long painted = rig.picture.painter().lastPaintedPixels();
            if (frame > 3 && frame < 11) {
                if (!c.hides) {
                    EXPECT_GT(painted, 0) << "frame " << frame;
                } else if (frame == 7) {
                    EXPECT_GT(painted, 0) << "the label changed";
                    EXPECT_LT(painted, 1LL * c.w * c.h / 8) << "only the label";
                } else {
                    EXPECT_EQ(painted, 0) << "frame " << frame;
                }
            }
            for (int y = 0; y < c.h; y += 2) {
                for (int x = 0; x < c.w; x += 2) {
                    ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                        << "frame " << frame << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// A fade over the whole picture (and two see-through fills stacked) while things move, hold and
// change beneath it: the picture beneath is kept and repainted where it changes, and every frame,
// sharpened or not, as the fade comes, goes and comes back, has the pixels of a naive repaint
// (everything drawn every frame, nothing composed). A fade that holds over a still picture
// paints nothing.
TEST(PartialRedraw, AFadeOverEverythingMatchesANaiveRepaint) {
    struct Case {
        const char* name;
        int w;
        int h;
    };
    const std::vector<Case> cases{
        {"540x960", 540, 960},
        {"1080x1920", 1080, 1920},
        {"letterboxed", 500, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRig rig(c.w, c.h);
        HeadlessRenderer full(c.w, c.h);
        SpriteRenderer* mover = SetUpSceneryAndMover(rig, full);
        GameObject* hud = rig.MakeCanvas("Hud");
        Text* label = rig.UiText("Label", hud, {540.0f, 1500.0f}, {700.0f, 120.0f});
        label->SetText("Level 1");
        GameObject* fade = rig.MakeCanvas("Fade", 100);
        Image* cover = rig.UiImage("Cover", fade, {540.0f, 960.0f}, {1080.0f, 1920.0f});
        cover->color = Color::Black();
        GameObject* dim = rig.MakeCanvas("Dim", 101);
        rig.UiImage("Cover", dim, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = {0.2f, 0.1f, 0.4f,
                                                                                  0.3f};
        dim->SetActive(false);
        float x = -2.0f;
        for (int frame = 0; frame < 24; ++frame) {
            // Opaque at first, then fading out; back at half for a while, the dim over it.
            fade->SetActive(frame < 10 || (frame >= 16 && frame < 20));
            cover->color.a = frame < 10 ? 1.0f - 0.1f * static_cast<float>(frame) : 0.5f;
            dim->SetActive(frame >= 17 && frame < 20);
            const bool moves = frame < 7 || (frame >= 12 && frame < 16) || frame >= 19;
            if (moves) {
                x += 0.2f;
                mover->transform()->SetPosition({x, 2.0f - 0.1f * x, 0.0f});
                mover->flipX = frame % 3 == 0;
            }
            if (frame == 4) {
                label->SetText("Level 2");
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame == 18) {
                EXPECT_EQ(rig.picture.painter().lastPaintedPixels(), 0)
                    << "the same fades over a still picture";
            }
            ASSERT_TRUE(SamePicture(rig, full, c.w, c.h)) << "drawn, frame " << frame;
            if (frame == 8 || frame == 17) {
                rig.picture.painter().Sharpen();
                full.painter().Invalidate();
                full.Render(picture);
                ASSERT_TRUE(SamePicture(rig, full, c.w, c.h)) << "sharpened, frame " << frame;
            }
        }
    }
}

// A popup growing in over its dimming while things move beneath it (under the popup and away
// from it), then holding, sharpened and closed: the picture beneath is kept and the popup drawn
// whole over it, and every frame has the pixels of a naive repaint (but for the popup's steps
// before it is sharpened) while painting less than the whole picture once the popup covers
// most of it. With a shower of pictures falling all over the scene as the popup comes, the scene
// is repainted whole frame after frame, then kept again once the shower stops.
TEST(PartialRedraw, APopupGrowingInOverAMovingSceneMatchesANaiveRepaint) {
    struct Case {
        int w;
        int h;
        bool shower;
    };
    for (const Case& c : std::vector<Case>{{540, 960, false},
                                           {1080, 1920, false},
                                           {500, 960, false},
                                           {540, 960, true},
                                           {1080, 1920, true},
                                           {500, 960, true}}) {
        const int w = c.w;
        const int h = c.h;
        SCOPED_TRACE(testing::Message() << w << (c.shower ? " with a shower" : ""));
        SceneRig rig(w, h);
        HeadlessRenderer full(w, h);
        SpriteRenderer* mover = SetUpSceneryAndMover(rig, full);
        const std::vector<SpriteRenderer*> shower =
            c.shower ? AddShower(rig) : std::vector<SpriteRenderer*>{};
        GameObject* hud = rig.MakeCanvas("Hud");
        rig.UiText("Label", hud, {540.0f, 1700.0f}, {700.0f, 120.0f})->SetText("Level 1");
        GameObject* layer = nullptr;
        RectTransform* popup = AddPopupLayer(rig, layer);
        float x = -2.0f;
        for (int frame = 0; frame < 40; ++frame) {
            // In at frame 3, grown by frame 21, closed at 36.
            layer->SetActive(frame >= 3 && frame < 36);
            const float grown = std::min(1.0f, static_cast<float>(frame - 3) / 18.0f);
            const float scale = 0.3f + 0.7f * std::max(grown, 0.0f);
            popup->transform()->SetLocalScale({scale, scale, 1.0f});
            if (frame % 3 != 1) {
                x += 0.25f;
                mover->transform()->SetPosition({x, 2.0f - 0.2f * x, 0.0f});
            }
            if (frame < 14) {
                Fall(shower);
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame == 15) {
                EXPECT_LT(rig.picture.painter().lastPaintedPixels(), static_cast<long long>(w) * h);
            }
            // Once it holds, the popup keeps the steps it was drawn at until sharpened, where a
            // naive repaint draws it at its size at once.
            if (frame <= 21 || frame > 24) {
                ASSERT_TRUE(SamePicture(rig, full, w, h)) << "drawn, frame " << frame;
            }
            if (frame == 24 || frame == 30) {
                rig.picture.painter().Sharpen();
                full.painter().Invalidate();
                full.Render(picture);
                ASSERT_TRUE(SamePicture(rig, full, w, h)) << "sharpened, frame " << frame;
            }
        }
    }
}

// With rasters from the worker, a popup that has just stopped growing is drawn from the rasters
// of its last steps. Its own sizes are asked for then; while they are made, what moves beneath it
// is repainted and the rest left as it is; once they are in, the popup alone is drawn again at
// its size, over the picture beneath it. From then on every frame has the pixels of a naive
// repaint, and sharpening finds nothing left to draw.
TEST(PartialRedraw, APopupThatStopsGrowingIsDrawnAtItsSizeOnceItsRastersAreIn) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 1920}}) {
        SCOPED_TRACE(w);
        SceneRig rig(w, h);
        HeadlessRenderer full(w, h);
        SpriteRenderer* mover = SetUpSceneryAndMover(rig, full);
        SdlRenderer& painter = rig.picture.painter();
        painter.SetBackgroundRasterising(true);
        GameObject* layer = nullptr;
        RectTransform* popup = AddPopupLayer(rig, layer);
        // The rows the popup and its title may reach on the output lie between these.
        const auto apart = [&](int y) { return y < h * 160 / 1920 - 4 || y > h * 1760 / 1920 + 4; };
        const long long whole = static_cast<long long>(w) * h;
        for (int frame = 0; frame < 32; ++frame) {
            // In at frame 2, grown by 12; the mover goes under it at 14 and 15, and at 20.
            layer->SetActive(frame >= 2);
            const float grown = std::clamp(static_cast<float>(frame - 2) / 10.0f, 0.0f, 1.0f);
            popup->transform()->SetLocalScale({0.4f + 0.6f * grown, 0.4f + 0.6f * grown, 1.0f});
            if (frame == 14 || frame == 15 || frame == 20) {
                mover->transform()->SetPosition({0.1f * static_cast<float>(frame - 14), 0.5f, 0});
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame < 12) {
                painter.textures().Flush();  // each step of the pop-in from its own raster
                painter.textures().HoldWorker(frame == 11);
                continue;
            }
            if (frame == 12) {
                EXPECT_TRUE(painter.upgradesPending()) << "the last step waits for its size";
            } else if (frame < 17) {
                // Asked for, and not let in until frame 17: only what moves beneath is painted.
                EXPECT_TRUE(painter.upgradesPending()) << "frame " << frame;
                EXPECT_LT(painter.lastPaintedPixels(), whole / 2) << "frame " << frame;
                for (int y = 0; y < h; y += 3) {
                    for (int x = 0; x < w; x += 3) {
                        if (apart(y)) {
                            ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                                << "frame " << frame << " pixel " << x << "," << y;
                        }
                    }
                }
            } else {
                EXPECT_FALSE(painter.upgradesPending()) << "frame " << frame;
                ASSERT_TRUE(SamePicture(rig, full, w, h)) << "frame " << frame;
            }
            if (frame == 16) {
                painter.textures().HoldWorker(false);
                painter.textures().Flush();
            }
            if (frame == 17) {
                EXPECT_GT(painter.lastPaintedPixels(), 0);
                EXPECT_LT(painter.lastPaintedPixels(), whole) << "the popup alone";
            }
            if (frame == 25) {
                painter.Sharpen();
                EXPECT_EQ(painter.lastPaintedPixels(), 0) << "nothing left at a step";
                ASSERT_TRUE(SamePicture(rig, full, w, h)) << "sharpened";
            }
        }
    }
}

// A ribbon that comes into a popup holding still, with the worker held: it is left out while
// its raster is made, and the popup kept as drawn meanwhile (as it was, or drawn again over the
// kept copy where the mover passes under it). Those frames count it seen at its size, so that
// once its rasters are in it is drawn from its own, as a naive repaint draws it, and not from
// the step raster asked for in the frame it came.
TEST(PartialRedraw, APictureLeftOutOfAHeldPopupIsDrawnAtItsSizeOnceItsRasterIsIn) {
    struct Case {
        int w;
        int h;
        bool beneath;  ///< the mover passes under the popup while the ribbon waits
    };
    for (const Case& c :
         std::vector<Case>{{540, 960, false}, {1080, 1920, false}, {540, 960, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << (c.beneath ? " with the mover beneath" : ""));
        SceneRig rig(c.w, c.h);
        HeadlessRenderer full(c.w, c.h);
        SpriteRenderer* mover = SetUpSceneryAndMover(rig, full);
        SdlRenderer& painter = rig.picture.painter();
        painter.SetBackgroundRasterising(true);
        GameObject* layer = nullptr;
        RectTransform* popup = AddPopupLayer(rig, layer);
        GameObject* ribbon = rig.UiImage("Ribbon", popup->gameObject(), {450.0f, 1000.0f},
                                         {520.0f, 111.4f}, "../popup_header.svg")
                                 ->gameObject();
        for (int frame = 0; frame < 16; ++frame) {
            // The popup in at frame 2; the ribbon at 6, its rasters let in after frame 9.
            layer->SetActive(frame >= 2);
            ribbon->SetActive(frame >= 6);
            if (c.beneath && (frame == 7 || frame == 8)) {
                mover->transform()->SetPosition({0.2f * static_cast<float>(frame - 7), 0.5f, 0});
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame < 6) {
                painter.textures().Flush();
                painter.textures().HoldWorker(frame == 5);
                continue;
            }
            if (frame < 10) {
                EXPECT_TRUE(painter.upgradesPending()) << "frame " << frame;
                if (frame == 9) {
                    painter.textures().HoldWorker(false);
                    painter.textures().Flush();
                }
                continue;
            }
            EXPECT_FALSE(painter.upgradesPending()) << "frame " << frame;
            ASSERT_TRUE(SamePicture(rig, full, c.w, c.h)) << "frame " << frame;
        }
        painter.Sharpen();
        EXPECT_EQ(painter.lastPaintedPixels(), 0) << "nothing left at a step";
    }
}

// A popup's card over a dimmed scene whose pictures keep moving: what moves wholly under the
// opaque inside of the card (or of the card and the ribbon over its edge) repaints nothing, what
// changes on the card repaints from the card up, and every frame has the pixels of a naive repaint,
// including pictures crossing the card's edge or sweeping over its rounded corner, a growing
// (scaled) one beneath it, and the card coming and going.
TEST(PartialRedraw, ACardOverMovingPicturesMatchesANaiveRepaint) {
    struct Case {
        const char* name;
        int w;
        int h;
        bool hides;
    };
    const std::vector<Case> cases{
        {"540x960", 540, 960, true},
        {"1080x1920", 1080, 1920, true},
        // The card's raster (417 pixels) is drawn over 416.7: stretched, it hides nothing.
        {"letterboxed", 500, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRig rig(c.w, c.h);
        HeadlessRenderer full(c.w, c.h);
        SetUpCameraAndBackdrop(rig, full);
        full.painter().SetStaticComposition(false);
        // Beneath the card: one wholly inside it, one across its top edge under the ribbon
        // there, one growing across its left edge.
        SpriteRenderer* under = rig.WorldSprite("Under", "split_red_blue.svg", {-0.5f, 0, 0}, 1);
        SpriteRenderer* across = rig.WorldSprite("Across", "square_green.svg", {1, 4.5f, 0}, 2);
        across->transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
        SpriteRenderer* grower = rig.WorldSprite("Grower", "square_red.svg", {-4.5f, -1, 0}, 3);
        grower->color.a = 0.7f;
        // And a speck sweeping over the card's corner, where its inside ends.
        SpriteRenderer* speck = rig.WorldSprite("Speck", "square_red.svg", {-4.5f, 4.5f, 0}, 4);
        speck->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
        GameObject* popup = rig.MakeCanvas("Popup", 10);
        rig.UiImage("Dim", popup, {540.0f, 960.0f}, {1080.0f, 1920.0f})->color = {0, 0, 0, 0.55f};
        rig.UiImage("Card", popup, {540.0f, 960.0f}, {900.0f, 900.0f}, "../popup_panel.svg");
        rig.UiImage("Ribbon", popup, {540.0f, 1410.0f}, {500.0f, 160.0f}, "square_blue.svg");
        Image* badge =
            rig.UiImage("Badge", popup, {540.0f, 1100.0f}, {200.0f, 200.0f}, "square_blue.svg");
        Text* label = rig.UiText("Label", popup, {540.0f, 800.0f}, {600.0f, 100.0f});
        label->SetText("Your move: 7");
        long long painted = 0;
        for (int frame = 0; frame < 50; ++frame) {
            const auto t = static_cast<float>(frame);
            popup->SetActive(frame < 22 || frame >= 25);
            if (frame < 10 || frame >= 20) {
                under->transform()->SetPosition({-0.5f + 0.05f * t, 0.1f * std::sin(t), 0.0f});
            }
            if (frame >= 10 && frame < 14) {
                across->transform()->SetPosition({1.0f, 4.5f + 0.03f * (t - 10.0f), 0.0f});
            }
            if (frame >= 14 && frame < 16) {
                grower->transform()->SetLocalScale({0.8f + 0.03f * t, 0.8f + 0.03f * t, 1.0f});
            }
            if (frame == 16) {
                label->SetText("Best move: 7");
            }
            if (frame >= 30) {
                const float step = 0.02f * (t - 30.0f);
                speck->transform()->SetPosition({-4.5f + step, 4.5f - step, 0.0f});
            }
            if (frame >= 17 && frame < 20) {
                badge->color.a = 1.0f - 0.2f * (t - 16.0f);
            }
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if ((frame >= 4 && frame < 14) || (frame >= 27 && frame < 30)) {
                painted += rig.picture.painter().lastPaintedPixels();
            }
            if (frame == 26) {
                // The card came back drawn from a raster of a step size; a repaint does not
                // change it until the picture is sharpened.
                rig.picture.painter().Sharpen();
            }
            for (int y = 0; y < c.h; y += 2) {
                for (int x = 0; x < c.w; x += 2) {
                    ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                        << "frame " << frame << " pixel " << x << "," << y;
                }
            }
        }
        if (c.hides) {
            EXPECT_EQ(painted, 0) << "what moves wholly under the card";
        } else {
            EXPECT_GT(painted, 0);
        }
    }
}

// A label over the backdrop, rasters from the worker, under a black cover on a canvas of its
// own (the fade); `full` repaints it naively and composes nothing.
struct Covered {
    GameObject* fade;
    Image* cover;
};
Covered LabelUnderCover(SceneRig& rig, HeadlessRenderer& full) {
    SetUpCameraAndBackdrop(rig, full);
    full.painter().SetStaticComposition(false);
    rig.picture.painter().SetBackgroundRasterising(true);
    GameObject* hud = rig.MakeCanvas("Hud");
    rig.UiText("Label", hud, {270.0f, 700.0f}, {400.0f, 80.0f})->SetText("Take them across");
    GameObject* fade = rig.MakeCanvas("Fade", 100);
    Image* cover = rig.UiImage("Cover", fade, {540.0f, 960.0f}, {1080.0f, 1920.0f});
    cover->color = Color::Black();
    return {fade, cover};
}

// A scene comes in under a black cover and fades in: what its first faded frame would make on
// top of painting the whole picture (the copy the fade keeps, the exact rasters, the texts) is
// made under the cover, and every frame still has the pixels of a naive repaint. The copy is
// held a while after the fade (for the next scene's cover) and then let go.
TEST(PartialRedraw, WhatAFadeInNeedsIsMadeUnderTheCoverBeforeIt) {
    SceneRig rig;
    HeadlessRenderer full(540, 960);
    SdlRenderer& painter = rig.picture.painter();
    const auto [fade, cover] = LabelUnderCover(rig, full);
    int rendersUnderCover = 0;
    const int loadsBefore = painter.textures().loads();
    for (int frame = 0; frame < 10; ++frame) {
        // Covered for three frames, then fading out over four.
        fade->SetActive(frame < 7);
        cover->color.a = frame < 3 ? 1.0f : 1.0f - 0.2f * static_cast<float>(frame - 2);
        if (frame == 3) {
            painter.textures().Flush();
        }
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame < 3) {
            EXPECT_GT(painter.text().renders(), 0) << "the label, frame " << frame;
            rendersUnderCover = painter.text().renders();
        }
        if (frame == 1) {
            // Asked for: still queued, or already made (the worker may be that quick).
            EXPECT_TRUE(painter.textures().pending() > 0 ||
                        painter.textures().loads() > loadsBefore)
                << "the settled sizes beneath, asked for";
        }
        if (frame == 3) {
            EXPECT_EQ(painter.text().renders(), rendersUnderCover) << "no text made as it fades";
            EXPECT_FALSE(painter.upgradesPending()) << "no stand-in: the rasters were ready";
        }
        EXPECT_TRUE(painter.keepsVeilCopy()) << "frame " << frame;
        for (int y = 0; y < 960; y += 2) {
            for (int x = 0; x < 540; x += 2) {
                ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                    << "frame " << frame << " pixel " << x << "," << y;
            }
        }
    }
    // Three frames after the fade above; the scene holds still.
    for (int frame = 3; frame < SdlRenderer::kIdleVeilFrames; ++frame) {
        rig.picture.Render(BuildFrame());
    }
    EXPECT_TRUE(painter.keepsVeilCopy());
    rig.picture.Render(BuildFrame());
    EXPECT_FALSE(painter.keepsVeilCopy());
}

// The game's way in: a scene shows under its cover for one frame only, then fades in. That
// frame paints the scene beneath the cover at the sizes it is laid out at, so the fade's first
// frame only blends: it renders no text and, the worker done meanwhile, draws no stand-in.
// The same with a thin outline drawn over the cover in that frame (a hover ring round what the
// pointer was over).
TEST(PartialRedraw, ASceneCoveredForOneFrameFadesInFromWhatWasPaintedBeneath) {
    for (const bool ringed : {false, true}) {
        SCOPED_TRACE(ringed ? "a ring over the cover" : "the cover alone");
        SceneRig rig;
        HeadlessRenderer full(540, 960);
        SdlRenderer& painter = rig.picture.painter();
        const auto [fade, cover] = LabelUnderCover(rig, full);
        rig.UiImage("Panel", rig.MakeCanvas("Art"), {700.0f, 300.0f}, {500.0f, 300.0f},
                    "split_red_blue.svg");
        GameObject* ring = rig.MakeCanvas("Ring", 200);
        rig.UiImage("Edge", ring, {540.0f, 1100.0f}, {640.0f, 4.0f})->color = {1.0f, 1.0f, 1.0f,
                                                                               0.7f};
        int rendersUnderCover = 0;
        for (int frame = 0; frame < 6; ++frame) {
            fade->SetActive(frame < 5);
            ring->SetActive(ringed && frame == 0);
            cover->color.a = 1.0f - 0.25f * static_cast<float>(frame);
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame == 0) {
                rendersUnderCover = painter.text().renders();
                EXPECT_GT(rendersUnderCover, 0) << "the label, under the cover";
                EXPECT_TRUE(painter.keepsVeilCopy());
                painter.textures().Flush();
            } else if (frame == 1) {
                EXPECT_EQ(painter.text().renders(), rendersUnderCover)
                    << "no text made as it fades";
                EXPECT_FALSE(painter.upgradesPending()) << "no stand-in: the rasters were ready";
            }
            for (int y = 0; y < 960; y += 2) {
                for (int x = 0; x < 540; x += 2) {
                    ASSERT_EQ(rig.At(x, y), full.PixelAt(x, y))
                        << "frame " << frame << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// The way from one scene's popup to the next scene: a popup grows in over its dimming, a cover
// comes (the scene changes), and the next scene fades in while its own popup grows beneath the
// fade, with a thin outline over the fade in its first frame (a hover ring); then the fade ends
// and the popup grows on and holds. The popup's copy is handed on to the fade, and the still
// picture's texture is made under the cover: while the next scene fades in and its popup grows,
// the only whole output's worth of fresh memory is the popup's copy beneath the fade. Every
// frame has the pixels of a naive repaint.
TEST(PartialRedraw, TheNextScenesPopupGrowsBeneathItsFadeOverKeptCopies) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 1920}}) {
        SCOPED_TRACE(w);
        SceneRig rig(w, h);
        HeadlessRenderer full(w, h);
        SpriteRenderer* mover = SetUpStillBackAndMover(rig, full, {-2, 2, 0});
        GameObject* layer = rig.MakeCanvas("PopupLayer", 50);
        RectTransform* popup = AddDimmedPopup(rig, layer);
        rig.UiText("Title", popup->gameObject(), {450.0f, 300.0f}, {800.0f, 160.0f})
            ->SetText("Day 1");
        GameObject* fade = rig.MakeCanvas("Fade", 100);
        Image* cover = rig.UiImage("Cover", fade, {540.0f, 960.0f}, {1080.0f, 1920.0f});
        cover->color = Color::Black();
        GameObject* ring = rig.MakeCanvas("Ring", 200);
        rig.UiImage("Edge", ring, {540.0f, 2.0f}, {1100.0f, 4.0f})->color = {1.0f, 1.0f, 1.0f,
                                                                             0.7f};
        SdlRenderer& painter = rig.picture.painter();
        int copies = 0;
        int targets = 0;
        float x = -2.0f;
        for (int frame = 0; frame < 26; ++frame) {
            // Popup in at 0-4; covered at 5-6; fading in at 7-15 (the ring over it at 7) with the
            // next popup growing from 7 to 20; then it holds.
            fade->SetActive(frame >= 5 && frame < 16);
            cover->color.a = frame < 7 ? 1.0f : 1.0f - 0.11f * static_cast<float>(frame - 6);
            ring->SetActive(frame == 7);
            const int since = frame < 5 ? frame : frame - 7;
            const float grown = std::clamp(static_cast<float>(since) / 13.0f, 0.0f, 1.0f);
            popup->transform()->SetLocalScale({0.3f + 0.7f * grown, 0.3f + 0.7f * grown, 1.0f});
            x += 0.2f;
            mover->transform()->SetPosition({x, 2.0f - 0.1f * x, 0.0f});
            const DrawList picture = BuildFrame();
            rig.picture.Render(picture);
            full.Render(picture);
            if (frame == 4) {
                copies = painter.copiesMade();
                targets = painter.stillTargetsMade();
                EXPECT_EQ(copies, 1) << "the first popup's copy";
            }
            if (frame == 6) {
                EXPECT_EQ(painter.copiesMade(), copies) << "the fade's copy is the popup's";
                EXPECT_EQ(painter.stillTargetsMade(), targets + 1) << "made under the cover";
                EXPECT_TRUE(painter.keepsVeilCopy()) << "the fade's copy, made under the cover";
                copies = painter.copiesMade();
                targets = painter.stillTargetsMade();
            }
            // Beneath the fade the popup is drawn over a copy of what it dims, which takes the
            // still picture's place: that one copy is made. (Once the popup holds with the
            // mover beneath it, the still picture comes back in place of the popup's copy.)
            if (frame > 6 && frame <= 20) {
                EXPECT_EQ(painter.copiesMade(), copies + (frame >= 9 ? 1 : 0))
                    << "a fresh copy, frame " << frame;
                EXPECT_EQ(painter.stillTargetsMade(), targets)
                    << "a fresh still texture, frame " << frame;
            }
            // The popup keeps the steps it was drawn at once it holds, until sharpened.
            if (frame <= 20) {
                ASSERT_TRUE(SamePicture(rig, full, w, h)) << "drawn, frame " << frame;
            }
        }
        painter.Sharpen();
        full.painter().Invalidate();
        full.Render(BuildFrame());
        ASSERT_TRUE(SamePicture(rig, full, w, h)) << "sharpened at the end";
    }
}

// A popup held over a shower of pieces falling all over the scene (whole repaints every frame),
// and a ring coming over its button: the popup and the ring are repainted whole with the rest,
// with no copy of the picture beneath the popup made for it (it would only be written) nor the
// still picture's texture made again after it.
TEST(PartialRedraw, ARingOverAPopupHeldOverAShowerMakesNoWholeOutputsWorth) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SetUpSceneryAndMover(rig, full);
    const std::vector<SpriteRenderer*> shower = AddShower(rig);
    GameObject* layer = nullptr;
    AddPopupLayer(rig, layer);
    GameObject* ring = rig.MakeCanvas("Ring", 200);
    for (const auto& [centre, size] :
         std::vector<std::pair<Vector2, Vector2>>{{{540.0f, 1100.0f}, {400.0f, 4.0f}},
                                                  {{540.0f, 1250.0f}, {400.0f, 4.0f}},
                                                  {{340.0f, 1175.0f}, {4.0f, 150.0f}},
                                                  {{740.0f, 1175.0f}, {4.0f, 150.0f}}}) {
        rig.UiImage("Edge", ring, centre, size)->color = {1.0f, 1.0f, 1.0f, 0.7f};
    }
    SdlRenderer& painter = rig.picture.painter();
    int copies = 0;
    int targets = 0;
    for (int frame = 0; frame < 16; ++frame) {
        layer->SetActive(frame >= 2);
        ring->SetActive(frame >= 10);
        Fall(shower);
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame == 9) {
            copies = painter.copiesMade();
            targets = painter.stillTargetsMade();
        }
        if (frame >= 10) {
            EXPECT_EQ(painter.copiesMade(), copies) << "a fresh copy, frame " << frame;
            EXPECT_EQ(painter.stillTargetsMade(), targets)
                << "a fresh still texture, frame " << frame;
        }
        ASSERT_TRUE(SamePicture(rig, full, 540, 960)) << "frame " << frame;
    }
}

// A popup grown in over the popup layer's copy closes: that frame repaints everything undimmed,
// and the still picture's texture, let go for the copy, is made in the next frame (which paints
// nothing) rather than on top of it; the still picture is composed in it once something moves.
TEST(PartialRedraw, APopupClosingLeavesTheStillPicturesTextureToTheNextFrame) {
    SceneRig rig(540, 960);
    HeadlessRenderer full(540, 960);
    SpriteRenderer* mover = SetUpStillBackAndMover(rig, full, {-2, -4, 0});
    GameObject* layer = nullptr;
    RectTransform* popup = AddPopupLayer(rig, layer);
    SdlRenderer& painter = rig.picture.painter();
    int targets = 0;
    int compositions = 0;
    float x = -2.5f;
    for (int frame = 0; frame < 26; ++frame) {
        // In at 3, grown by 12, closed at 20; the mover rests at 13-22.
        layer->SetActive(frame >= 3 && frame < 20);
        const float grown = std::clamp(static_cast<float>(frame - 3) / 9.0f, 0.0f, 1.0f);
        popup->transform()->SetLocalScale({0.3f + 0.7f * grown, 0.3f + 0.7f * grown, 1.0f});
        if (frame < 13 || frame > 22) {
            x += 0.2f;
            mover->transform()->SetPosition({x, -4.0f, 0.0f});
        }
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame == 19) {
            targets = painter.stillTargetsMade();
            compositions = painter.staticCompositions();
        } else if (frame == 20) {
            EXPECT_EQ(painter.stillTargetsMade(), targets) << "made as the popup closes";
        } else if (frame == 21) {
            EXPECT_EQ(painter.stillTargetsMade(), targets + 1) << "made after it";
        } else if (frame == 23) {
            EXPECT_EQ(painter.stillTargetsMade(), targets + 1);
            EXPECT_GT(painter.staticCompositions(), compositions) << "composed again";
        }
        // While it holds, the popup keeps the steps it grew at, where a naive repaint draws it
        // at its size.
        if (frame <= 12 || frame >= 20) {
            ASSERT_TRUE(SamePicture(rig, full, 540, 960)) << "frame " << frame;
        }
    }
}

// A popup grows in over still scenery while a shower twinkles all over the scene: its first
// frame makes its copy where the still picture was, the shower's frames let the copy go and
// compose the still picture again (and leave unpainted what the popup's card hides), and the
// copy comes back once the shower has stopped. None of it makes fresh memory, every frame has
// the pixels of a naive repaint, and once the scene rests nothing is kept.
TEST(PartialRedraw, APopupsCopyAndTheStillPictureTakeTurnsInTheSameMemory) {
    constexpr int kW = 540;
    constexpr int kH = 960;
    SceneRig rig(kW, kH);
    HeadlessRenderer full(kW, kH);
    full.painter().SetPartialRedraw(false);
    full.painter().SetStaticComposition(false);
    GameObject::Create("Camera")->AddComponent<Camera>();
    SpriteRenderer* back = rig.WorldSprite("Back", "square_white.svg", {});
    back->transform()->SetLocalScale({6, 6, 1});
    back->gameObject()->AddComponent<StaticLayer>();
    // The shower: pieces all over the scene that twinkle, each frame every one of them.
    std::vector<SpriteRenderer*> shower;
    for (const float y : {-7.0f, -2.5f, 2.0f, 6.5f}) {
        for (const float x : {-4.0f, 0.0f, 4.0f}) {
            shower.push_back(rig.WorldSprite("Piece", "square_green.svg", {x, y, 0.0f}, 4));
        }
    }
    // And a flash over nearly all of it (all of it would make it a fade), so that whatever of
    // the last frame is left where the card does not hide it shows.
    Image* flash =
        rig.UiImage("Flash", rig.MakeCanvas("Flashes", 10), {540.0f, 960.0f}, {1080.0f, 1900.0f});
    GameObject* layer = nullptr;
    RectTransform* popup = AddPopupLayer(rig, layer);
    size_t made = 0;
    size_t reused = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // The shower twinkles for the first 16 frames; the popup comes at 4 and grows till 24.
        layer->SetActive(frame >= 4);
        const float grown = std::clamp(static_cast<float>(frame - 4) / 20.0f, 0.0f, 1.0f);
        popup->transform()->SetLocalScale({0.3f + 0.7f * grown, 0.3f + 0.7f * grown, 1.0f});
        for (SpriteRenderer* piece : shower) {
            piece->color.a = frame < 16 && frame % 2 == 1 ? 0.5f : 0.8f;
        }
        flash->color = {1.0f, 0.9f, 0.6f,
                        frame < 16 ? 0.1f + 0.02f * static_cast<float>(frame) : 0.1f};
        const DrawList picture = BuildFrame();
        rig.picture.Render(picture);
        full.Render(picture);
        if (frame == 3) {
            ASSERT_GT(rig.picture.painter().staticCompositions(), 0) << "a still picture";
            made = BlockRecycler::made();
            reused = BlockRecycler::reused();
        } else if (frame > 3 && frame < 30) {
            EXPECT_EQ(BlockRecycler::made(), made) << "fresh memory, frame " << frame;
        }
        ASSERT_TRUE(SamePicture(rig, full, kW, kH)) << "frame " << frame;
    }
    EXPECT_GE(BlockRecycler::reused(), reused + 3)
        << "the copy, the still picture again, and the copy again";
    EXPECT_EQ(BlockRecycler::kept(), 0u) << "the scene rests";
}

}  // namespace
}  // namespace Orlek::Engine::Testing
