// The game manager: the cast built in setup order, keys and purchases, level changes, unlocking,
// interstitial pacing with the navigation guard, the banner rule and the menu handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/EventManager.h"
#include "core/event/EventReceiver.h"
#include "engine/Runtime.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "flow/SfxController.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/RandomPosition.h"
#include "services/ads/AdEvents.h"
#include "services/review/ReviewClient.h"
#include "tests/support/FlowFixture.h"
#include "ui/BubbleTop.h"
#include "ui/UILevelsPopup.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UISettings.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

using Engine::Ref;
using Engine::Vector3;

// Runs the GameManager in a small game scene built by hand, with recording popups, a fake advert
// service and an in-memory store. Launch loads the records, registers the templates and steps
// twice, after which Build has wired the scene and the manager has set up the level. Tests then
// call the manager or raise the events that buttons and adverts would, and step the runtime to let
// time pass and scenes reload. The records outlive a scene while the objects in it do not, so each
// Build refills the fixture's references.
struct RecordingLevels : UILevelsPopup {
    int inits = 0;
    std::vector<bool> shows;
    // Counts the call and still runs the real set-up, unlike Show and Hide, which replace the base
    // behaviour.
    void InitData(std::shared_ptr<LevelDataMainSO> data) override {
        ++inits;
        UILevelsPopup::InitData(std::move(data));
    }
    // Notes the flag it was given and activates the object without the base class's own opening.
    void Show(bool hasTapToClose) override {
        shows.push_back(hasTapToClose);
        gameObject()->SetActive(true);
    }
    void Hide() override { gameObject()->SetActive(false); }
};

// Both overrides leave out the base class, so this popup works with none of its own fields wired.
struct RecordingSettings : UISettings {
    int inits = 0;
    std::vector<bool> shows;
    void InitSettings() override { ++inits; }
    void Show(bool hasTapToClose) override {
        shows.push_back(hasTapToClose);
        gameObject()->SetActive(true);
    }
};

// `canShow` stands in for the real decision, and `lifted` keeps the names in the order in which
// the manager hands the characters over. The second transform is ignored.
struct RecordingTutorial : UITutorialPopup {
    bool canShow = false;
    std::vector<std::string> lifted;
    bool CanShowTutorial() const override { return canShow; }
    void InitTransformLayer(Engine::Transform* objectTrans, Engine::Transform*) override {
        lifted.push_back(objectTrans->gameObject()->name());
    }
};

// Listens to the key event and keeps each (new total, change) pair in order of arrival.
struct KeyEvents : Core::Event::EventReceiver {
    std::vector<std::pair<int, int>> changes;
    void OnKeys(int total, int delta) { changes.emplace_back(total, delta); }
};

// Makes one character of a level. All of them share a single look, whose "Character" and
// "CharacterShadow" must match the names in RegisterTemplates. An empty bubble text means no
// bubble.
CharacterConfig Cast(ObjectType type, bool canRow = false, bool onDestination = false,
                     std::string bubble = {}) {
    static const auto look = std::make_shared<const CharacterSO>(
        CharacterSOFields{1, "Character", "CharacterShadow", "", ""});
    CharacterConfig c;
    c.characterSO = look;
    c.objectType = type;
    c.canRow = canRow;
    c.onDestination = onDestination;
    // Read before the next line moves the text away, which could leave `bubble` empty.
    c.hasBubble = !bubble.empty();
    c.bubbleText = std::move(bubble);
    return c;
}

/// Level 1: a rowing cop, two prisoners and a cop on the far bank with a bubble.
LevelMaster1Fields CopsLevel() {
    LevelMaster1Fields f = Level(1, 2);
    f.slotNum = 2;
    f.charactersConfig = {Cast(ObjectType::Weak, true), Cast(ObjectType::Strong),
                          Cast(ObjectType::Strong), Cast(ObjectType::Weak, false, true, "Hi")};
    return f;
}

// Gives each character of a level the registered look, so that its scene can be built. Type,
// rowing, bank and bubble text are kept.
LevelMaster1Fields Playable(LevelMaster1Fields f) {
    for (auto& c : f.charactersConfig) {
        c = Cast(c.objectType, c.canRow, c.onDestination, c.bubbleText);
    }
    return f;
}

// Fixture that owns the records and the engine. The Ref members point into the current scene: they
// empty when it is destroyed and are set again by Build.
class GameManagerTest : public FlowFixture {
protected:
    std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    std::unique_ptr<Records> records;
    std::unique_ptr<Engine::Runtime> runtime;
    bool tutorialCanShow = false;

