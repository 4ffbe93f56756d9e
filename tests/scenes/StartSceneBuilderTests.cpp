// The start scene as the game builds it, on the shipped content: wired, showing the version, and
// handing over to the game scene after the minimum time.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/store/GameData.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/StartScene.h"
#include "scenes/StartSceneBuilder.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

namespace fs = std::filesystem;

class StartSceneBuilderTest : public FlowFixture {
protected:
    fs::path dataDir = fs::path(TESSALY_BINARY_DIR) / "flow-start-scene";

    void SetUp() override {
        FlowFixture::SetUp();
        fs::remove_all(dataDir);
        Engine::Application::SetContentDir((fs::path(TESSALY_SOURCE_DIR) / "content").string());
    }
    void TearDown() override {
        FlowFixture::TearDown();
        fs::remove_all(dataDir);
    }

    /// One run of the game from the start scene to the game scene; the level it lands on.
    int Run() {
        auto data = CreateGameData(fs::path(TESSALY_SOURCE_DIR) / "content", dataDir);
        Engine::Runtime runtime;
        RegisterStartScene(runtime.scenes(), *data);
        runtime.scenes().Register(data->content.settings->GameSceneName(),
                                  [](Engine::Scene& scene) { scene.CreateGameObject("Level"); });
        runtime.scenes().LoadScene(kStartScene);
        runtime.Step(kDt);
        runtime.Step(kDt);
        auto* start = Engine::FindObjectOfType<StartScene>();
        EXPECT_NE(start, nullptr);
        if (start == nullptr) {
            return 0;
        }
        EXPECT_TRUE(start->loadingBar);
        EXPECT_TRUE(start->gameTitle);
        EXPECT_EQ(start->versionText->text(), "Ver. " + Engine::Application::version());
        runtime.StepFrames(22, kDt);  // 3 s in all
        EXPECT_EQ(runtime.scenes().activeScene().name(), kStartScene);
        EXPECT_FLOAT_EQ(start->loadingBar->value(), 23.0f / 24.0f);
        runtime.Step(kDt);
        EXPECT_NE(runtime.scenes().activeScene().name(), kStartScene);
        return data->levelDataMain->CurrLevelMaster().LevelId();
    }
};

TEST_F(StartSceneBuilderTest, HandsOverAfterThreeSecondsAndALaterRunResumesTheStoredLevel) {
    EXPECT_EQ(Run(), 1);
    {
        auto data = CreateGameData(fs::path(TESSALY_SOURCE_DIR) / "content", dataDir);
        data->userData->LoadData(*data->content.settings);
        data->userData->SetCurrentLevelId(2);
        // Only an unlocked level is resumed.
        LevelData1SO* second = data->levelDataMain->FindLevelData(2);
        second->LoadData(*data->content.settings);
        second->UpdateLevelStatus(LevelStatus::Undone);
        second->SaveData();
    }
    EXPECT_EQ(Run(), 2);
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
