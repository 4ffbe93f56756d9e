// The shipped legacy level scenes, loaded from their files: every one builds with its cast
// named after the kinds; a broken rule lifts the guilty onto "WorldSpaceUI" and undo puts them
// back; the boat lands once the crossing time has passed, exactly on the mooring point.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/EnumNames.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataSO.h"
#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "legacy/BoatOld.h"
#include "legacy/Controller01.h"
#include "legacy/GameManagerOld.h"
#include "legacy/PassengerOld.h"
#include "legacy/StartSceneOld.h"
#include "play/PlayEvents.h"
#include "scenes/GameManagerTemplate.h"
#include "scenes/LegacyScenes.h"
#include "services/ads/AdManagerFactory.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"
#include "ui/UILevelItem.h"
#include "ui/UILevelsPopup.h"
#include "ui/UITipsPopup.h"

namespace Orlek::Tessaly {
namespace {

constexpr float kLegacyDt = 0.02f;

class LegacySceneTest : public ::testing::Test {
protected:
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("legacy-scene-test"));
    }
    void TearDown() override {
        runtime.reset();
        Ads::AdManagerFactory::Install(nullptr);
        Core::Event::EventManager::ResetForTests();
    }

    void Open(const std::string& scene) {
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        RegisterLegacyScenes(runtime->scenes(), *data);
        RegisterGameManagerTemplate(*data);  // the keeper of a level scene's advert pacing
        ASSERT_TRUE(runtime->scenes().LoadScene(scene));
        runtime->StepFrames(3, kLegacyDt);
    }
    Problem01::Controller01* Controller() const {
        return Engine::FindObjectOfType<Problem01::Controller01>();
    }
    PassengerOld* Character(const std::string& name) const {
        for (auto* p : Engine::FindObjectsOfType<PassengerOld>(true)) {
            if (p->gameObject()->name() == name) {
                return p;
            }
        }
        return nullptr;
    }
    void Go() { Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke(); }
    void PlayUntil(float seconds) {
        while (Engine::Time::time() < seconds) {
            runtime->StepFrames(1, kLegacyDt);
        }
    }
    std::string ActiveScene() const { return runtime->scenes().activeScene().name(); }
    // Frames until the active scene is another than `from`, or -1 within `limit`.
    int FramesUntilLeaving(const std::string& from, int limit = 200) {
        for (int frames = 1; frames <= limit; ++frames) {
            runtime->StepFrames(1, kLegacyDt);
            if (ActiveScene() != from) {
                return frames;
            }
        }
        return -1;
    }
};

TEST_F(LegacySceneTest, EveryLevelSceneBuildsWithItsCastInTheControllersSets) {
    for (int id = 1; id <= 10; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "Level_%02d", id);
        Open(name);
        Problem01::Controller01* controller = Controller();
        ASSERT_NE(controller, nullptr) << name;
        EXPECT_TRUE(controller->boat) << name;
        ASSERT_TRUE(controller->levelData) << name;
        const auto cast = Engine::FindObjectsOfType<PassengerOld>(true);
        EXPECT_EQ(controller->originalSet.size() + controller->destinationSet.size(), cast.size())
            << name;
        EXPECT_EQ(controller->State(), PlayingState::Selecting) << name;
        for (const auto& p : controller->originalSet) {
            ASSERT_TRUE(p) << name;
            // Named after the kind: "Goat", or "Strong#2" where the kind repeats.
            const std::string kind(EnumName(p->objectType));
            EXPECT_EQ(p->gameObject()->name().rfind(kind, 0), 0u) << name;
            EXPECT_EQ(p->Location(), ObjectLocation::OriginalBank) << name;
        }
    }
}

TEST_F(LegacySceneTest, ABrokenRuleLiftsTheGuiltyAndUndoPutsThemBack) {
    Open("Level_02");
    Problem01::Controller01* controller = Controller();
    ASSERT_NE(controller, nullptr);
    Character("Weak#1")->HandleClick();
    Character("Weak#2")->HandleClick();
    Go();
    runtime->StepFrames(100, kLegacyDt);  // past the middle of a 3 s crossing
    ASSERT_EQ(controller->State(), PlayingState::Finishing);
    EXPECT_EQ(controller->FailDescription(), "3 prisoners beat 1 cop.");
    ASSERT_FALSE(controller->FailPassengers().empty());
    for (const auto& p : controller->FailPassengers()) {
        EXPECT_EQ(p->sortingGroup->sortingLayerName, "WorldSpaceUI");
        EXPECT_EQ(p->sortingGroup->sortingOrder, 2);
    }
    const auto guilty = controller->FailPassengers();
    Core::Event::EventManager::GetEventObject<UndoTurnEvent>()->Invoke();
    runtime->StepFrames(1, kLegacyDt);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    for (const auto& p : guilty) {
        EXPECT_EQ(p->sortingGroup->sortingLayerName, "Character");
        EXPECT_EQ(p->sortingGroup->sortingOrder, 1);
    }
    EXPECT_EQ(controller->boat->Location(), ObjectLocation::OriginalBank);
}

