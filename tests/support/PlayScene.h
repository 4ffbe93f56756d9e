// A headless level scene for play tests and benchmarks: boat, banks, controller, recording HUD
// and popups.
//
// The scene is built by a registered scene builder, as the game scene is, so every component is
// wired before it wakes. The caller then plays the game manager's part: it registers the cast
// with the controller and calls StartGame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/Strings.h"
#include "data/content/ContentLoader.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "flow/SfxController.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "play/RandomPosition.h"
#include "play/SuggestRewardedData.h"
#include "play/TimeManager.h"
#include "ui/UIFailPopup.h"
#include "ui/UIGuideNotice.h"
#include "ui/UIHUD.h"
#include "ui/UILevelsPopup.h"
#include "ui/UIRulesPopup.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"
#include "ui/UISuggestRewardedPopup.h"
#include "ui/UITipsPopup.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly::PlayTest {

using Engine::Ref;
using Engine::Vector3;
using Problem01::ControllerMain;

// ---- recording stand-ins for the interface ----------------------------------------------------

struct RecordingHud : UIHUD {
    // Holds every text in call order, so a test can check how many notices came as well as what
    // they said.
    std::vector<std::string> notices;
    std::vector<bool> normalModes;
    // Starts true, so a true value alone does not prove that OnShow was called; a false one does.
    bool shown = true;
    bool buttonsEnabled = true;
    // This override and the four below only record and do not call UIHUD, so nothing the base
    // class does for them happens in the scene.
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void OnShow(bool isShow) override { shown = isShow; }
    void DisableAllButtons() override { buttonsEnabled = false; }
    void EnableAllButtons() override { buttonsEnabled = true; }
    void SetNormalMode(bool isNormal) override { normalModes.push_back(isNormal); }
};

struct RecordingGameManager : GameManager {
    // Counts the requests instead of forwarding them, so playing a level in a test asks for no
    // real review.
    int reviews = 0;
    void RequestInAppReview() override { ++reviews; }
};

struct RecordingTutorial : UITutorialPopup {
    // BuildScene sets both flags from withTutorial. OnNext leaves them alone, so the tutorial goes
    // on reporting itself as showing until a test clears the flag.
    bool canShow = false;
    bool showing = false;
    std::vector<float> nexts;
    bool CanShowTutorial() const override { return canShow; }
    bool IsShowing() const override { return showing; }
    void OnNext(float waitTime) override { nexts.push_back(waitTime); }
};

struct RecordingNotice : UIGuideNotice {
    std::vector<std::string> notices;
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
};

struct RecordingFailPopup : UIFailPopup {
    // The starting value is a real location, so on its own it does not show that a failure was
    // reported.
    FailLocation location = FailLocation::OnBoat;
    std::string description;
    void UpdatePopupBeforeShowing(FailLocation failLocation,
                                  const std::string& failDescription) override {
        // Each call overwrites the last one, and the base version is not run: only the latest
        // failure can be read.
        location = failLocation;
        description = failDescription;
    }
};

struct RecordingSuccessPopup : UISuccessPopup {
    int shows = 0;
    int nextLevelId = 0;
    int moves = 0;
    int optimal = 0;
    void Show(int nextLvId, int userMoveNum, int optimalMoveNum) override {
        // The arguments are recorded first and the real Show runs afterwards, so the popup still
        // behaves as in play. The count grows with each call, while the other fields keep the
        // latest values.
        ++shows;
        nextLevelId = nextLvId;
        moves = userMoveNum;
        optimal = optimalMoveNum;
        UISuccessPopup::Show(nextLvId, userMoveNum, optimalMoveNum);
    }
};

struct RecordingTipsPopup : UITipsPopup {
    int shows = 0;
    void ShowWithData(std::shared_ptr<LevelData1SO> data) override {
        // Counting comes before the hand-over; `data` is moved into the base call and must not be
        // read after it.
        ++shows;
        UITipsPopup::ShowWithData(std::move(data));
    }
};

