// Characters' looks in the built game scene: each keeps its own picture wherever it is moved, and
// a bubble sits over its character's head on screen and follows it across the river.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/event/EventManager.h"
#include "data/CharacterSO.h"
#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/store/GameData.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "ui/BubbleTop.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

/// A tutorial that lifts each rower onto an overlay of its own, as the real one does.
struct LiftingTutorial : UITutorialPopup {
    bool CanShowTutorial() const override { return true; }
    void InitTransformLayer(Engine::Transform* objectTrans, Engine::Transform*) override {
        objectTrans->SetParent(transform(), true);
    }
};

class LookTest : public ::testing::Test {
protected:
    fs::path work;
    fs::path content = fs::path(TESSALY_SOURCE_DIR) / "content";
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        Core::Event::EventManager::ResetForTests();
        work = fs::path(TESSALY_BINARY_DIR) / "look-test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override {
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }

    /// A copy of the shipped content whose first level gives the goat a speech bubble with
    /// words and the cabbage a picture-only one.
    void UseContentWithBubbles() {
        const fs::path copy = work / "content";
        fs::copy(content, copy, fs::copy_options::recursive);
        const fs::path levelFile = copy / "levels" / "level_01.json";
        nlohmann::json level = nlohmann::json::parse(std::ifstream(levelFile));
        for (auto& character : level["charactersConfig"]) {
            if (character["characterSO"] == "goat") {
                character["hasBubble"] = true;
                character["bubbleText"] = "Baa!";
            } else if (character["characterSO"] == "cabbage") {
                character["hasBubble"] = true;
            }
        }
        std::ofstream(levelFile) << level.dump(2);
        content = copy;
    }

    /// Builds the game scene for `levelId` and runs its first frames; with `lift`, a lifting
    /// tutorial takes the scene's place before the cast is made.
    void Open(int levelId, bool lift = false) {
        runtime.reset();
        data.reset();
        Core::Event::EventManager::ResetForTests();
        Engine::Application::SetContentDir(content.string());
        data = CreateGameData(content, work / "data");
        LoadProgress(*data);
        runtime = std::make_unique<Engine::Runtime>();
        Testing::LoadGameScene(*runtime, *data, levelId);
        runtime->Step(kFrame);  // the switch; the cast is made on the next frame
        if (lift) {
            auto* gm = Engine::FindObjectOfType<GameManager>();
            ASSERT_NE(gm, nullptr);
            gm->tutorialPopup = runtime->scenes()
                                    .activeScene()
                                    .CreateGameObject("TutorialLayer")
                                    ->AddComponent<LiftingTutorial>();
        }
        runtime->StepFrames(60, kFrame);  // the characters have grown to their size
    }
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }
    static std::string PictureOf(const Engine::GameObject& character) {
        const auto* body = character.GetComponent<Engine::SpriteRenderer>();
        return body != nullptr && body->sprite ? body->sprite->path() : "(none)";
    }
    static bool EndsWith(const std::string& path, const std::string& tail) {
        return path.size() >= tail.size() &&
               path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(LookTest, EveryShippedCharacterShowsItsOwnPicture) {
    const auto listing = CreateGameData(content, work / "listing");
    for (const auto& level : listing->levelDataMain->ListLevelData()) {
        const int id = level->LevelId();
        Open(id);
        auto* controller = Engine::FindObjectOfType<Problem01::ControllerMain>();
        ASSERT_NE(controller, nullptr);
        // The bank lists keep the cast's order, which ties each object to its cast entry.
        size_t original = 0;
        size_t destination = 0;
        for (const auto& config : level->LevelMaster().CharactersConfig()) {
            auto& list =
                config.onDestination ? controller->DestinationList() : controller->OriginalList();
            size_t& next = config.onDestination ? destination : original;
            ASSERT_LT(next, list.size()) << "level " << id;
            const Engine::GameObject& who = *list[next++]->gameObject();
            EXPECT_TRUE(EndsWith(PictureOf(who), config.characterSO->Art()))
                << "level " << id << ": " << who.name() << " shows " << PictureOf(who);
        }
    }
}

// The tutorial moves its rower off the cast's parent, which once shifted every later character
// onto its neighbour's picture.
TEST_F(LookTest, TheTutorialRowerAndItsNeighboursKeepTheirPictures) {
    Open(1, true);
    ASSERT_EQ(Named("Farmer")->transform()->parent(), Named("TutorialLayer")->transform());
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Farmer")), "art/farmer.svg"));
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Wolf")), "art/wolf.svg"));
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Goat")), "art/goat.svg"));
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Cabbage")), "art/cabbage.svg"));

    // Moving characters around changes nothing; new art on the skeleton changes the picture.
    Named("Cabbage")->transform()->SetSiblingIndex(0);
    Named("Goat")->transform()->SetParent(Named("Farmer")->transform()->parent(), true);
    Named("Wolf")->GetComponent<Engine::SkeletonAnimation>()->skeletonData =
        Engine::SkeletonData::FromPictures("art/cat.svg", "art/cat_win.svg");
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Cabbage")), "art/cabbage.svg"));
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Goat")), "art/goat.svg"));
    EXPECT_TRUE(EndsWith(PictureOf(*Named("Wolf")), "art/cat.svg"));
}

/// Where a player sees a bubble: its rectangle on screen, and the character's head point.
struct BubbleOnScreen {
    Engine::Rect box;
    Engine::Vector3 head;
    Engine::Vector3 feet;
};

BubbleOnScreen Measure(Engine::GameObject& character, const BubbleTop& bubble) {
    const Engine::Camera* camera = Engine::Camera::main();
    const auto* body = character.GetComponent<Engine::SpriteRenderer>();
    const Engine::Transform* t = character.transform();
    const float height = body->sprite->height() / body->sprite->pixelsPerUnit();
    return {bubble.rectTrans->worldRect(),
            camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3{0.0f, height, 0.0f})),
            camera->WorldToScreenPoint(t->position())};
}

