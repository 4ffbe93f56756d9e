// The game scene on screens of other shapes: the picture reaches every edge (no bars) and the
// HUD keeps out of a notch. Checked on the rendered pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/Const.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesignSize.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"

namespace Orlek::Tessaly {
namespace {

struct ScreenCase {
    int pixelW;
    int pixelH;
    float notch;  // design points hidden at the top
};

class ScreenFitTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The game scene of level 1 on a screen of `c`'s shape, 60 frames in.
    void Load(const ScreenCase& c, const Engine::Rect* safeArea = nullptr) {
        Core::Event::EventManager::ResetForTests();
        design = Engine::DesignSizeFor(static_cast<float>(c.pixelW), static_cast<float>(c.pixelH));
        Engine::Screen::Reset();
        Engine::Screen::SetSize(static_cast<int>(design.x), static_cast<int>(design.y));
        if (c.notch > 0.0f) {
            Engine::Screen::SimulateNotch(c.notch);
        }
        if (safeArea != nullptr) {
            Engine::Screen::SetSafeArea(*safeArea);
        }
        data = Testing::LoadShippedGame(
            Testing::EmptyTestDataDir(
                "screen-fit-test/" + std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH),
                false),
            Testing::Tutorial::Seen);
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetCanvasDesignSize(design);
        Testing::LoadGameScene(*runtime, *data, 1);
        runtime->StepFrames(60, 1.0f / 60.0f);
    }

    Engine::Vector2 design;
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void TearDown() override {
        runtime.reset();
        Engine::Screen::Reset();
        Const::SafeArea = {};
        Core::Event::EventManager::ResetForTests();
    }
};