    Ref<GameManager> gm;
    Ref<Problem01::ControllerMain> controller;
    Ref<RecordingLevels> levelsPopup;
    Ref<RecordingSettings> settingsPopup;
    Ref<RecordingTutorial> tutorial;
    Ref<UINoAdsPopup> noAds;
    Ref<ReviewClient> review;
    Ref<Engine::GameObject> characters;
    Ref<Engine::GameObject> shadows;
    // Goes up by one for each scene built, which is how FramesUntilReload notices a reload.
    int scenesBuilt = 0;

    // The engine is destroyed while the store and records its scene uses still exist, and before
    // the base fixture tears down.
    void TearDown() override {
        runtime.reset();
        FlowFixture::TearDown();
    }

    /// Starts the game scene on the player's current level.
    void Launch(GameSettingFields fields = Settings(),
                std::vector<LevelMaster1Fields> levels = {CopsLevel(), Playable(Level(2, 3)),
                                                          Playable(Level(3, 0))}) {
        runtime.reset();  // one engine at a time; the records outlive it
        // The records are new but the store is not, so a second Launch within one test sees
        // whatever the first one saved.
        records = std::make_unique<Records>(*store, fields, levels);
        records->Load();
        runtime = std::make_unique<Engine::Runtime>();
        RegisterTemplates();
        runtime->scenes().Register("Game", [this](Engine::Scene& scene) { Build(scene); });
        runtime->scenes().LoadScene("Game");
        runtime->Step(kDt);  // the switch
        runtime->Step(kDt);  // Start: the controller, then the game manager
    }

    void RegisterTemplates() {
        Engine::Templates::Register("Character", [](Engine::GameObject& root) {
            auto* animation = root.AddComponent<Engine::SkeletonAnimation>();
            // The passenger is handed its animation here because the template is the only place
            // that knows both.
            root.AddComponent<Passenger>()->characterAnimation = animation;
        });
        // An object with no components is enough here, since the tests look only at its name, its
        // scale and the number of them.
        Engine::Templates::Register("CharacterShadow", [](Engine::GameObject&) {});
        Engine::Templates::Register("Bubble", [](Engine::GameObject& root) {
            auto* bubble = root.AddComponent<BubbleTop>();
            auto* text = Engine::GameObject::Create("Text", root.transform());
            bubble->objectText = text;
            bubble->textValue = text->AddComponent<Engine::Text>();
            bubble->objectImage = Engine::GameObject::Create("Image", root.transform());
        });
    }

    // Creates a popup that starts closed: the component is added first and its object is then
    // deactivated.
    template <class T>
    static T* Popup(Engine::Scene& scene, const std::string& name) {
        auto* object = scene.CreateGameObject(name);
        auto* popup = object->AddComponent<T>();
        object->SetActive(false);
        return popup;
    }