// ---- levels ------------------------------------------------------------------------------------

inline CharacterConfig Character(ObjectType type, bool canRow = false, int weight = 0, int slot = 1,
                                 bool onDestination = false) {
    // Fields not named by a parameter, such as initialSkin, keep their CharacterConfig defaults.
    CharacterConfig c;
    c.objectType = type;
    c.canRow = canRow;
    c.weight = weight;
    c.slotInBoat = slot;
    c.onDestination = onDestination;
    return c;
}

inline Constraint Rule(ConstraintType type, std::vector<ObjectType> kinds, std::string_view desc,
                       int boatLoad = 0) {
    Constraint r;
    r.type = type;
    r.objectTypes = std::move(kinds);
    // The text is copied into the rule, so the viewed characters need not outlive this call.
    r.failDesc = std::string(desc);
    r.boatLoad = boatLoad;
    return r;
}

/// Cast indices of level 1, as built here and as shipped.
inline constexpr size_t kFarmer = 0;
// These numbers follow the order of charactersConfig in WolfGoatCabbage. BuildScene adds one
// passenger per entry, so they index the cast too; reordering one means changing the other.
inline constexpr size_t kWolf = 1;
inline constexpr size_t kGoat = 2;
inline constexpr size_t kCabbage = 3;

/// Level 1: farmer (rows), wolf, goat, cabbage; the classic rules; departure check; 7 moves.
inline LevelMaster1Fields WolfGoatCabbage() {
    LevelMaster1Fields f;
    f.levelId = 1;
    f.levelOrder = 1;
    // Equals the number of entries in demoStepIds below; the two change together.
    f.optimalMoveNum = 7;
    f.nextLevelId = 2;
    f.objectiveText = "Bring everyone across.";
    f.rulesText = "Wolf eats goat, goat eats cabbage.";
    f.slotNum = 2;
    f.charactersConfig = {Character(ObjectType::Farmer, true), Character(ObjectType::Wolf),
                          Character(ObjectType::Goat), Character(ObjectType::Cabbage)};
    f.constraints = {
        Rule(ConstraintType::Contain, {ObjectType::Wolf, ObjectType::Goat},
             Strings::WolfGoatConstraintDesc),
        Rule(ConstraintType::Contain, {ObjectType::Goat, ObjectType::Cabbage},
             Strings::GoatCabbageConstraintDesc),
    };
    // The farmer stays seated after landing, so every step names him (index 0).
    f.demoStepIds = {{{0, 2}}, {{0}}, {{0, 1}}, {{0, 2}}, {{0, 3}}, {{0}}, {{0, 2}}};
    // The demo runs: goat over, farmer back, wolf over, goat back, cabbage over, farmer back, goat
    // over. Taking the goat back on the fourth crossing keeps it from being left with the wolf.
    return f;
}

/// A level as shipped in content/levels (read without its character looks).
inline std::shared_ptr<const LevelMaster1SO> ShippedLevel(const std::string& file) {
    // The path starts from the source directory fixed at build time, so it does not depend on
    // where the tests are run.
    return LoadLevelFile(std::filesystem::path(TESSALY_SOURCE_DIR) / "content" / "levels" / file,
                         nullptr);
}

/// A plain second level so that winning level 1 has something to unlock.
inline LevelMaster1Fields NextLevel() {
    LevelMaster1Fields f;
    // Matches the nextLevelId of WolfGoatCabbage. Build replaces it when the level under test
    // names another successor.
    f.levelId = 2;
    f.levelOrder = 2;
    f.slotNum = 1;
    f.charactersConfig = {Character(ObjectType::Farmer, true)};
    return f;
}