void ExpectOverHead(const BubbleOnScreen& s, const std::string& who) {
    SCOPED_TRACE(who);
    EXPECT_GE(s.box.y, s.head.y);                                     // above the head...
    EXPECT_LT(s.box.y - s.head.y, 0.5f * (s.head.y - s.feet.y) + 1);  // ...but close to it
    EXPECT_LT(s.box.x, s.head.x);                                     // centred over it
    EXPECT_GT(s.box.x + s.box.width, s.head.x);
    EXPECT_GT(s.box.width, 20.0f);  // big enough to read
    EXPECT_GE(s.box.x, 0.0f);       // on screen
    EXPECT_LE(s.box.x + s.box.width, 1080.0f);
    EXPECT_LE(s.box.y + s.box.height, 1920.0f);
}

TEST_F(LookTest, BubblesSitOverTheirCharactersHeadsAndFollowThemAcross) {
    UseContentWithBubbles();
    Open(1);
    Engine::GameObject* goat = Named("Goat");
    Engine::GameObject* cabbage = Named("Cabbage");
    auto* words = goat->GetComponentInChildren<BubbleTop>(true);
    auto* picture = cabbage->GetComponentInChildren<BubbleTop>(true);
    ASSERT_NE(words, nullptr);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(words->rectTrans && picture->rectTrans);
    EXPECT_EQ(Named("Wolf")->GetComponentInChildren<BubbleTop>(true), nullptr);

    // The goat says its words; the cabbage shows the bare bubble picture.
    EXPECT_TRUE(words->objectText->activeInHierarchy());
    EXPECT_FALSE(words->objectImage->activeInHierarchy());
    EXPECT_EQ(words->textValue->text(), "Baa!");
    EXPECT_TRUE(words->textValue->gameObject()->activeInHierarchy());
    EXPECT_TRUE(picture->objectImage->activeInHierarchy());
    EXPECT_FALSE(picture->objectText->activeInHierarchy());

    ExpectOverHead(Measure(*goat, *words), "goat on the near bank");
    ExpectOverHead(Measure(*cabbage, *picture), "cabbage on the near bank");

    goat->GetComponent<Passenger>()->HandleClick();
    Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
    runtime->StepFrames(300, kFrame);
    const BubbleOnScreen across = Measure(*goat, *words);
    EXPECT_GT(across.feet.y, Measure(*cabbage, *picture).feet.y) << "the goat has not crossed";
    ExpectOverHead(across, "goat on the far bank");
}

}  // namespace
}  // namespace Orlek::Tessaly