    // Builds and wires the whole game scene. It runs at the first load and again after each replay
    // or level change, reading the current records each time.
    void Build(Engine::Scene& scene) {
        ++scenesBuilt;
        auto* managers = scene.CreateGameObject("Managers");
        auto* sfx = managers->AddComponent<SfxController>();
        sfx->userData = records->userData;
        review = managers->AddComponent<ReviewClient>();

        auto* boatObject = scene.CreateGameObject("Boat");
        auto* moorA = scene.CreateGameObject("MooringOriginal");
        // The moorings lie at -300 and 300, between the banks at -450 and 450.
        moorA->transform()->SetPosition(Vector3{0.0f, -300.0f});
        auto* moorB = scene.CreateGameObject("MooringDestination");
        moorB->transform()->SetPosition(Vector3{0.0f, 300.0f});
        auto* boat = boatObject->AddComponent<Boat>();
        boat->isBoat = true;
        boat->gameSettings = records->settings;
        boat->originalPos = moorA->transform();
        boat->destinationPos = moorB->transform();
        // Two seats, matching the `slotNum` of 2 in CopsLevel.
        for (int i = 0; i < 2; ++i) {
            boat->slotTransforms.emplace_back(
                scene.CreateGameObject("Seat" + std::to_string(i), boatObject->transform())
                    ->transform());
        }
        boat->loadText = scene.CreateGameObject("LoadText", boatObject->transform())
                             ->AddComponent<Engine::Text>();
        boat->loadImageSlider = scene.CreateGameObject("LoadFill", boatObject->transform())
                                    ->AddComponent<Engine::Image>();
        // Makes a bank of six standing places at x = 0, 100, up to 500, all at height y. The
        // largest cast here has four characters, so a bank cannot run out of places.
        const auto bank = [&scene](const std::string& name, float y) {
            auto* picker = scene.CreateGameObject(name)->AddComponent<RandomPosition>();
            for (int i = 0; i < 6; ++i) {
                auto* spot = scene.CreateGameObject("Spot", picker->transform());
                spot->transform()->SetPosition(Vector3{100.0f * static_cast<float>(i), y});
                picker->listTrans.emplace_back(spot->transform());
            }
            return picker;
        };

        characters = scene.CreateGameObject("Characters");
        shadows = scene.CreateGameObject("Reflections");
        levelsPopup = Popup<RecordingLevels>(scene, "UILevelsPopup");
        settingsPopup = Popup<RecordingSettings>(scene, "UISettings");
        noAds = Popup<UINoAdsPopup>(scene, "UINoAdsPopup");
        // Unlike the other popups this one stays active.
        auto* t = scene.CreateGameObject("UITutorialPopup")->AddComponent<RecordingTutorial>();
        // Copied while the scene is built, so a test has to set `tutorialCanShow` before Launch
        // for it to count.
        t->canShow = tutorialCanShow;
        tutorial = t;

        auto* c = scene.CreateGameObject("Controller")->AddComponent<Problem01::ControllerMain>();
        c->levelDataMain = records->levels;
        c->gameSettings = records->settings;
        c->boat = boat;
        c->ranOriginalPos = bank("OriginalBank", -450.0f);
        c->ranDestinationPos = bank("DestinationBank", 450.0f);
        c->tutorialPopup = tutorial;
        controller = c;

        // Added last, once everything it is given exists. It sits on the "Managers" object next to
        // the sounds and the review client.
        auto* g = managers->AddComponent<GameManager>();
        // The controller and the manager refer to each other, so this link has to wait until both
        // are made.
        c->levelHost = g;
        c->sounds = sfx;
        g->controller = c;
        g->gameSettings = records->settings;
        g->userData = records->userData;
        g->levelDataMain = records->levels;
        g->charactersParentTransform = characters->transform();
        g->shadowsParentTransform = shadows->transform();
        g->bubbleTopTemplate = "Bubble";
        g->tutorialPopup = tutorial;
        g->levelsPopup = levelsPopup;
        g->settingPopup = settingsPopup;
        g->noAdsPopup = noAds;
        g->reviewClient = review;
        gm = g;
    }

    // An empty reference is listed as "?", so a lost passenger shows up as a readable mismatch
    // instead of a null access.
    std::vector<std::string> Names(const Problem01::PassengerList& list) const {
        std::vector<std::string> names;
        for (const auto& p : list) {
            names.push_back(p ? p->gameObject()->name() : "?");
        }
        return names;
    }

    /// Plays until the game clock reads `seconds` (the frame starting then has begun).
    void PlayUntil(float seconds) {
        // The wait is taken as one long step: with the clock at 20, PlayUntil(35) steps 15
        // seconds. A time already reached adds nothing, and the closing zero step runs a frame
        // without moving the clock.
        const float now = Engine::Time::time();
        if (seconds > now) {
            runtime->Step(seconds - now);
        }
        runtime->Step(0.0f);
    }

    int CurrentLevel() const { return records->levels->CurrLevelMaster().LevelId(); }

    /// Frames until another game scene has been built (-1: none within `maxFrames`).
    int FramesUntilReload(int maxFrames = 30) {
        // The count is compared after each step, so the result is the number of frames up to and
        // including the one that built the new scene. Its components may still need another step
        // to start.
        const int before = scenesBuilt;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runtime->Step(kDt);
            if (scenesBuilt != before) {
                return frame;
            }
        }
        return -1;
    }
};

// ---- the cast ----------------------------------------------------------------------------------

TEST_F(GameManagerTest, BuildsTheCastInSetupOrderAndStartsTheLevel) {
    Launch();
    // Names count per type in setup order. The fourth entry is the second Weak, and its
    // `onDestination` puts it in the other list.
    EXPECT_EQ(Names(controller->OriginalList()),
              (std::vector<std::string>{"Weak#1", "Strong#1", "Strong#2"}));
    EXPECT_EQ(Names(controller->DestinationList()), std::vector<std::string>{"Weak#2"});
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(characters->transform()->childCount(), 4u);

    // Children follow the setup order, so index 3 is the far-bank character with the bubble.
    auto* weak2 = characters->transform()->GetChild(3)->gameObject();
    auto* passenger = weak2->GetComponent<Passenger>();
    EXPECT_EQ(passenger->Type(), ObjectType::Weak);
    EXPECT_FALSE(passenger->CanRow());
    EXPECT_TRUE(
        characters->transform()->GetChild(0)->gameObject()->GetComponent<Passenger>()->CanRow());
    // The bubble sits on its character at unit scale, showing the setup's text.
    ASSERT_EQ(weak2->transform()->childCount(), 1u);
    auto* bubble = weak2->transform()->GetChild(0)->gameObject()->GetComponent<BubbleTop>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->textValue->text(), "Hi");
    EXPECT_EQ(bubble->transform()->localScale().x, 1.0f);
    // One reflection object per character, hidden until the water drives it.
    ASSERT_EQ(shadows->transform()->childCount(), 4u);
    EXPECT_EQ(shadows->transform()->GetChild(1)->gameObject()->name(), "Strong#1Reflection");
    EXPECT_EQ(shadows->transform()->GetChild(1)->localScale().x, 0.0f);
    EXPECT_EQ(gm->CurrentLvId(), 1);
    EXPECT_TRUE(tutorial->lifted.empty());
}