TEST_F(LegacySceneTest, TheBoatLandsOnceTheCrossingTimeHasPassedOnTheMooringPoint) {
    Open("Level_01");
    Problem01::Controller01* controller = Controller();
    ASSERT_NE(controller, nullptr);
    BoatOld* boat = controller->boat.Get();
    const float crossing = boat->CrossingTime();
    EXPECT_NEAR(crossing, 3.6f / 1.2f, 1e-4f);  // not multiplied: 3.6 units at 1.2 a second
    Character("Farmer")->HandleClick();
    Character("Goat")->HandleClick();
    Go();
    // The first frame in which the summed frame times reach the crossing time.
    int framesToLand = 0;
    for (float timer = 0.0f; timer < crossing; timer += kLegacyDt) {
        ++framesToLand;
    }
    runtime->StepFrames(framesToLand - 1, kLegacyDt);
    EXPECT_EQ(controller->MoveNum(), 0);
    EXPECT_EQ(boat->State(), BoatState::Crossing);
    runtime->StepFrames(1, kLegacyDt);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);
    const Engine::Vector3 at = boat->transform()->position();
    const Engine::Vector3 mooring = boat->destinationPos->position();
    EXPECT_EQ(at.x, mooring.x);
    EXPECT_EQ(at.y, mooring.y);
    EXPECT_EQ(controller->MoveNum(), 1);
}

TEST_F(LegacySceneTest, EveryShippedDemoPlaysToTheGoalAndHandsTheGameBack) {
    for (int id = 1; id <= 10; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "Level_%02d", id);
        Open(name);
        Problem01::Controller01* controller = Controller();
        ASSERT_NE(controller, nullptr) << name;
        Core::Event::EventManager::GetEventObject<StartDemoModeEvent>()->Invoke();
        ASSERT_EQ(controller->Mode(), GameMode::Demo) << name;
        // Each step waits a second, a second per boarding, then a 3 s crossing.
        for (int frame = 0; frame < 60 * 120 && controller->Mode() == GameMode::Demo; ++frame) {
            runtime->StepFrames(1, kLegacyDt);
        }
        EXPECT_EQ(controller->Mode(), GameMode::Normal) << name;
        EXPECT_EQ(controller->DemoError(), "") << name;
        EXPECT_EQ(controller->MoveNum(), 0) << name;
        EXPECT_EQ(controller->State(), PlayingState::Selecting) << name;
        EXPECT_EQ(controller->boat->Location(), ObjectLocation::OriginalBank) << name;
        // Reaching the goal reopens the tips.
        auto* tips = Engine::FindObjectOfType<UITipsPopup>(true);
        ASSERT_NE(tips, nullptr) << name;
        EXPECT_TRUE(tips->IsShowing()) << name;
    }
}

TEST_F(LegacySceneTest, TheStartSceneLoadsOneRecordAFrameAndOpensTheLevelAfterTwoSeconds) {
    Open(kLegacyStartScene);
    auto* start = Engine::FindObjectOfType<StartSceneOld>();
    ASSERT_NE(start, nullptr);
    const int total = static_cast<int>(CurrentLegacyData().levelDatas.size());
    ASSERT_EQ(total, 10);
    // Open ran three frames: the first started the component, each frame loads one record.
    EXPECT_LT(start->DataLoadingIndex(), total);
    int frames = 3;
    while (Engine::FindObjectOfType<StartSceneOld>() != nullptr && frames < 1000) {
        // The bar never runs ahead of the records loaded.
        EXPECT_LE(start->loadingBar->value(),
                  static_cast<float>(start->DataLoadingIndex()) / static_cast<float>(total))
            << "frame " << frames;
        runtime->StepFrames(1, kLegacyDt);
        ++frames;
    }
    // 2 s at 0.02 s a frame, then the switch at the end of the frame.
    EXPECT_GE(static_cast<float>(frames) * kLegacyDt, StartSceneOld::MIN_LOADING_TIME);
    EXPECT_LE(static_cast<float>(frames) * kLegacyDt, StartSceneOld::MIN_LOADING_TIME + 0.1f);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(runtime->scenes().activeScene().name(), "Level_01");
}

TEST_F(LegacySceneTest, TheStillSceneryIsComposedOnceWhileTheBoatCrossesToAndFro) {
    Open("Level_01");
    // The farmer rows the goat to and fro: the wolf and the cabbage left together break no rule.
    Character("Farmer")->HandleClick();
    Character("Goat")->HandleClick();
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    Engine::HeadlessRenderer picture(540, 960);
    // Four crossings; the drifting water and the boat change all the time, the scenery does not.
    for (int frame = 0; frame < 4 * 160; ++frame) {
        if (controller->State() == PlayingState::Selecting) {
            Go();
        }
        runtime->StepFrames(1, kLegacyDt);
        picture.Render(Engine::BuildFrame());
    }
    EXPECT_GE(controller->MoveNum(), 3);
    // Composed while the sprites settle at their size, then reused.
    EXPECT_GE(picture.painter().staticCompositions(), 1);
    EXPECT_LE(picture.painter().staticCompositions(), 4);
}

