// The game scene built from the shipped content: its wiring, its named objects, and room on
// both banks for every shipped level's cast.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "play/RandomPosition.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"
#include "ui/UIFailPopup.h"
#include "ui/UIHUD.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"

namespace Orlek::Tessaly {
namespace {

// Loads the shipped game data into an emptied directory, builds the scene for a chosen level and
// inspects the result through global type lookups and object names. SetUp prepares the data once
// for each test, while the runtime exists only after Open, so Named and FindObjectOfType are used
// after it. Open can be called repeatedly in one test, and each call discards the previous scene
// together with the pointers into it. Most checks read the freshly built scene, and one plays a
// losing crossing to see how the drawing order changes and is restored.
class GameSceneTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        dataDir = Testing::EmptyTestDataDir("game-scene-test");
        data = Testing::LoadShippedGame(dataDir);
    }
    void TearDown() override {
        // The runtime goes before the event manager is reset, so the scene's objects are destroyed
        // while the events they may listen to still exist.
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }

    /// Builds the game scene for `levelId` and runs its first frames.
    void Open(int levelId) {
        // Assigning the new runtime directly would construct it while the old one was still alive.
        // Clearing the pointer first keeps two scenes from existing at once, which matters because
        // FindObjectOfType isn't told which runtime to search.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        Testing::LoadGameScene(*runtime, *data, levelId);
        // Three frames cover the scene switch, the making of the cast on the frame after it, and
        // one more for the new objects to run.
        runtime->StepFrames(3, 1.0f / 60.0f);
    }
    /// The first object of the scene called `name`, inactive ones too.
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }
};

TEST_F(GameSceneTest, TheControllerGetsEveryReference) {
    Open(1);
    auto* controller = Engine::FindObjectOfType<Problem01::ControllerMain>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->levelDataMain);
    EXPECT_TRUE(controller->boat);
    EXPECT_TRUE(controller->gameSettings);
    EXPECT_TRUE(controller->timeManager);
    EXPECT_TRUE(controller->winParticleContainer);
    EXPECT_TRUE(controller->failPopup);
    EXPECT_TRUE(controller->successPopup);
    EXPECT_TRUE(controller->tipsPopup);
    EXPECT_TRUE(controller->skipPopup);
    EXPECT_TRUE(controller->rulesPopup);
    EXPECT_TRUE(controller->suggestRewardedPopup);
    EXPECT_TRUE(controller->ranOriginalPos);
    EXPECT_TRUE(controller->ranDestinationPos);
    EXPECT_TRUE(controller->tutorialPopup);
    EXPECT_TRUE(controller->hud);
    // The boat's seats depend on the level and aren't fixed by the scene, so the count is compared
    // with the current level's slot number.
    EXPECT_EQ(controller->boat->slotTransforms.size(),
              static_cast<size_t>(data->levelDataMain->CurrLevelMaster().LevelMaster().SlotNum()));
    // The controller holds the HUD through a more general type. The cast gives null if some other
    // kind of object was wired in, and the assertion stops the test before the title is read.
    auto* hud = dynamic_cast<UIHUD*>(controller->hud.Get());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->levelTitle->text(), "Lv.1");
}

// Names are plain strings that the compiler can't check, so renaming an object in the builder
// would only show up as a null lookup at run time. This list catches that, and the label on each
// check tells which name is missing.
TEST_F(GameSceneTest, ScriptsFindTheDocumentedNames) {
    Open(1);
    for (const char* name :
         {"GoButton",     "ResetButton",     "LevelButton",    "SettingsButton",
          "TipsButton",   "SkipButton",      "RulesButton",    "StopDemoButton",
          "LevelTitle",   "KeyNum",          "MoveValue",      "Objective",
          "GuideNotice",  "UIFailPopup",     "UISuccessPopup", "UISkipPopup",
          "UITipsPopup",  "UIRulesPopup",    "UILevelsPopup",  "UISettings",
          "UndoButton",   "ReplayButton",    "NextButton",     "MoveStatus",
          "Boat",         "Farmer",          "Wolf",           "Goat",
          "Cabbage",      "UITutorialPopup", "PanelCharacter", "PanelBoatCapacity",
          "TapFullscreen"}) {
        EXPECT_NE(Named(name), nullptr) << name;
    }
    // Named also finds inactive objects, so being found above doesn't mean being visible. The
    // popup must be switched off itself, while for the button it is enough that it or a parent is
    // off.
    EXPECT_FALSE(Named("UISuccessPopup")->activeSelf());
    EXPECT_FALSE(Named("StopDemoButton")->activeInHierarchy());
}

TEST_F(GameSceneTest, TheCharactersWhoBrokeTheRuleAreDrawnOverTheBackdrop) {
    // Written before Open, because the scene's first frames already run inside it.
    data->store->WriteInt("ShowTutorial", 1);  // the farmer is not lifted over a tutorial
    Open(1);
    // Reads the sorting order afresh on each call, so the same helper serves before and after the
    // undo.
    auto order = [this](const char* name) {
        return Named(name)->GetComponent<Engine::SpriteRenderer>()->sortingOrder;
    };
    // Wolf and farmer leave together, which puts the goat alone with the cabbage. Those two are
    // the ones expected in front of the backdrop, and the two in the boat stay behind it.
    Named("Wolf")->GetComponent<Passenger>()->HandleClick();
    Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
    runtime->StepFrames(120, 1.0f / 60.0f);  // past mid-river: goat and cabbage left alone
    auto* fail = Engine::FindObjectOfType<UIFailPopup>();
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(fail->IsShowing());
    // Kept as a number, so the goat's order after the undo is measured against the same value as
    // before it.
    const int backdrop =
        Named("FailBackdrop")->GetComponent<Engine::SpriteRenderer>()->sortingOrder;
    EXPECT_TRUE(Named("FailBackdrop")->activeSelf());
    EXPECT_GT(order("Goat"), backdrop);
    EXPECT_GT(order("Cabbage"), backdrop);
    EXPECT_LT(order("Wolf"), backdrop);
    EXPECT_LT(order("Farmer"), backdrop);

    // Undo must hide the backdrop and also put the goat's order back. Otherwise a character raised
    // for one failure would stay in front the next time the backdrop shows.
    fail->OnUndoClicked();
    runtime->StepFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(Named("FailBackdrop")->activeSelf());
    EXPECT_LT(order("Goat"), backdrop);
}

// Both banks are measured against the whole cast, since everyone may end up on either side during
// play. A level with more passengers than standing places on one bank fails here under its own id.
TEST_F(GameSceneTest, EveryShippedCastFitsOnBothBanks) {
    for (const auto& level : data->levelDataMain->ListLevelData()) {
        SCOPED_TRACE(level->LevelId());
        Open(level->LevelId());
        // Has to be fetched again for every level, because Open has just destroyed the previous
        // controller along with its runtime.
        auto* controller = Engine::FindObjectOfType<Problem01::ControllerMain>();
        ASSERT_NE(controller, nullptr);
        EXPECT_GE(controller->ranOriginalPos->listTrans.size(), level->NumOfPassengers());
        EXPECT_GE(controller->ranDestinationPos->listTrans.size(), level->NumOfPassengers());
    }
}

}  // namespace
}  // namespace Orlek::Tessaly