TEST_F(GameManagerTest, TheTutorialLiftsEveryRowerWhenItCanShow) {
    tutorialCanShow = true;
    LevelMaster1Fields level = CopsLevel();
    // Makes the third entry, the second Strong, a rower as well. Exactly the two rowers are then
    // lifted, in setup order.
    level.charactersConfig[2].canRow = true;
    Launch(Settings(), {level, Playable(Level(2, 0))});
    EXPECT_EQ(tutorial->lifted, (std::vector<std::string>{"Weak#1", "Strong#2"}));
}

TEST_F(GameManagerTest, ACastThatCannotBeBuiltLeavesNothingHalfMade) {
    LevelMaster1Fields level = CopsLevel();
    // The third of four characters names a template that is not registered, so two have already
    // been made when building fails. Those two have to be removed again.
    level.charactersConfig[2].characterSO =
        std::make_shared<const CharacterSO>(CharacterSOFields{9, "NoSuchTemplate", "", "", ""});
    Launch(Settings(), {level, Playable(Level(2, 0))});
    EXPECT_EQ(characters->transform()->childCount(), 0u);
    EXPECT_EQ(controller->State(), PlayingState::Init);  // never started: taps are ignored
}

// ---- singleton ---------------------------------------------------------------------------------

TEST_F(GameManagerTest, InstanceFindsTheSceneManagerAndReplacesADestroyedOne) {
    Launch();
    EXPECT_EQ(GameManager::Instance(), gm.Get());
    // A second reference to the old manager is needed because Build points `gm` at the new one
    // during the reload.
    const Ref<GameManager> first = gm;
    gm->OnReplay();
    runtime->Step(kDt);
    ASSERT_FALSE(first);  // gone with its scene
    ASSERT_TRUE(gm);
    EXPECT_EQ(GameManager::Instance(), gm.Get());
}

TEST_F(GameManagerTest, WithoutOneInTheSceneInstanceUsesTheTemplateOrGivesNothing) {
    // The engine is made directly instead of through Launch, so there is neither a manager in the
    // scene nor a template for one.
    runtime = std::make_unique<Engine::Runtime>();
    runtime->scenes().Register("Empty", [](Engine::Scene& scene) { scene.CreateGameObject("X"); });
    runtime->scenes().LoadScene("Empty");
    runtime->Step(kDt);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    Engine::Templates::Register("GameManager",
                                [](Engine::GameObject& root) { root.AddComponent<GameManager>(); });
    GameManager* made = GameManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "GameManager");
    // The manager made from the template is remembered; asking again does not make another.
    EXPECT_EQ(GameManager::Instance(), made);
}

// ---- keys --------------------------------------------------------------------------------------

TEST_F(GameManagerTest, PurchasesNeedEnoughKeysAndRaiseTheKeyEventOnlyWhenPaid) {
    Launch();
    KeyEvents keys;
    // Subscribed after Launch, so the list holds only changes made by the calls below.
    Core::Event::EventManager::GetEventObject<UpdateKeyValueEvent>()->AddListener(
        &keys, &KeyEvents::OnKeys);
    LevelData1SO& level = records->levels->CurrLevelMaster();
    ASSERT_EQ(gm->GetKeyNum(), 3);

    EXPECT_FALSE(gm->TryBuyHint(level));  // 3 keys, hint 4
    gm->TryBuyDemo(level);                // 3 keys, demo 3: bought
    EXPECT_TRUE(level.HasBoughtDemo());
    EXPECT_FALSE(gm->IsEnoughKeyToSkip());
    EXPECT_FALSE(gm->ConsumeKeysToSkipLevel());
    gm->TryBuyDemo(level);  // 0 keys: nothing
    EXPECT_EQ(keys.changes, (std::vector<std::pair<int, int>>{{0, -3}}));
    EXPECT_FALSE(level.HasBoughtHint());

    // 0 + 4 = 4 keys, exactly the price of the hint, so having just enough is enough.
    gm->UpdateKeyNum(4);
    EXPECT_TRUE(gm->TryBuyHint(level));
    EXPECT_EQ(gm->GetKeyNum(), 0);
    EXPECT_TRUE(level.HasBoughtHint());
    gm->UpdateKeyNum(-2);  // clamped at 0, the event still tells the change asked for
    EXPECT_EQ(gm->GetKeyNum(), 0);
    // From the clamped 0 the total becomes 6, not 4: the two keys that could not be taken are not
    // owed. Skipping costs 5 and leaves 1.
    gm->UpdateKeyNum(6);
    EXPECT_TRUE(gm->ConsumeKeysToSkipLevel());
    // One entry for each change that happened and none for the refused purchases. In {0, -2} the
    // total is the clamped one, while the change is the one asked for.
    EXPECT_EQ(keys.changes, (std::vector<std::pair<int, int>>{
                                {0, -3}, {4, 4}, {0, -4}, {0, -2}, {6, 6}, {1, -5}}));
    EXPECT_EQ(gm->GetSkipCost(), 5);
}

