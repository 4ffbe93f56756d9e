// The first-level tutorial in the real game scene: when it shows, what it stores, how the
// rower's tap and the full-screen tap lead through its steps, and when it never shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "play/Boat.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TutorialSceneTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        dataDir = Testing::EmptyTestDataDir("tutorial-scene-test");
        Reload();
    }
    void TearDown() override {
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }
    /// A new process on the same data folder.
    void Reload() {
        runtime.reset();
        data.reset();
        data = Testing::LoadShippedGame(dataDir);
    }
    /// Builds the game scene on `levelId` (also the player's current level) and runs one frame.
    void Open(int levelId) {
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        data->userData->SetCurrentLevelId(levelId);
        Testing::LoadGameScene(*runtime, *data, levelId);
        runtime->StepFrames(2, kFrame);
    }
    void Run(float seconds) {
        runtime->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }
    bool Shown(const std::string& name) const { return Named(name)->activeInHierarchy(); }
    UITutorialPopup* Tutorial() const { return Engine::FindObjectOfType<UITutorialPopup>(); }
    std::optional<int64_t> StoredFlag() const { return data->store->ReadInt("ShowTutorial"); }
    int OrderOf(const std::string& name) const {
        return Named(name)->GetComponent<Engine::SpriteRenderer>()->sortingOrder;
    }
};

TEST_F(TutorialSceneTest, AFirstLaunchLeadsFromTheRowerToTheBoatsCapacityAndStoresItWasSeen) {
    Open(1);
    UITutorialPopup* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->CanShowTutorial());
    EXPECT_TRUE(Shown("BackgroundOpacity"));
    EXPECT_EQ(tutorial->TutorialStep(), -1);
    EXPECT_FALSE(StoredFlag().has_value());
    // The rower stands over the dimming, the others under it.
    EXPECT_EQ(Named("Farmer")->transform()->parent(), Named("TutorialPanelMain")->transform());
    Run(0.1f);
    EXPECT_GT(OrderOf("Farmer"), OrderOf("BackgroundOpacity"));
    EXPECT_LT(OrderOf("Goat"), OrderOf("BackgroundOpacity"));

    Run(0.5f);
    EXPECT_EQ(StoredFlag(), 1);
    EXPECT_EQ(tutorial->TutorialStep(), 0);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_TRUE(Shown("PanelCharacter"));
    EXPECT_FALSE(Shown("PanelBoatCapacity"));

    Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(Named("Farmer")->transform()->parent(), Named("Characters")->transform());
    EXPECT_EQ(Named("Farmer")->GetComponent<Passenger>()->Location(), ObjectLocation::OnBoat);
    EXPECT_FALSE(Shown("BackgroundOpacity"));
    Run(0.9f);
    EXPECT_FALSE(Shown("PanelBoatCapacity"));
    Run(0.2f);
    EXPECT_EQ(tutorial->TutorialStep(), 1);
    EXPECT_TRUE(Shown("PanelBoatCapacity"));
    EXPECT_TRUE(Shown("ImageMaskBoatCapacity"));
    EXPECT_FALSE(Shown("PanelCharacter"));
    auto* tap = Named("TapFullscreen")->GetComponent<Engine::Button>();
    EXPECT_TRUE(tap->IsInteractable());

    tap->onClick.Invoke();
    runtime->StepFrames(1, kFrame);
    EXPECT_GE(tutorial->TutorialStep(), 2);
    EXPECT_FALSE(tutorial->IsShowing());
    EXPECT_FALSE(Shown("BackgroundOpacity"));
    EXPECT_FALSE(Shown("ImageMaskBoatCapacity"));
    EXPECT_FALSE(Shown("PanelBoatCapacity"));
    EXPECT_EQ(StoredFlag(), 1);
}

// Go in the capacity step ends the tutorial the same way; later taps no longer reach it.
TEST_F(TutorialSceneTest, GoInTheCapacityStepEndsItAndLaterTapsPlayOnly) {
    Open(1);
    Run(0.6f);
    Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    Run(1.1f);
    ASSERT_EQ(Tutorial()->TutorialStep(), 1);
    Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
    runtime->StepFrames(1, kFrame);
    EXPECT_GE(Tutorial()->TutorialStep(), 2);
    EXPECT_FALSE(Shown("BackgroundOpacity"));
    const int step = Tutorial()->TutorialStep();
    Run(3.0f);  // the crossing
    Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    Run(1.5f);
    EXPECT_EQ(Tutorial()->TutorialStep(), step);
    EXPECT_FALSE(Shown("BackgroundOpacity"));
}

// Leaving during the rower step: the flag is already stored, so the next launch shows nothing;
// the bank layout of the tutorial stays for the rest of that scene only.
TEST_F(TutorialSceneTest, TheNextLaunchAfterAStartedTutorialShowsNone) {
    Open(1);
    Run(0.6f);
    ASSERT_EQ(StoredFlag(), 1);
    Reload();
    Open(1);
    Run(1.0f);
    EXPECT_FALSE(Tutorial()->CanShowTutorial());
    EXPECT_EQ(Tutorial()->TutorialStep(), -1);
    EXPECT_FALSE(Shown("BackgroundOpacity"));
    EXPECT_EQ(Named("Farmer")->transform()->parent(), Named("Characters")->transform());
}

TEST_F(TutorialSceneTest, AFreshInstallOnLevelTwoNeverShowsItAndStoresNothing) {
    Open(2);
    Run(2.0f);
    EXPECT_FALSE(Tutorial()->CanShowTutorial());
    EXPECT_FALSE(Tutorial()->IsShowing());
    EXPECT_FALSE(Shown("BackgroundOpacity"));
    EXPECT_FALSE(StoredFlag().has_value());
}

}  // namespace
}  // namespace Orlek::Tessaly