int Brightness(uint32_t pixel) {
    return static_cast<int>(((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff)) / 3;
}

TEST_P(ScreenFitTest, ThePictureFillsTheScreenAndTheHudKeepsOutOfTheNotch) {
    const ScreenCase c = GetParam();
    Load(c);
    Engine::HeadlessRenderer picture(c.pixelW, c.pixelH, design.x, design.y);
    picture.Render(Engine::BuildFrame());

    // No bars: every edge pixel shows the scene, never the black of an empty border.
    for (int x = 0; x < c.pixelW; x += 7) {
        ASSERT_NE(picture.PixelAt(x, 0), 0u) << "top edge at x " << x;
        ASSERT_NE(picture.PixelAt(x, c.pixelH - 1), 0u) << "bottom edge at x " << x;
    }
    for (int y = 0; y < c.pixelH; y += 7) {
        ASSERT_NE(picture.PixelAt(0, y), 0u) << "left edge at y " << y;
        ASSERT_NE(picture.PixelAt(c.pixelW - 1, y), 0u) << "right edge at y " << y;
    }
    // The top row of the HUD (its dark panels and outlines) starts under the notch: the band
    // the notch hides shows only light sky.
    const float pixelsPerPoint = static_cast<float>(c.pixelH) / design.y;
    const int hidden = static_cast<int>(c.notch * pixelsPerPoint);
    int darkest = 255;
    for (int y = 0; y < hidden; y += 3) {
        for (int x = 0; x < c.pixelW; x += 3) {
            darkest = std::min(darkest, Brightness(picture.PixelAt(x, y)));
        }
    }
    if (hidden > 0) {
        EXPECT_GT(darkest, 150) << "a HUD part inside the notch";
    }
    // ...and it is all there below it: the level panel's dark pill within 250 points.
    int darkBelow = 255;
    const int from = hidden;
    const int to = hidden + static_cast<int>(250.0f * pixelsPerPoint);
    for (int y = from; y < to && y < c.pixelH; y += 3) {
        for (int x = 0; x < c.pixelW; x += 3) {
            darkBelow = std::min(darkBelow, Brightness(picture.PixelAt(x, y)));
        }
    }
    EXPECT_LT(darkBelow, 100) << "the HUD's top row below the notch";
}

Engine::GameObject* Named(Engine::Transform* under, const std::string& name) {
    if (under->gameObject()->name() == name) {
        return under->gameObject();
    }
    for (Engine::Transform* child : under->children()) {
        if (Engine::GameObject* found = Named(child, name)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Rect HudRect(const std::string& name) {
    for (Engine::Scene* scene : Engine::Runtime::Current().scenes().loadedScenes()) {
        for (Engine::GameObject* root : scene->rootGameObjects()) {
            if (Engine::GameObject* found = Named(root->transform(), name)) {
                return found->GetComponent<Engine::RectTransform>()->worldRect();
            }
        }
    }
    ADD_FAILURE() << "no " << name;
    return {};
}

// Each HUD control keeps to its own side of the safe area, however wide the screen and however
// much its sides are cut: the right-hand ones within reach of the right edge, never past it.
TEST_F(ScreenFitTest, TheHudControlsHoldToTheirSidesOfTheSafeArea) {
    struct Case {
        ScreenCase screen;
        Engine::Rect safe;  // empty: the whole screen
    };
    const Case cases[] = {
        {{1080, 1920, 0.0f}, {}},
        {{1536, 2048, 0.0f}, {}},
        {{1536, 2048, 0.0f}, {60.0f, 40.0f, 1440.0f - 140.0f, 1920.0f - 100.0f}},
        {{1920, 1080, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        Load(c.screen, c.safe.width > 0.0f ? &c.safe : nullptr);
        const Engine::Rect safe = Engine::Screen::safeArea();
        const std::string where = std::to_string(c.screen.pixelW) + "x" +
                                  std::to_string(c.screen.pixelH) + " safe x " +
                                  std::to_string(safe.x) + " w " + std::to_string(safe.width);
        for (const char* right : {"KeyPanel", "SkipButton", "GoButton"}) {
            const Engine::Rect r = HudRect(right);
            EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f) << right << ", " << where;
            EXPECT_GT(r.x + r.width, safe.x + safe.width - 160.0f) << right << ", " << where;
        }
        for (const char* left : {"LevelButton", "TipsButton", "ResetButton"}) {
            const Engine::Rect r = HudRect(left);
            EXPECT_GE(r.x, safe.x - 0.5f) << left << ", " << where;
            EXPECT_LT(r.x, safe.x + 160.0f) << left << ", " << where;
        }
        for (const char* middle : {"LevelPanel", "MovesPanel"}) {
            const Engine::Rect r = HudRect(middle);
            EXPECT_NEAR(r.x + r.width * 0.5f, safe.x + safe.width * 0.5f, 40.0f)
                << middle << ", " << where;
        }
        // On the picture: the skip button's green where its box says.
        const Engine::Rect skip = HudRect("SkipButton");
        Engine::HeadlessRenderer picture(c.screen.pixelW, c.screen.pixelH, design.x, design.y);
        picture.Render(Engine::BuildFrame());
        const float pixelsPerPoint = static_cast<float>(c.screen.pixelH) / design.y;
        const uint32_t pixel = picture.PixelAt(
            static_cast<int>((skip.x + skip.width * 0.15f) * pixelsPerPoint),
            static_cast<int>((design.y - skip.y - skip.height * 0.5f) * pixelsPerPoint));
        const int red = static_cast<int>((pixel >> 16) & 0xff);
        const int green = static_cast<int>((pixel >> 8) & 0xff);
        EXPECT_GT(green, red + 40) << "skip button's face, " << where;
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    ::testing::Values(ScreenCase{540, 960, 0.0f}, ScreenCase{1080, 2340, 120.0f},
                      ScreenCase{1536, 2048, 0.0f}, ScreenCase{1440, 3200, 100.0f}),
    [](const auto& screen) {
        return std::to_string(screen.param.pixelW) + "x" + std::to_string(screen.param.pixelH);
    });

}  // namespace
}  // namespace Orlek::Tessaly