TEST_F(GameManagerTest, RewardedKeysPayABoostedOfferOnceElseTheUsualNumber) {
    Launch();
    SuggestRewardedData::OnStartLevel();
    // The offer is drawn again until it stands at 2, since an offer equal to the usual 1 could not
    // be told apart from it.
    do {
        SuggestRewardedData::InitToShow();
    } while (SuggestRewardedData::KeyNum() != 2);
    // The offer has to be taken up before the reward arrives for the boosted number to be paid.
    SuggestRewardedData::OnClicked();
    GameSettingFields fields = Settings();
    ASSERT_EQ(fields.rewardedKeyNum, 1);

    gm->GiveRewardedKeys();
    EXPECT_EQ(gm->GetKeyNum(), 5);  // 3 + 2
    // The first payment uses the offer up, so the second one falls back to the usual number.
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());
    gm->GiveRewardedKeys();
    EXPECT_EQ(gm->GetKeyNum(), 6);  // + rewardedKeyNum
}

// ---- levels ------------------------------------------------------------------------------------

TEST_F(GameManagerTest, UnlockingOpensOnlyALockedLevelThatExists) {
    Launch();
    LevelData1SO* second = records->levels->FindLevelData(2);
    LevelData1SO* third = records->levels->FindLevelData(3);
    ASSERT_EQ(second->GetLevelStatus(), LevelStatus::Locked);
    // Ids 0 and 99 match no level and are passed over without an error.
    gm->UnlockNextLevel(0);
    gm->UnlockNextLevel(99);
    gm->UnlockNextLevel(2);
    EXPECT_EQ(second->GetLevelStatus(), LevelStatus::Undone);
    // The new status is in the store as soon as the level is unlocked; 1 is the number saved for
    // Undone.
    EXPECT_EQ(store->ReadText("LevelData_2"),
              R"({"id":2,"moveNum":0,"status":1,"boughtHint":false,"boughtDemo":false})");
    // A finished level must not fall back to Undone when it is unlocked again.
    second->UpdateLevelStatus(LevelStatus::Done);
    gm->UnlockNextLevel(2);
    EXPECT_EQ(second->GetLevelStatus(), LevelStatus::Done);
    EXPECT_EQ(third->GetLevelStatus(), LevelStatus::Locked);
}

TEST_F(GameManagerTest, GoingOnReloadsTheSceneOnTheNextLevelAndReportsANewMaximum) {
    auto analytics = std::make_shared<FakeAnalytics>();
    // The backend and the ready flag are set before Launch, so they are in effect when the new
    // maximum is reported.
    Analytics::GameAnalytics::InstallBackend(analytics);
    Defines::AnalyticsAppIsReady.store(true);
    Launch();
    // A skip reaches level 3 while it is still locked: it is played, and stays locked.
    gm->OnPlayNextLevel(3);
    EXPECT_EQ(records->userData->GetCurrentLevelId(), 3);
    EXPECT_EQ(records->userData->GetMaxLevelId(), 3);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"unlocked_level_3"});
    // The user data has already changed at this point, but the level being played changes with the
    // reload. The extra step lets the new scene's manager start before it is asked.
    ASSERT_GT(FramesUntilReload(), 0);
    runtime->Step(kDt);
    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_EQ(gm->CurrentLvId(), 3);
    EXPECT_EQ(records->levels->FindLevelData(3)->GetLevelStatus(), LevelStatus::Locked);

    // The current level moves down to 2 while the maximum stays at 3.
    gm->OnPlayNextLevel(2);  // below the maximum: no report
    EXPECT_EQ(records->userData->GetMaxLevelId(), 3);
    EXPECT_EQ(analytics->events.size(), 1u);
    gm->OnPlayNextLevel(0);  // no next level: ignored
    // The pending reload goes to level 2, so the call with 0 neither cancelled nor redirected it.
    ASSERT_GT(FramesUntilReload(), 0);
    runtime->Step(kDt);
    EXPECT_EQ(CurrentLevel(), 2);
}