/// Settings of the test scene: a 600-unit river crossed in 2 s (speed 2 x 150).
inline GameSettingFields TestSettings() {
    GameSettingFields s;
    s.runningMode = RunningMode::Production;
    s.dataVersion = "test";
    s.boatSpeed = 2.0f;
    s.minScale = 0.5f;
    s.maxScale = 1.0f;
    s.winTime = 1.0f;
    s.hintCost = 1;
    s.initialKeyNum = 3;
    return s;
}

// ---- the scene ---------------------------------------------------------------------------------

/// Frame length of the tests: a power of two, so timers add up exactly.
inline constexpr float kDt = 0.125f;
// The moorings are 300 - (-300) = 600 units apart. The 2 s crossing of TestSettings rests on this
// distance and comes to 16 frames of kDt.
inline constexpr float kOriginalY = -300.0f;
inline constexpr float kDestinationY = 300.0f;
// MakeBank places the spots 100 units apart from x = -350, so eight of them end at 350 and are
// centred on 0. Another count needs another starting x.
inline constexpr int kSpotsPerBank = 8;

/// The level scene and its records; one per engine instance.
class PlayScene {
public:
    // The records outlive the engine, whose objects hold them.
    std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    // Members are destroyed in reverse order of declaration, so these must stay above `runtime` to
    // be released after it. They are null until Build runs.
    std::shared_ptr<GameSettingSO> settings;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levels;
    Engine::Runtime runtime;

    // BuildScene fills these, so they are unset until Build has run. Standing below `runtime`,
    // they are released before the engine.
    Ref<ControllerMain> controller;
    Ref<Boat> boat;
    Ref<RandomPosition> ranOriginal;
    Ref<RandomPosition> ranDestination;
    Ref<RecordingHud> hud;
    Ref<RecordingNotice> notice;
    Ref<RecordingFailPopup> failPopup;
    Ref<RecordingSuccessPopup> successPopup;
    Ref<RecordingTipsPopup> tipsPopup;
    Ref<UISkipPopup> skipPopup;
    Ref<UIRulesPopup> rulesPopup;
    Ref<TimeManager> timeManager;
    Ref<RecordingGameManager> gameManager;
    Ref<RecordingTutorial> tutorialPopup;
    bool withTutorial = false;  ///< set before Build: the first-level tutorial shows
    // Parent of the boat, the cast and the fail popup, kept so that tests can look at the order of
    // its children.
    Ref<Engine::GameObject> stage;
    std::vector<Ref<Passenger>> cast;  ///< in charactersConfig order

    /// Builds the scene for `level` (with the level it unlocks after it), runs the controller's
    /// start-up and starts the game as the game manager would. Without `startGame` the cast stays
    /// unregistered and the boat is only prepared, for tests of the boat and characters alone.
    void Build(LevelMaster1Fields level, GameSettingFields settingFields = TestSettings(),
               bool startGame = true) {
        // Wraps the fields in a shared, read-only level and passes it to the overload below, which
        // does all the work.
        Build(std::make_shared<const LevelMaster1SO>(std::move(level)), std::move(settingFields),
              startGame);
    }

