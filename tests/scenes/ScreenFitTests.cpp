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
#include "engine/scene/SceneManager.h"
#include "scenes/GameSceneBuilder.h"

namespace Orlek::Tessaly {
namespace {

struct ScreenCase {
    int pixelW;
    int pixelH;
    float notch;  // design points hidden at the top
};

class ScreenFitTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void TearDown() override {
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
    Core::Event::EventManager::ResetForTests();
    const Engine::Vector2 design =
        Engine::DesignSizeFor(static_cast<float>(c.pixelW), static_cast<float>(c.pixelH));
    Engine::Screen::Reset();
    Engine::Screen::SetSize(static_cast<int>(design.x), static_cast<int>(design.y));
    if (c.notch > 0.0f) {
        Engine::Screen::SimulateNotch(c.notch);
    }
    const auto dataDir = std::filesystem::path(TESSALY_BINARY_DIR) / "screen-fit-test" /
                         (std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH));
    std::filesystem::remove_all(dataDir);
    const std::string content = std::string(TESSALY_SOURCE_DIR) + "/content";
    Engine::Application::SetContentDir(content);
    auto data = CreateGameData(content, dataDir);
    data->store->WriteInt("ShowTutorial", 1);
    LoadProgress(*data);
    auto runtime = std::make_unique<Engine::Runtime>();
    runtime->SetCanvasDesignSize(design);
    data->levelDataMain->SetCurrentLevelData(1);
    RegisterGameScene(runtime->scenes(), *data);
    runtime->scenes().LoadScene(data->content.settings->GameSceneName());
    runtime->StepFrames(60, 1.0f / 60.0f);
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
    runtime.reset();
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