TEST_F(GameManagerTest, LevelListSelectionClosesOnTheSameLevelAndTakesOnlyTheFirstChoice) {
    Launch();
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
    ASSERT_TRUE(levelsPopup->IsShowing());
    // Choosing the level already being played closes the list and starts no change, so the next
    // choice is still accepted.
    gm->HandleLevelSelect(1);  // the level being played
    EXPECT_FALSE(levelsPopup->IsShowing());
    EXPECT_FALSE(gm->IsChangingLevel());

    gm->HandleLevelSelect(3);
    gm->HandleLevelSelect(2);  // a quick second tap
    ASSERT_GT(FramesUntilReload(), 0);
    runtime->Step(kDt);
    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_EQ(records->userData->GetCurrentLevelId(), 3);
    // The second tap was dropped and not queued: ten more frames bring no further reload.
    EXPECT_EQ(FramesUntilReload(10), -1);
}

TEST_F(GameManagerTest, FinishingLevelsDoneTheTutorialAndSwitchesBannersOnForTheNextScene) {
    // Installed before Launch, because the manager applies the banner rule as it starts.
    FakeAdManager& ads = InstallAds();
    ads.bannerLoaded = true;
    Launch();
    EXPECT_FALSE(gm->IsFinishedTutorial());
    EXPECT_EQ(ads.bannerHides, 1);  // banners are off until level 2 is won
    EXPECT_EQ(ads.bannerDisplays, 0);
    // Winning level 1 finishes the tutorial but leaves the banner off; it takes the win of level 2
    // to turn the rule.
    gm->HandleFinishLevel(1);
    EXPECT_TRUE(gm->IsFinishedTutorial());
    EXPECT_FALSE(gm->ShouldShowBannerAd());
    gm->HandleFinishLevel(2);
    EXPECT_TRUE(gm->ShouldShowBannerAd());
    EXPECT_EQ(ads.bannerDisplays, 0);  // not in this scene
    // One step switches the scene and the next runs its start, where the banner rule is applied
    // again. The fake's counters run on across scenes, so the hide count stays at the 1 from the
    // first scene.
    gm->OnReplay();
    runtime->Step(kDt);
    runtime->Step(kDt);
    EXPECT_EQ(ads.bannerDisplays, 1);
    EXPECT_EQ(ads.bannerHides, 1);
}

TEST_F(GameManagerTest, ABannerLoadedLaterIsShownOnlyWhenTheRuleAllows) {
    FakeAdManager& ads = InstallAds();
    GameSettingFields fields = Settings();
    fields.bannerAdsLevel = 0;  // banners from the start
    Launch(fields);
    EXPECT_EQ(ads.bannerDisplays, 0);  // none loaded yet
    // The manager listens for the banner's arrival, so one that loads after the start is displayed
    // without a new scene.
    Core::Event::EventManager::GetEventObject<Ads::BannerLoadedEvent>()->Invoke();
    EXPECT_EQ(ads.bannerDisplays, 1);

    fields.runningMode = RunningMode::Publisher;
    ads.bannerLoaded = true;
    // Launches again with the same fake, so its counters carry on. The display count has to stay
    // at 1, even after the loaded event is raised once more.
    Launch(fields);
    EXPECT_EQ(ads.bannerHides, 1);  // hidden at every start in Publisher mode
    Core::Event::EventManager::GetEventObject<Ads::BannerLoadedEvent>()->Invoke();
    EXPECT_EQ(ads.bannerDisplays, 1);
}

// ---- interstitials -----------------------------------------------------------------------------

TEST_F(GameManagerTest, InterstitialsArePacedFromTheFirstOfEachScene) {
    FakeAdManager& ads = InstallAds();
    ads.interstitialReady = true;
    Launch();
    // Two openings with a guard each. The pacing is shared between them, so the time set through
    // `success` also holds back `skip`.
    Navigation success = Navigation::NoWhere;
    Navigation skip = Navigation::NoWhere;
    PlayUntil(20.0f);
    EXPECT_FALSE(gm->IsIntersAdsEligible(success));
    EXPECT_EQ(ads.interstitialChecks, 0);  // availability is asked only after the pacing test
    PlayUntil(35.0f);
    EXPECT_TRUE(gm->IsIntersAdsEligible(success));
    EXPECT_DOUBLE_EQ(gm->LastTimeShowInters(), 35.0);
    // At 50 only 15 seconds have passed since the interstitial at 35, which is too soon. At 66 it
    // is 31 seconds, which is enough.
    PlayUntil(50.0f);
    EXPECT_FALSE(gm->IsIntersAdsEligible(skip));
    PlayUntil(66.0f);
    EXPECT_TRUE(gm->IsIntersAdsEligible(skip));

    gm->OnReplay();  // the next scene starts its record anew
    runtime->Step(kDt);
    runtime->Step(kDt);
    // -1 means that this scene has had none yet. The next check passes at once although the scene
    // has only just started, so a scene's first interstitial does not wait for the scene's own
    // age.
    EXPECT_DOUBLE_EQ(gm->LastTimeShowInters(), -1.0);
    EXPECT_TRUE(gm->IsIntersAdsEligible(Navigation::NoWhere));
}