    void Build(std::shared_ptr<const LevelMaster1SO> level,
               GameSettingFields settingFields = TestSettings(), bool startGame = true) {
        // The order matters: the user data is constructed from the settings and loaded from them,
        // and the scene builder later hands both to the components.
        settings = std::make_shared<GameSettingSO>(std::move(settingFields));
        userData = std::make_shared<UserDataSO>(settings, *store);
        userData->LoadData(*settings);
        LevelMaster1Fields nextFields = NextLevel();
        // The second level takes the id that the first one names: a NextLevelId of 5 makes it
        // level 5. With zero or less it keeps the id from NextLevel.
        if (level->NextLevelId() > 0) {
            nextFields.levelId = level->NextLevelId();  // the level it unlocks
        }
        // `level` is moved from here, so its NextLevelId has to be read before this line.
        auto first = std::make_shared<LevelData1SO>(std::move(level), *store);
        auto second = std::make_shared<LevelData1SO>(
            std::make_shared<const LevelMaster1SO>(std::move(nextFields)), *store);
        levels = std::make_shared<LevelDataMainSO>(
            std::vector<std::shared_ptr<LevelData1SO>>{first, second});
        levels->LoadData(*settings);
        // Must come before the scene is built, because BuildScene reads the cast through Level(),
        // which goes by the current level.
        levels->SetCurrentLevelData(first->LevelId());

        // The builder captures `this`, so the PlayScene must stay at the same address for as long
        // as the runtime may build the scene.
        runtime.scenes().Register("PlayTest", [this](Engine::Scene& scene) { BuildScene(scene); });
        runtime.scenes().LoadScene("PlayTest");
        runtime.Step(kDt);  // the switch: everything wakes
        runtime.Step(kDt);  // Start: the controller's start-up
        if (!startGame) {
            // The controller is switched off and the boat is prepared by hand from the level's
            // seats and load, so a test can drive the boat without the controller's game running.
            controller->SetEnabled(false);
            boat->Prepare(Level().SlotNum(), Level().LoadType(), Level().WeightLoad());
            boat->Init(GameMode::Normal);
            return;
        }

        // The same index serves the cast and the configuration, as BuildScene adds one passenger
        // per entry in order. The starting bank comes from onDestination alone.
        for (size_t i = 0; i < cast.size(); ++i) {
            if (Level().CharactersConfig()[i].onDestination) {
                controller->AddDestinationPassenger(cast[i].Get());
            } else {
                controller->AddOriginalPassenger(cast[i].Get());
            }
        }
        controller->StartGame();
    }

    // Usable only once Build has set the current level; the reference points into data reached
    // through `levels`.
    const LevelMaster1SO& Level() const { return levels->CurrLevelMaster().LevelMaster(); }

    // An index past the end throws std::out_of_range, so a wrong index, or a call before the cast
    // exists, stops the test at once.
    Passenger* Cast(size_t i) const { return cast.at(i).Get(); }

    // Each frame lasts kDt, so Step(8) advances the game by exactly one second.
    void Step(int frames = 1) { runtime.StepFrames(frames, kDt); }

    // Calls the click handler directly, so neither the pointer nor the character's place on screen
    // plays a part.
    void Tap(size_t i) { Cast(i)->HandleClick(); }
    // Raises the event itself instead of pressing a HUD button, so its effect depends on the
    // listeners subscribed at that moment. Undo and Reset work the same way.
    void Go() { Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke(); }
    void Undo() { Core::Event::EventManager::GetEventObject<UndoTurnEvent>()->Invoke(); }
    void Reset(ResetCallLocation from = ResetCallLocation::Other) {
        Core::Event::EventManager::GetEventObject<ResetLevelEvent>()->Invoke(from);
    }

