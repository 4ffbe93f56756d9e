// The start scene: services told the mode, records loaded in order, version, swing, and the
// loading bar rule min(progress / 0.9, timer / 3) with the switch at the first frame both hold.
#include <gtest/gtest.h>

#include <cmath>

#include "data/RunningModeChecks.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/StartScene.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

class StartSceneTest : public FlowFixture {
protected:
    std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    std::unique_ptr<Records> records;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Ref<StartScene> start;
    Engine::Ref<Engine::Slider> bar;
    Engine::Ref<Engine::Text> version;
    Engine::Ref<Engine::GameObject> title;

    void TearDown() override {
        runtime.reset();
        StartScene::SetSkipMinLoading(false);
        FlowFixture::TearDown();
    }

    /// A new run: fresh records over the same store, a start scene, and a game scene whose
    /// background load takes `loadFrames` frames.
    void Launch(int loadFrames, GameSettingFields fields = Settings()) {
        runtime.reset();
        records = std::make_unique<Records>(*store, fields,
                                            std::vector{Level(1, 2), Level(2, 3), Level(3, 0)});
        runtime = std::make_unique<Engine::Runtime>();
        runtime->scenes().SetAsyncLoadFrames(loadFrames);
        runtime->scenes().Register("Start", [this](Engine::Scene& scene) {
            auto* barObject = scene.CreateGameObject("LoadingBar");
            bar = barObject->AddComponent<Engine::Slider>();
            version = scene.CreateGameObject("VersionText")->AddComponent<Engine::Text>();
            title = scene.CreateGameObject("GameTitle");
            auto* s = scene.CreateGameObject("StartScene")->AddComponent<StartScene>();
            s->loadingBar = bar;
            s->versionText = version;
            s->gameTitle = title;
            s->userData = records->userData;
            s->levelDataMain = records->levels;
            s->gameSetting = records->settings;
            start = s;
        });
        runtime->scenes().Register("Game",
                                   [](Engine::Scene& scene) { scene.CreateGameObject("Level"); });
        runtime->scenes().LoadScene("Start");
        runtime->Step(kDt);  // the switch: the start scene is created
    }

    bool OnGameScene() { return runtime->scenes().activeScene().name() == "Game"; }