TEST_F(GameManagerTest, TheFirstTimeIsRecordedEvenWhenNoInterstitialIsReady) {
    FakeAdManager& ads = InstallAds();
    Launch();
    PlayUntil(40.0f);
    // The pacing test passed and availability was asked once, with no as the answer. The time is
    // recorded all the same.
    EXPECT_FALSE(gm->IsIntersAdsEligible(Navigation::NoWhere));
    EXPECT_EQ(ads.interstitialChecks, 1);
    EXPECT_DOUBLE_EQ(gm->LastTimeShowInters(), 40.0);
    ads.interstitialReady = true;
    // An interstitial is ready now, but only 5 seconds have passed since the recorded 40, so the
    // answer is still no.
    PlayUntil(45.0f);
    EXPECT_FALSE(gm->IsIntersAdsEligible(Navigation::NoWhere));
}

TEST_F(GameManagerTest, PublisherAndResetModesNeverShowAnInterstitial) {
    for (RunningMode mode : {RunningMode::Publisher, RunningMode::Reset}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A new fake for each mode, so that the count of checks starts again at zero.
        FakeAdManager& ads = InstallAds();
        ads.interstitialReady = true;
        GameSettingFields fields = Settings();
        fields.runningMode = mode;
        Launch(fields);
        PlayUntil(100.0f);
        EXPECT_FALSE(gm->IsIntersAdsEligible(Navigation::NoWhere));
        // The mode is decided before the advert service is asked anything, however much time has
        // passed.
        EXPECT_EQ(ads.interstitialChecks, 0);
    }
}

TEST_F(GameManagerTest, OnePopupOpeningShowsAtMostOneInterstitialAndNavigatesASecondLater) {
    FakeAdManager& ads = InstallAds();
    ads.interstitialReady = true;
    Launch();
    PlayUntil(40.0f);
    Navigation guard = Navigation::NoWhere;
    int navigations = 0;
    // The call marks the guard with the destination and shows the interstitial straight away; the
    // callback is put off.
    gm->NavigateAfterInterstitial(guard, Navigation::NextLevel, [&] { ++navigations; });
    EXPECT_EQ(guard, Navigation::NextLevel);
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(navigations, 0);
    // A frame lasts an eighth of a second, so seven make 0.875 s and the eighth completes the
    // second.
    runtime->StepFrames(7, kDt);
    EXPECT_EQ(navigations, 0);
    runtime->Step(kDt);  // 1 s
    EXPECT_EQ(navigations, 1);

    // The same opening, much later: no second interstitial, the navigation runs at once.
    PlayUntil(200.0f);
    // The guard still holds NextLevel from the first call, which rules out another interstitial
    // although the pacing would allow one at 200. With nothing to wait for, the callback runs
    // inside the call.
    gm->NavigateAfterInterstitial(guard, Navigation::ResetLevel, [&] { ++navigations; });
    EXPECT_EQ(navigations, 2);
    EXPECT_EQ(ads.interstitialShows, 1);
}

TEST_F(GameManagerTest, ANavigationWaitsForAnInterstitialThatStillCoversTheScreen) {
    FakeAdManager& ads = InstallAds();
    ads.interstitialReady = true;
    Launch();
    PlayUntil(40.0f);
    Navigation guard = Navigation::NoWhere;
    int navigations = 0;
    gm->NavigateAfterInterstitial(guard, Navigation::NextLevel, [&] { ++navigations; });
    // The advert service publishes the shown advert as it starts; the player closes it later.
    Core::Event::EventManager::GetEventObject<Ads::FullscreenAdsShownEvent>()->Invoke();
    // Three times the usual delay passes, so it is the shown event that holds the navigation back.
    runtime->StepFrames(24, kDt);  // 3 s
    EXPECT_EQ(navigations, 0) << "still under the advert";
    Core::Event::EventManager::GetEventObject<Ads::FullscreenAdsHiddenEvent>()->Invoke();
    // The hidden event runs the waiting navigation itself, with no step in between. It is then
    // forgotten, so a second event finds nothing to run.
    EXPECT_EQ(navigations, 1);
    Core::Event::EventManager::GetEventObject<Ads::FullscreenAdsHiddenEvent>()->Invoke();
    EXPECT_EQ(navigations, 1) << "once";
}