    /// True when `list` holds exactly these characters, in any order.
    bool Holds(const Problem01::PassengerList& list, std::vector<size_t> who) const {
        // With distinct indices, equal sizes and every index found together mean that nobody else
        // is in the list. An empty `who` matches only an empty list.
        if (list.size() != who.size()) {
            return false;
        }
        for (size_t i : who) {
            bool found = false;
            for (const auto& p : list) {
                found = found || p.Get() == Cast(i);
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }

    /// The text of the boat's load label.
    std::string LoadLabel() const { return boat->loadText->text(); }

    /// The boat's current seats as cast indices (-1 for a free seat).
    std::vector<int> Seats() const {
        // Follows the order of the boat's own list. With the goat first and the next seat free,
        // the result starts 2, -1. A null entry matches no cast member, and so stays -1.
        std::vector<int> seats;
        for (const auto& p : boat->GetPassengers()) {
            int index = -1;
            for (size_t i = 0; i < cast.size(); ++i) {
                if (p.Get() == Cast(i)) {
                    index = static_cast<int>(i);
                }
            }
            seats.push_back(index);
        }
        return seats;
    }

private:
    // Objects are made before whatever refers to them: managers, boat, banks, cast, HUD and
    // popups, then the controller, which takes nearly all of them. A new component that the
    // controller uses has to be created above it.
    void BuildScene(Engine::Scene& scene) {
        auto* managers = scene.CreateGameObject("Managers");
        auto* gm = managers->AddComponent<RecordingGameManager>();
        gameManager = gm;
        gm->gameSettings = settings;
        gm->userData = userData;
        gm->levelDataMain = levels;
        auto* sfx = managers->AddComponent<SfxController>();
        sfx->userData = userData;
        timeManager = managers->AddComponent<TimeManager>();

        // Characters and the fail popup share a parent: a highlighted character is drawn
        // above the popup's backdrop by becoming the last child.
        auto* stageObject = scene.CreateGameObject("Stage");
        stage = stageObject;

        auto* boatObject = scene.CreateGameObject("Boat", stageObject->transform());
        // The moorings are made outside the boat and the stage, so these end points stay put while
        // the boat moves between them.
        auto* moorOriginal = scene.CreateGameObject("MooringOriginal");
        moorOriginal->transform()->SetPosition(Vector3{0.0f, kOriginalY});
        auto* moorDestination = scene.CreateGameObject("MooringDestination");
        moorDestination->transform()->SetPosition(Vector3{0.0f, kDestinationY});
        auto* b = boatObject->AddComponent<Boat>();
        b->isBoat = true;
        b->gameSettings = settings;
        b->originalPos = moorOriginal->transform();
        b->destinationPos = moorDestination->transform();
        boatObject->transform()->SetPosition(Vector3{0.0f, kOriginalY});
        // Three seats are made whatever the level's slotNum. Their positions are local to the
        // boat, at x = -60, 0 and 60, so they travel with it.
        for (int i = 0; i < 3; ++i) {
            auto* seat =
                scene.CreateGameObject("Seat" + std::to_string(i), boatObject->transform());
            seat->transform()->SetLocalPosition(
                Vector3{-60.0f + 60.0f * static_cast<float>(i), 20.0f});
            b->slotTransforms.emplace_back(seat->transform());
        }
        auto* label = scene.CreateGameObject("LoadText", boatObject->transform());
        b->loadText = label->AddComponent<Engine::Text>();
        auto* fill = scene.CreateGameObject("LoadFill", boatObject->transform());
        b->loadImageSlider = fill->AddComponent<Engine::Image>();
        boat = b;

        // Each bank lies 150 units beyond its mooring, at y = -450 and y = 450, clear of the
        // boat's path.
        ranOriginal = MakeBank(scene, "OriginalBank", kOriginalY - 150.0f);
        ranDestination = MakeBank(scene, "DestinationBank", kDestinationY + 150.0f);

        for (const auto& config : Level().CharactersConfig()) {
            auto* object =
                scene.CreateGameObject(CharacterName(config.objectType), stageObject->transform());
            auto* animation = object->AddComponent<Engine::SkeletonAnimation>();
            auto* p = object->AddComponent<Passenger>();
            p->characterAnimation = animation;
            p->InitFromConfig(config.objectType, config.weight, config.canRow, config.slotInBoat,
                              config.initialSkin);
            // Position in `cast` is the character's index everywhere in the tests. Entries are
            // only appended, so one PlayScene is built once.
            cast.emplace_back(p);
        }

        auto* hudObject = scene.CreateGameObject("HUD");
        auto* h = hudObject->AddComponent<RecordingHud>();
        notice = scene.CreateGameObject("GuideNotice", hudObject->transform())
                     ->AddComponent<RecordingNotice>();
        h->guideNotice = notice;
        hud = h;

        // Created after the cast under the same parent, so it starts as a later child than every
        // character; a highlighted one has to move behind it in that order to be drawn above.
        failPopup = MakePopup<RecordingFailPopup>(scene, "UIFailPopup", stageObject);
        successPopup = MakePopup<RecordingSuccessPopup>(scene, "UISuccessPopup", nullptr);
        tipsPopup = MakePopup<RecordingTipsPopup>(scene, "UITipsPopup", nullptr);
        skipPopup = MakePopup<UISkipPopup>(scene, "UISkipPopup", nullptr);
        rulesPopup = MakePopup<UIRulesPopup>(scene, "UIRulesPopup", nullptr);
        auto* suggest = MakePopup<UISuggestRewardedPopup>(scene, "UISuggestRewardedPopup", nullptr);
        auto* tutorial =
            scene.CreateGameObject("UITutorialPopup")->AddComponent<RecordingTutorial>();
        // The flag is copied here, while the scene is built, so changing withTutorial afterwards
        // has no effect. Unlike the popups from MakePopup, this object also stays active.
        tutorial->canShow = withTutorial;
        tutorial->showing = withTutorial;
        tutorialPopup = tutorial;
        auto* levelsPopup = MakePopup<UILevelsPopup>(scene, "UILevelsPopup", nullptr);
        gm->levelsPopup = levelsPopup;

        auto* winParticles = scene.CreateGameObject("WinParticles");
        for (int i = 0; i < 2; ++i) {
            scene.CreateGameObject("Confetti" + std::to_string(i), winParticles->transform())
                ->AddComponent<Engine::ParticleSystem>();
        }

        // Comes last because the fields below copy references that are set only by the code above.
        auto* c = scene.CreateGameObject("Controller")->AddComponent<ControllerMain>();
        c->levelDataMain = levels;
        c->boat = boat;
        c->gameSettings = settings;
        c->timeManager = timeManager;
        c->winParticleContainer = winParticles;
        c->failPopup = failPopup;
        c->successPopup = successPopup;
        c->tipsPopup = tipsPopup;
        c->skipPopup = skipPopup;
        c->rulesPopup = rulesPopup;
        c->suggestRewardedPopup = suggest;
        c->ranOriginalPos = ranOriginal;
        c->ranDestinationPos = ranDestination;
        c->tutorialPopup = tutorial;
        c->hud = hud;
        c->levelHost = gm;
        c->sounds = sfx;
        // The controller's start-up must precede the game manager's.
        c->SetExecutionOrder(-10);
        // The fixture creates and registers the cast itself, so the manager gets no controller.
        controller = c;
    }

    static Ref<RandomPosition> MakeBank(Engine::Scene& scene, const std::string& name, float y) {
        auto* bank = scene.CreateGameObject(name);
        auto* picker = bank->AddComponent<RandomPosition>();
        for (int i = 0; i < kSpotsPerBank; ++i) {
            auto* spot = scene.CreateGameObject("Spot" + std::to_string(i), bank->transform());
            // Spot 0 lies at x = -350, spot 3 at -50 and spot 7 at 350, all at the bank's height.
            spot->transform()->SetPosition(Vector3{-350.0f + 100.0f * static_cast<float>(i), y});
            picker->listTrans.emplace_back(spot->transform());
        }
        return picker;
    }

    // Adds the popup and then deactivates its object, so it starts hidden while the returned
    // pointer can still be wired up. The scene owns the object; a null parent puts it at the top
    // level.
    template <class T>
    static T* MakePopup(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent) {
        auto* object =
            scene.CreateGameObject(name, parent != nullptr ? parent->transform() : nullptr);
        auto* popup = object->AddComponent<T>();
        object->SetActive(false);
        return popup;
    }

    // The names only label scene objects. Kinds without a case share one name, so characters are
    // told apart by cast index.
    static std::string CharacterName(ObjectType type) {
        switch (type) {
            case ObjectType::Farmer:
                return "Farmer";
            case ObjectType::Wolf:
                return "Wolf";
            case ObjectType::Goat:
                return "Goat";
            case ObjectType::Cabbage:
                return "Cabbage";
            default:
                return "Character";
        }
    }
};

}  // namespace Orlek::Tessaly::PlayTest