    /// Frames until the game scene is active (the start scene's first frame counts as 1).
    int FramesUntilGameScene(int maxFrames = 200) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runtime->Step(kDt);
            if (OnGameScene()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(StartSceneTest, FastLoadStillShowsThreeSecondsAndTheBarFollowsTheTimer) {
    Launch(4);  // loaded after 0.5 s
    for (int frame = 1; frame <= 12; ++frame) {
        runtime->Step(kDt);
    }
    EXPECT_FLOAT_EQ(start->LoadingTimer(), 1.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // 3.0 s is reached in frame 24: activation is allowed then and the switch ends that frame.
    EXPECT_EQ(FramesUntilGameScene() + 12, 24);
}

TEST_F(StartSceneTest, SlowLoadKeepsTheBarAtProgressAndSwitchesWhenLoaded) {
    Launch(40);  // 5 s
    for (int frame = 1; frame <= 20; ++frame) {
        runtime->Step(kDt);
    }
    // 19 of 40 load frames have ended: progress 0.9 * 19 / 40, read as 19 / 40.
    EXPECT_NEAR(bar->value(), 19.0f / 40.0f, 1e-6f);
    EXPECT_EQ(FramesUntilGameScene() + 20, 40);
}

TEST_F(StartSceneTest, SkippingTheMinimumSwitchesAsSoonAsLoaded) {
    StartScene::SetSkipMinLoading(true);
    Launch(4);
    EXPECT_EQ(FramesUntilGameScene(), 4);
}

TEST_F(StartSceneTest, UnknownGameSceneKeepsTheStartSceneWithoutCrashing) {
    GameSettingFields fields = Settings();
    fields.gameSceneName = "Nowhere";
    Launch(4, fields);
    EXPECT_EQ(FramesUntilGameScene(40), -1);
    EXPECT_EQ(runtime->scenes().activeScene().name(), "Start");
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(StartSceneTest, ShowsVersionAndSwingsTheTitleOneDegreeEachWay) {
    Launch(4);
    runtime->Step(kDt);  // Start
    EXPECT_EQ(version->text(), "Ver. " + Engine::Application::version());
    EXPECT_FLOAT_EQ(title->transform()->localRotation(), -1.0f);
    const auto rotationAfter = [this](int frames) {
        runtime->StepFrames(frames, kDt);
        return title->transform()->localRotation();
    };
    EXPECT_NEAR(rotationAfter(4), 1.0f, 1e-4f);   // one leg: 0.5 s
    EXPECT_NEAR(rotationAfter(4), -1.0f, 1e-4f);  // and back
    EXPECT_NEAR(rotationAfter(2), 0.0f, 1e-4f);   // linear: halfway after 0.25 s
    const Engine::Tween swing = start->GameTitleTweener();
    EXPECT_TRUE(swing.IsActive());
    ASSERT_GT(FramesUntilGameScene(), 0);
    EXPECT_FALSE(swing.IsActive());
    EXPECT_FALSE(swing.IsComplete());  // stopped, not completed
}

TEST_F(StartSceneTest, FirstRunStartsOnLevelOneAndALaterRunOnTheStoredLevel) {
    Launch(4);
    runtime->Step(kDt);
    EXPECT_EQ(records->userData->GetCurrentLevelId(), 1);
    EXPECT_EQ(records->levels->CurrLevelMaster().LevelId(), 1);
    EXPECT_EQ(records->levels->FindLevelData(1)->GetLevelStatus(), LevelStatus::Undone);
    records->userData->SetCurrentLevelId(3);
    records->levels->FindLevelData(3)->UpdateLevelStatus(LevelStatus::Undone);
    records->levels->FindLevelData(3)->SaveData();

    Launch(4);
    EXPECT_EQ(records->levels->CurrLevelMaster().LevelId(), 1);  // nothing loaded yet
    runtime->Step(kDt);
    EXPECT_EQ(records->levels->CurrLevelMaster().LevelId(), 3);
}

// What waits until the start scene is gone: the casts and hint pictures of the levels not
// shown first, never a picture the first level draws, even one another level shares.
TEST_F(StartSceneTest, OnlyPicturesTheFirstLevelDoesNotDrawWaitForLater) {
    const auto cast = [](const std::string& name) {
        CharacterConfig c;
        CharacterSOFields look;
        look.art = "art/" + name + ".svg";
        look.winArt = "art/" + name + "_win.svg";
        c.characterSO = std::make_shared<const CharacterSO>(look);
        return c;
    };
    std::vector<LevelMaster1Fields> masters{Level(1, 2), Level(2, 3), Level(3, 0)};
    masters[0].charactersConfig = {cast("farmer"), cast("goat")};
    masters[0].hintObject.hintSprite = "art/hint_1.svg";
    masters[1].charactersConfig = {cast("farmer"), cast("cop")};
    masters[1].hintObject.hintSprite = "art/hint_2.svg";
    masters[2].charactersConfig = {cast("goat"), CharacterConfig{}};  // one without a look
    const struct {
        int current;
        std::vector<std::string> later;
    } cases[] = {
        {1, {"art/cop.svg", "art/cop_win.svg", "art/hint_2.svg"}},
        {2, {"art/goat.svg", "art/goat_win.svg", "art/hint_1.svg"}},
        {3,
         {"art/cop.svg", "art/cop_win.svg", "art/farmer.svg", "art/farmer_win.svg",
          "art/hint_1.svg", "art/hint_2.svg"}},
    };
    for (const auto& c : cases) {
        Records levels(*store, Settings(), masters);
        levels.levels->SetCurrentLevelData(c.current);
        EXPECT_EQ(StartScene::PicturesForLater(*levels.levels), c.later) << "level " << c.current;
    }
    EXPECT_TRUE(StartScene::PicturesForLater(LevelDataMainSO{}).empty());
}

// A stored current level that is gone or still locked falls back to the last unlocked one,
// except in the modes that open every level.
TEST_F(StartSceneTest, AStoredLevelThatIsMissingOrLockedFallsBack) {
    const struct {
        int storedLevel;
        RunningMode mode;
        int expected;
    } cases[] = {{3, RunningMode::Production, 2},
                 {99, RunningMode::Production, 2},
                 {3, RunningMode::Development, 3},
                 {99, RunningMode::Development, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        GameSettingFields fields = Settings();
        fields.runningMode = c.mode;
        Launch(4, fields);
        runtime->Step(kDt);
        records->levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Undone);
        records->levels->FindLevelData(2)->SaveData();
        records->userData->SetCurrentLevelId(c.storedLevel);
        Launch(4, fields);
        runtime->Step(kDt);
        EXPECT_EQ(records->levels->CurrLevelMaster().LevelId(), c.expected);
    }
}

TEST_F(StartSceneTest, ServicesAreToldProductionOnlyInProductionMode) {
    const struct {
        RunningMode mode;
        bool production;
    } cases[] = {{RunningMode::Production, true},
                 {RunningMode::Development, false},
                 {RunningMode::Publisher, false},
                 {RunningMode::Reset, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        FakeAdManager& ads = InstallAds();
        auto analytics = std::make_shared<FakeAnalytics>();
        Analytics::GameAnalytics::InstallBackend(analytics);
        GameSettingFields fields = Settings();
        fields.runningMode = c.mode;
        Launch(4, fields);  // the services start when the component is created
        EXPECT_EQ(ads.inits, std::vector<bool>{c.production});
        EXPECT_EQ(analytics->errorLevels, std::vector<bool>{c.production});
        EXPECT_FALSE(Engine::Log::IsEnabled());
        runtime.reset();
    }
}

TEST_F(StartSceneTest, WithoutAnAnalyticsServiceNothingBecomesReady) {
    Launch(4);
    ASSERT_GT(FramesUntilGameScene(), 0);
    EXPECT_FALSE(Defines::AnalyticsAppIsReady.load());
    EXPECT_FALSE(Ads::AdManagerFactory::GetAdManager()->IsInterstitialAdAvailable());
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