TEST_F(LegacySceneTest, TheLevelListShowsTheSharedRecordsAndOpensTheChosenLevelsScene) {
    Open("Level_02");
    // The list is built when first opened, from the records as they are then.
    const LegacyData& legacy = CurrentLegacyData();
    ASSERT_EQ(legacy.levelDatas.size(), 10u);
    for (const auto& level : legacy.levelDatas) {
        level->LoadData(*data->content.settings);
    }
    legacy.Find(1)->UpdateLevelStatus(LevelStatus::Done);
    legacy.Find(2)->UpdateLevelStatus(LevelStatus::Undone);
    legacy.Find(10)->UpdateLevelStatus(LevelStatus::Undone);
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
    auto* list = Engine::FindObjectOfType<UILevelsPopup>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShowing());
    const auto items = list->contentContainer->children();
    ASSERT_EQ(items.size(), legacy.levelDatas.size() + 1);  // the closing item last
    EXPECT_EQ(items.back()->gameObject()->name(), "ListEnd");
    for (size_t i = 0; i < legacy.levelDatas.size(); ++i) {
        auto* item = items[i]->gameObject()->GetComponent<UILevelItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->LevelData(), legacy.levelDatas[i]->Record()) << i;
        EXPECT_EQ(item->IsSelectable(), i == 0 || i == 1 || i == 9) << i;
        EXPECT_EQ(item->currentMark->activeSelf(), i == 1) << i;
    }

    // Level 10's item opens the scene named with its two digits; a second tap meanwhile is
    // ignored.
    items[9]->gameObject()->GetComponent<UILevelItem>()->OnLevelSelected();
    items[0]->gameObject()->GetComponent<UILevelItem>()->OnLevelSelected();
    ASSERT_GT(FramesUntilLeaving("Level_02"), 0);
    EXPECT_EQ(ActiveScene(), "Level_10");
    runtime->StepFrames(2, kLegacyDt);
    EXPECT_EQ(data->userData->GetCurrentLevelId(), 10);
}

TEST_F(LegacySceneTest, ALevelScenesPopupsShareOneInterstitialPacing) {
    FlowTest::FakeAdManager* ads = new FlowTest::FakeAdManager();
    Ads::AdManagerFactory::Install(std::unique_ptr<Ads::AAdManager>(ads));
    ads->interstitialReady = true;
    Open("Level_01");
    auto* legacyManager = GameManagerOld::Instance();
    GameManager* pacing = GameManager::Instance();
    ASSERT_NE(legacyManager, nullptr);
    ASSERT_NE(pacing, nullptr);
    EXPECT_DOUBLE_EQ(pacing->LastTimeShowInters(), -1.0);

    // The success popup's Next (through the scene's pacing) at 95 s shows the first one (the
    // settings start at 60 s and step by 90 s).
    PlayUntil(95.0f);
    Navigation successGuard = Navigation::NoWhere;
    int navigations = 0;
    pacing->NavigateAfterInterstitial(successGuard, Navigation::NextLevel, [&] { ++navigations; });
    EXPECT_EQ(ads->interstitialShows, 1);
    runtime->StepFrames(60, kLegacyDt);
    EXPECT_EQ(navigations, 1);

    // A level chosen in the list 55 s later is within the step: it loads at once, no advert.
    PlayUntil(150.0f);
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
    EXPECT_EQ(legacyManager->GetNavigation(), Navigation::NoWhere);
    legacyManager->HandleLevelSelect(2);
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_EQ(legacyManager->GetNavigation(), Navigation::NoWhere);
    ASSERT_GT(FramesUntilLeaving("Level_01", 10), 0);
    EXPECT_EQ(ActiveScene(), "Level_02");

    // The next level scene begins its own record: its first choice shows one, and the scene
    // loads a second after it started.
    runtime->StepFrames(3, kLegacyDt);
    legacyManager = GameManagerOld::Instance();
    ASSERT_NE(legacyManager, nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_DOUBLE_EQ(GameManager::Instance()->LastTimeShowInters(), -1.0);
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
    legacyManager->HandleLevelSelect(3);
    EXPECT_EQ(ads->interstitialShows, 2);
    EXPECT_EQ(legacyManager->GetNavigation(), Navigation::LevelSelect);
    const int frames = FramesUntilLeaving("Level_02");
    EXPECT_GE(frames, 50);  // 1 s at 0.02 s a frame
    EXPECT_EQ(ActiveScene(), "Level_03");
}

}  // namespace
}  // namespace Orlek::Tessaly