TEST_F(GameManagerTest, TheLevelListShowsItsInterstitialBeforeLoadingTheChoice) {
    FakeAdManager& ads = InstallAds();
    ads.interstitialReady = true;
    Launch();
    PlayUntil(40.0f);
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
    // Opening the list starts with a clear guard, so this opening may show an interstitial of its
    // own.
    EXPECT_EQ(gm->GetNavigation(), Navigation::NoWhere);
    gm->HandleLevelSelect(2);
    EXPECT_EQ(gm->GetNavigation(), Navigation::LevelSelect);
    EXPECT_EQ(ads.interstitialShows, 1);
    // The choice is not saved until the delay is over, unlike a choice made without an
    // interstitial.
    EXPECT_EQ(records->userData->GetCurrentLevelId(), 1);  // not yet
    const int frames = FramesUntilReload();
    // Eight frames of an eighth of a second make up the one-second delay, so the reload cannot
    // come sooner.
    EXPECT_GE(frames, 8);  // the load starts 1 s after the interstitial
    runtime->Step(kDt);
    EXPECT_EQ(CurrentLevel(), 2);
}

// ---- menu handlers -----------------------------------------------------------------------------

TEST_F(GameManagerTest, MenuButtonsOpenTheirPopupsAndInitialiseThemOnce) {
    Launch();
    using Core::Event::EventManager;
    auto* levels = EventManager::GetEventObject<OnLevelsClickedEvent>();
    auto* settings = EventManager::GetEventObject<OnSettingsClickedEvent>();
    // Three clicks give two entries in `shows`, as the second finds the list open. They give one
    // InitData, because closing the list does not make it stale.
    levels->Invoke();
    levels->Invoke();  // already showing: nothing
    levelsPopup->Hide();
    levels->Invoke();
    EXPECT_EQ(levelsPopup->inits, 1);
    EXPECT_EQ(levelsPopup->shows, (std::vector<bool>{false, false}));
    // Clears the record that the list was initialised, so the next opening runs InitData again and
    // the count reaches 2.
    gm->ResetLevelsPopup();  // a win makes the list stale
    levelsPopup->Hide();
    levels->Invoke();
    EXPECT_EQ(levelsPopup->inits, 2);

    settings->Invoke();
    settings->Invoke();
    EXPECT_EQ(settingsPopup->inits, 1);
    // The settings are shown with true where the level list is shown with false, so the two treat
    // a tap to close differently.
    EXPECT_EQ(settingsPopup->shows, std::vector<bool>{true});

    EventManager::GetEventObject<OnShowPopupNoAdsEvent>()->Invoke();
    EXPECT_TRUE(noAds->gameObject()->activeSelf());

    gm->RequestInAppReview();
    EXPECT_EQ(review->RequestCount(), 1);
}

TEST_F(GameManagerTest, DevelopmentModeUnlocksEveryLevelForTheRun) {
    GameSettingFields fields = Settings();
    fields.runningMode = RunningMode::Development;
    // Checked before Launch, so the change to true can only come from starting the manager in
    // Development mode.
    EXPECT_FALSE(GameStatic::IsUnlockedAll());
    Launch(fields);
    EXPECT_TRUE(GameStatic::IsUnlockedAll());
}

TEST_F(GameManagerTest, OneMadeFromTheTemplateToServeAnotherScenesPopupsUnlocksNothing) {
    // A legacy level scene has no game scene of its own: its popups ask a manager made from the
    // template, which has no level to build and leaves the levels as they are.
    auto settings = std::make_shared<GameSettingSO>([] {
        GameSettingFields fields = Settings();
        fields.runningMode = RunningMode::Development;
        return fields;
    }());
    runtime = std::make_unique<Engine::Runtime>();
    runtime->scenes().Register("Empty", [](Engine::Scene& scene) { scene.CreateGameObject("X"); });
    runtime->scenes().LoadScene("Empty");
    // The template captures the shared pointer by value, so the settings live as long as the
    // template may be used.
    Engine::Templates::Register("GameManager", [settings](Engine::GameObject& root) {
        root.AddComponent<GameManager>()->gameSettings = settings;
    });
    ASSERT_NE(GameManager::Instance(), nullptr);
    // Gives the new manager time to start. Its settings say Development, the mode that unlocks
    // every level in a game scene, so the flag staying false shows that the mode alone is not
    // enough.
    runtime->StepFrames(2, kDt);
    EXPECT_FALSE(GameStatic::IsUnlockedAll());
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
