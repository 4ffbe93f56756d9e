// Game manager. Its start-up runs after the level controller's: it builds the level's cast in
// setup order (the order of the controller's bank lists, on which the demo relies) and starts the
// level. Level changes record the new level and load the game scene again, so a game manager
// lives exactly as long as one level.
#include "flow/GameManager.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/OrlekLogger.h"
#include "core/TaskUtils.h"
#include "core/event/EventManager.h"
#include "data/CastObjectNames.h"
#include "data/CharacterConfig.h"
#include "data/GameSettingSO.h"
#include "data/GameStatic.h"
#include "data/RunningModeChecks.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "flow/CharacterReflection.h"
#include "flow/FlowEvents.h"
#include "flow/LookRig.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/SuggestRewardedData.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManagerFactory.h"
#include "services/analytics/GameAnalytics.h"
#include "services/review/ReviewClient.h"

namespace Orlek::Tessaly {

namespace {

constexpr Engine::Vector3 kCharacterStartScale{0.1f, 0.1f, 0.1f};

// A function-local static is constructed on first use, and handing it out by reference lets
// Instance() refill it in place.
Engine::Ref<GameManager>& Cached() {
    static Engine::Ref<GameManager> instance;
    return instance;
}

// The factory is asked on each call and its result is dereferenced at once, so it must already
// have a manager to give when any advert code here runs.
Ads::AAdManager& AdManager() {
    return *Ads::AdManagerFactory::GetAdManager();
}

// Why the cast cannot be built, or empty. Checked before anything is made, so that a bad setup
// leaves no half-built cast behind.
std::string CastProblem(const LevelData1SO& level) {
    const auto& cast = level.LevelMaster().CharactersConfig();
    for (size_t i = 0; i < cast.size(); ++i) {
        const std::string where = "level " + std::to_string(level.LevelId()) +
                                  ": charactersConfig[" + std::to_string(i) + "]";
        // This test has to come first, because the template lookup below dereferences characterSO.
        // The index counts from 0: if the third entry of level 12 has no characterSO, the text is
        // "level 12: charactersConfig[2].characterSO is missing".
        if (!cast[i].characterSO) {
            return where + ".characterSO is missing";
        }
        const std::string& templateName = cast[i].characterSO->UIObjectTemplate();
        // Once every entry has passed this test, GenerateCharacters can dereference the result of
        // the same lookup without checking it again.
        if (Engine::Templates::Find(templateName) == nullptr) {
            return where + ": uiObjectTemplate '" + templateName + "' is not a known template";
        }
    }
    // An empty string means the cast can be built, and the caller tests for exactly that. A level
    // with no cast entries also ends here.
    return {};
}

}  // namespace

// The order is set at construction so that it is in place before start-up. GenerateCharacters
// relies on it: the current level must already be chosen when it reads CurrLevelMaster().
GameManager::GameManager() {
    SetExecutionOrder(kExecutionOrder);
}

// ---- singleton ---------------------------------------------------------------------------------

GameManager* GameManager::Instance() {
    // Bound as a reference so that the assignments below reach the shared static. Each later
    // source is tried only while the earlier ones gave nothing, and a failure is not remembered:
    // the next call searches again. Callers must be ready for nullptr.
    auto& cached = Cached();
    if (!cached) {
        cached = Engine::FindObjectOfType<GameManager>();
    }
    if (!cached) {
        cached = CreateFromTemplate();
    }
    return cached.Get();
}

GameManager* GameManager::CreateFromTemplate() {
    const Engine::Template* source = Engine::Resources::Load("GameManager");
    if (source == nullptr) {
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(*source);
    return made != nullptr ? made->GetComponentInChildren<GameManager>(true) : nullptr;
}

// ---- settings ----------------------------------------------------------------------------------

float GameManager::GetWinTime() const {
    return gameSettings ? gameSettings->WinTime() : 0.0f;
}

// With no settings record neither special mode applies, so both mode queries answer false.
bool GameManager::IsResetMode() const {
    return gameSettings && Utils::IsResetMode(*gameSettings);
}

bool GameManager::IsPublisherMode() const {
    return gameSettings && Utils::IsPublisherMode(*gameSettings);
}

// ---- start-up ----------------------------------------------------------------------------------

void GameManager::OnEnable() {
    using Core::Event::EventManager;
    levelsClickedEvent = EventManager::GetEventObject<OnLevelsClickedEvent>();
    settingsClickedEvent = EventManager::GetEventObject<OnSettingsClickedEvent>();
    // No listener is added for this one: the manager only raises it, from UpdateKeyNum.
    updateKeyValueEvent = EventManager::GetEventObject<UpdateKeyValueEvent>();
    bannerLoadedEvent = EventManager::GetEventObject<Ads::BannerLoadedEvent>();
    onShowPopupNoAdsEvent = EventManager::GetEventObject<OnShowPopupNoAdsEvent>();
    levelsClickedEvent->AddListener(this, &GameManager::OnLevelsClicked);
    settingsClickedEvent->AddListener(this, &GameManager::OnSettingsClicked);
    bannerLoadedEvent->AddListener(this, &GameManager::OnBannerLoaded);
    onShowPopupNoAdsEvent->AddListener(this, &GameManager::OnShowPopupNoAds);
    // The shown and hidden events together keep fullscreenAdUp current. The delayed step of
    // NavigateAfterInterstitial reads that flag, and the hidden handler runs a navigation that had
    // to wait.
    adsShownEvent = EventManager::GetEventObject<Ads::FullscreenAdsShownEvent>();
    adsShownEvent->AddListener(this, &GameManager::OnFullscreenAdsShown);
    adsHiddenEvent = EventManager::GetEventObject<Ads::FullscreenAdsHiddenEvent>();
    adsHiddenEvent->AddListener(this, &GameManager::OnFullscreenAdsHidden);
}

// Works on the pointers OnEnable stored, so OnEnable must have run before this is called.
void GameManager::OnDisable() {
    levelsClickedEvent->RemoveAllListeners();
    settingsClickedEvent->RemoveAllListeners();
    bannerLoadedEvent->RemoveAllListeners();
    onShowPopupNoAdsEvent->RemoveAllListeners();
    // For the two advert events only this manager's own handlers are taken off, so other listeners
    // to the same events stay subscribed.
    adsShownEvent->RemoveListener(this, &GameManager::OnFullscreenAdsShown);
    adsHiddenEvent->RemoveListener(this, &GameManager::OnFullscreenAdsHidden);
}

void GameManager::Start() {
    lastTimeShowInters = -1.0;
    isChangingLevel = false;
    // The banner is hidden explicitly because no other step in this class takes down one that is
    // already on display.
    if (!ShouldShowBannerAd()) {
        AdManager().HideBannerAd();
    } else if (AdManager().IsBannerAvailable()) {
        AdManager().DisplayBannerAd();
    }  // else it is shown when it loads (OnBannerLoaded)
    GenerateCharacters();
    // Only a game scene's own manager: the one made from the template to serve a legacy level
    // scene's popups leaves the levels as they are.
    if (controller && gameSettings && gameSettings->RunningMode() == RunningMode::Development) {
        GameStatic::EnableUnlockAll();
    }
}

void GameManager::GenerateCharacters() {
    if (!controller || !levelDataMain || levelDataMain->ListLevelData().empty()) {
        return;  // a manager made from the template has no level to build
    }
    const LevelData1SO& level = levelDataMain->CurrLevelMaster();
    if (const std::string problem = CastProblem(level); !problem.empty()) {
        // The controller is never started, so the level ignores every tap.
        Engine::Log::Error(problem);
        return;
    }
    const auto& cast = level.LevelMaster().CharactersConfig();
    // Names are worked out for the whole cast at once and then read by the same index as the cast,
    // so the two lists must stay the same length and in the same order.
    const std::vector<std::string> names = CastObjectNames(cast);
    Engine::Transform* charactersParent = charactersParentTransform.Get();
    // Asked once before the loop, so every character is treated alike. A true value also proves
    // that tutorialPopup is set, which the call at the end of the loop relies on.
    const bool tutorial = tutorialPopup && tutorialPopup->CanShowTutorial();
    for (size_t i = 0; i < cast.size(); ++i) {
        const CharacterConfig& config = cast[i];
        const CharacterSO& look = *config.characterSO;
        Engine::GameObject* character = Engine::Instantiate(
            *Engine::Templates::Find(look.UIObjectTemplate()), {}, 0.0f, charactersParent);
        auto* passenger =
            character != nullptr ? character->GetComponentInChildren<Passenger>(true) : nullptr;
        // Whether a template holds a Passenger shows only once an object has been made from it, so
        // CastProblem cannot test for it. Returning here skips StartGame, just as a bad setup
        // does.
        if (passenger == nullptr) {
            Engine::Log::Error("level " + std::to_string(level.LevelId()) + ": template '" +
                               look.UIObjectTemplate() +
                               "' makes no character (no Passenger component)");
            return;
        }
        character->SetName(names[i]);
        character->transform()->SetLocalScale(kCharacterStartScale);
        // The art rides on the character itself, wherever the tutorial or a reorder moves it.
        if (auto* skeleton = character->GetComponentInChildren<Engine::SkeletonAnimation>(true)) {
            // The data must be assigned before Initialize, so that the skeleton is set up with
            // this character's look.
            skeleton->skeletonData = LookRig(look);
            skeleton->Initialize();
        }

        // A bubble needs both the character's flag and a configured template name. An unknown
        // template is logged, but the character is still built, without a bubble.
        if (config.hasBubble && !bubbleTopTemplate.empty()) {
            // Made under the character with the template's own offset, not at the world origin.
            const Engine::Template* bubbleSource = Engine::Templates::Find(bubbleTopTemplate);
            if (bubbleSource == nullptr) {
                Engine::Log::Error("bubbleTopTemplate: no template '" + bubbleTopTemplate + "'");
            } else if (Engine::GameObject* bubble =
                           Engine::Instantiate(*bubbleSource, character->transform())) {
                // Local scale is relative to the character, which was just set to 0.1, so the
                // bubble also appears at a tenth of its size until the character grows.
                bubble->transform()->SetLocalScale(Engine::Vector3::One());
                if (auto* top = bubble->GetComponentInChildren<SpeechBubble>(true)) {
                    top->Show(config.bubbleText);
                }
            }
        }

        // The passenger is configured before it is handed over, so the controller never receives
        // one without its type, weight and rowing ability.
        passenger->InitFromConfig(config.objectType, config.weight, config.canRow,
                                  config.slotInBoat, config.initialSkin);
        // Each passenger joins exactly one of the two bank lists. As the loop follows the cast,
        // each list keeps the cast's relative order.
        if (config.onDestination) {
            controller->AddDestinationPassenger(passenger);
        } else {
            controller->AddOriginalPassenger(passenger);
        }

        // The reflection: its object is made here; the mirroring component that drives it
        // (InitAfterInstantiate) is attached to the character by the water reflections.
        if (const Engine::Template* shadow = Engine::Templates::Find(look.ShadowObjectTemplate())) {
            if (Engine::GameObject* reflection =
                    Engine::Instantiate(*shadow, {}, 0.0f, shadowsParentTransform.Get())) {
                // The name is derived from the character's own: one called "Goat" gets a
                // reflection called "GoatReflection".
                reflection->SetName(names[i] + "Reflection");
                reflection->transform()->SetLocalScale(Engine::Vector3{});
                if (auto* mirror = character->GetComponentInChildren<CharacterReflection>(true)) {
                    mirror->InitAfterInstantiate(reflection);
                }
            }
        }

        // Only characters that can row are handed to the tutorial overlay, together with the
        // parent that all the characters share.
        if (tutorial && config.canRow) {
            tutorialPopup->InitTransformLayer(character->transform(), charactersParent);
        }
    }
    // Must stay after the loop: the controller may start only when both bank lists are complete.
    controller->StartGame();
}

// ---- keys --------------------------------------------------------------------------------------

int GameManager::GetKeyNum() const {
    // Without user data the balance reads as 0, so anything with a price above 0 counts as too
    // expensive.
    return userData ? userData->GetKeyValue() : 0;
}

void GameManager::UpdateKeyNum(int delta) {
    if (!userData) {
        return;
    }
    userData->UpdateKeyValue(delta);
    // Covers a call that arrives before OnEnable has fetched the event.
    if (updateKeyValueEvent == nullptr) {
        updateKeyValueEvent = Core::Event::EventManager::GetEventObject<UpdateKeyValueEvent>();
    }
    // The balance is read back after the update, while delta is passed on as requested. With 3
    // keys and a delta of -5 the balance stops at 0, and listeners receive 0 and -5.
    updateKeyValueEvent->Invoke(userData->GetKeyValue(), delta);
}

bool GameManager::TryBuyHint(LevelData1SO& levelData1) {
    // A balance equal to the price is enough: with 10 keys and a price of 10 the hint is bought
    // and 0 keys remain. Without settings there is no price, so the purchase is refused.
    if (!gameSettings || GetKeyNum() < gameSettings->HintCost()) {
        return false;
    }
    UpdateKeyNum(-gameSettings->HintCost());
    levelData1.BuyHint();
    return true;
}

void GameManager::TryBuyDemo(LevelData1SO& levelData1) {
    if (!gameSettings || GetKeyNum() < gameSettings->DemoCost()) {
        return;
    }
    UpdateKeyNum(-gameSettings->DemoCost());
    levelData1.BuyDemo();
}

bool GameManager::IsEnoughKeyToSkip() const {
    return gameSettings && GetKeyNum() >= gameSettings->SkipCost();
}

// A cost of 0 here can also mean that there are no settings. It does not make the skip free, as
// IsEnoughKeyToSkip refuses in that case.
int GameManager::GetSkipCost() const {
    return gameSettings ? gameSettings->SkipCost() : 0;
}

bool GameManager::ConsumeKeysToSkipLevel() {
    if (!IsEnoughKeyToSkip()) {
        return false;
    }
    // gameSettings needs no test of its own here, because IsEnoughKeyToSkip is false without it.
    UpdateKeyNum(-gameSettings->SkipCost());
    return true;
}

void GameManager::GiveRewardedKeys() {
    if (SuggestRewardedData::AvaiableEarn()) {
        // The amount must be read before OnReset puts the boosted offer back. After that, the next
        // rewarded advert pays the usual number unless a new offer is pending.
        UpdateKeyNum(SuggestRewardedData::KeyNum());
        SuggestRewardedData::OnReset();
    } else if (gameSettings) {
        UpdateKeyNum(gameSettings->RewardedKeyNum());
    }
}

// ---- levels ------------------------------------------------------------------------------------

void GameManager::UpdateCurrentLevel(int levelId) {
    // The id is kept here even without user data, and HandleLevelSelect compares against this copy
    // to recognise the level being played.
    currentLvId = levelId;
    if (userData) {
        userData->SetCurrentLevelId(levelId);
    }
}

void GameManager::HandleFinishLevel(int levelId) {
    if (!gameSettings || !userData) {
        return;
    }
    // Both thresholds include the level itself: with a tutorial level of 5, winning 5 or 9
    // finishes the tutorial and winning 4 does not. Each flag is written only while it is still
    // unset. IsFinishedTutorial and ShouldShowBannerAd read them later.
    if (levelId >= gameSettings->TutorialLevel() && !userData->IsFinishedTutorial()) {
        userData->SetFinishTutorial();
    }
    if (levelId >= gameSettings->BannerAdsLevel() && !userData->ShouldShowBannerAds()) {
        userData->SetShowBannerAds();
    }
}

void GameManager::UnlockNextLevel(int nextLevelId) {
    // An id of 0 or less is treated as "no next level" and ignored quietly.
    if (!levelDataMain || nextLevelId <= 0) {
        return;
    }
    LevelData1SO* next = levelDataMain->FindLevelData(nextLevelId);
    // Only a locked level is changed. Without this test, winning an earlier level again would put
    // a level already played back to Undone.
    if (next != nullptr && next->GetLevelStatus() == LevelStatus::Locked) {
        next->UpdateLevelStatus(LevelStatus::Undone);
        next->SaveData();
    }
}

bool GameManager::IsKnownLevel(int levelId) const {
    return levelDataMain && levelId > 0 && levelDataMain->FindLevelData(levelId) != nullptr;
}

void GameManager::HandleLevelSelect(int levelId) {
    // Choosing the level already being played just closes the list, with no reload and no
    // interstitial.
    if (levelId == currentLvId) {
        if (levelsPopup && levelsPopup->IsShowing()) {
            levelsPopup->Hide();
        }
        return;
    }
    // The navigation may wait a second or more behind an interstitial. A further choice in that
    // time is dropped, so that two level loads are not queued.
    if (isChangingLevel) {
        return;
    }
    // Tested before isChangingLevel is set. As that flag is never cleared, an unknown id would
    // otherwise block every later choice in this scene.
    if (!IsKnownLevel(levelId)) {
        Engine::Log::Error("level list: no level with id " + std::to_string(levelId));
        return;
    }
    isChangingLevel = true;  // never cleared: the next scene brings a new game manager
    // The list's own guard is passed by reference, so a shown interstitial marks it until
    // OnLevelsClicked sets it back. The id is captured by value because the lambda may run long
    // after this method has returned.
    NavigateAfterInterstitial(navigation, Navigation::LevelSelect,
                              [this, levelId] { LoadLevel(levelId); });
}

void GameManager::OnPlayNextLevel(int nextLevelId) {
    if (!IsKnownLevel(nextLevelId)) {
        // A next level that does not exist would be stored as current and as reached.
        Engine::Log::Error("next level: no level with id " + std::to_string(nextLevelId));
        return;
    }
    LoadLevel(nextLevelId);
    // The highest level only ever rises here. With 7 stored, going on to 8 stores 8 and logs the
    // unlock, while replaying 3 and going on to 4 changes and logs nothing.
    if (userData && userData->GetMaxLevelId() < nextLevelId) {
        userData->SetMaxLevelId(nextLevelId);
        Analytics::GameAnalytics::LogLevelUnlock(nextLevelId);
    }
}

void GameManager::LoadLevel(int levelId) {
    // Has to come first: the lines below read the id back from the user data to select the level
    // data that the reloaded scene will use.
    UpdateCurrentLevel(levelId);
    if (levelDataMain && userData) {
        levelDataMain->SetCurrentLevelData(userData->GetCurrentLevelId());
    }
    LoadGameScene();
}

void GameManager::LoadGameScene() {
    if (gameSettings) {
        Engine::Runtime::Current().scenes().LoadSceneAsync(gameSettings->GameSceneName());
    }
}

// Does not pass through LoadLevel, so the recorded level stays as it is and the same level is
// built again.
void GameManager::OnReplay() {
    if (gameSettings) {
        Engine::Runtime::Current().scenes().LoadScene(gameSettings->GameSceneName());
    }
}

void GameManager::ResetLevelsPopup() {
    if (levelsPopup) {
        levelsPopup->ResetData();
    }
}

bool GameManager::IsFinishedTutorial() const {
    // A tutorial level of 0 or less means that the game has no tutorial. If there is one but no
    // user data, it counts as unfinished, which also keeps the daily reward from opening by
    // itself.
    if (!gameSettings || gameSettings->TutorialLevel() <= 0) {
        return true;
    }
    return userData && userData->IsFinishedTutorial();
}

// ---- adverts -----------------------------------------------------------------------------------

bool GameManager::ShouldShowBannerAd() const {
    if (!gameSettings || Utils::IsPublisherMode(*gameSettings)) {
        return false;
    }
    // A banner level of 0 or less shows banners to everyone from the start. Above 0 the stored
    // flag decides, which HandleFinishLevel sets once that level has been won.
    if (gameSettings->BannerAdsLevel() <= 0) {
        return true;
    }
    return userData && userData->ShouldShowBannerAds();
}

bool GameManager::ShouldShowIntersAd(Navigation nav) {
    if (!gameSettings || Utils::IsPublisherMode(*gameSettings)) {
        return false;
    }
    // Any value but NoWhere means that this popup opening has already led to an interstitial, so
    // it gets no second one.
    if (nav != Navigation::NoWhere || Utils::IsResetMode(*gameSettings)) {
        return false;
    }
    const float now = Engine::Time::time();
    const auto start = static_cast<float>(gameSettings->TimeStartShowInters());
    const auto step = static_cast<float>(gameSettings->TimeStepShowInters());
    if (now < start) {
        return false;
    }
    if (lastTimeShowInters < step) {
        // The first interstitial of this scene (start-up set -1).
        lastTimeShowInters = now;
        return true;
    }
    // Measured from the last recorded time: with a step of 90 and a last advert at 200 s, 280 s is
    // too early and 290 s is due.
    return static_cast<double>(now) - lastTimeShowInters >= step;
}

bool GameManager::IsIntersAdsEligible(Navigation nav) {
    return ShouldShowIntersAd(nav) && AdManager().IsInterstitialAdAvailable();
}

void GameManager::ShowInterstitialAd() {
    ShowInterstitialNow();
}

bool GameManager::ShowInterstitialNow() {
    // If no advert could be shown, the recorded time is left alone, so the failed attempt does not
    // postpone the next one.
    if (!AdManager().ShowInterstitialAds()) {
        return false;
    }
    // Pace every interstitial of the scene, not only the first.
    SetLastTimeShowInters();
    return true;
}

void GameManager::SetLastTimeShowInters() {
    lastTimeShowInters = Engine::Time::time();
}

void GameManager::NavigateAfterInterstitial(Navigation& guard, Navigation kind,
                                            std::function<void()> navigate) {
    // The guard's present value is what the pacing test judges. When nothing is due, the
    // navigation runs inside this call, before it returns.
    if (!IsIntersAdsEligible(guard)) {
        navigate();
        return;
    }
    // Set before the advert starts, so another request with the same guard finds it marked and
    // navigates without a second interstitial.
    guard = kind;
    // The result is not needed: the navigation is scheduled either way, so an advert that fails to
    // start cannot strand the player.
    ShowInterstitialNow();
    // At least a second after the advert started; if it still covers the screen then, the
    // navigation waits until the player has closed it (or it failed to display), so the next
    // level does not start unseen beneath it.
    Core::TaskUtils::Schedule(
        this,
        [this, navigate = std::move(navigate)]() mutable {
            // If the advert closes after 0.6 s, the flag is down at 1 s and the navigation runs
            // here. If it closes after 5 s, the navigation is parked at 1 s and
            // OnFullscreenAdsHidden runs it at 5 s. It is moved out, which is why the lambda is
            // mutable.
            if (fullscreenAdUp) {
                afterInterstitial = std::move(navigate);
                return;
            }
            navigate();
        },
        kNavigationDelay);
}

void GameManager::OnFullscreenAdsShown() {
    fullscreenAdUp = true;
}

void GameManager::OnFullscreenAdsHidden() {
    fullscreenAdUp = false;
    // Nothing is waiting when the advert closed before the delay ran out, or when it was not shown
    // ahead of a navigation.
    if (!afterInterstitial) {
        return;
    }
    // Moved to a local and the member emptied before the call, so the navigation runs once and the
    // function being executed is not the stored one. The explicit nullptr is needed because a
    // moved-from std::function is not guaranteed to be empty.
    std::function<void()> navigate = std::move(afterInterstitial);
    afterInterstitial = nullptr;
    navigate();
}

void GameManager::RequestInAppReview() {
    if (reviewClient) {
        reviewClient->StartRequestReview();
    }
}

// ---- event handlers ----------------------------------------------------------------------------

void GameManager::OnLevelsClicked() {
    if (!levelsPopup || levelsPopup->IsShowing()) {
        return;
    }
    // The list is filled only at its first opening. After that, ResetLevelsPopup is what tells it
    // that statuses have changed.
    if (!levelsPopup->IsInitiated()) {
        levelsPopup->SetIsInitiated(true);
        levelsPopup->InitData(levelDataMain);
    }
    levelsPopup->Show(false);
    // Every opening of the list starts with a clear guard, so a choice made from it may again be
    // preceded by an interstitial.
    navigation = Navigation::NoWhere;
}

void GameManager::OnSettingsClicked() {
    if (!settingPopup || settingPopup->IsShowing()) {
        return;
    }
    if (!settingPopup->IsInitiated()) {
        settingPopup->SetIsInitiated(true);
        settingPopup->InitSettings();
    }
    settingPopup->Show(true);
}

void GameManager::OnBannerLoaded() {
    // The conditions are tested anew when the banner arrives, since a level won after start-up may
    // have switched banners on.
    if (ShouldShowBannerAd()) {
        AdManager().DisplayBannerAd();
    }
}

void GameManager::OnShowPopupNoAds() {
    if (noAdsPopup) {
        noAdsPopup->ShowNotice();
    }
}

}  // namespace Orlek::Tessaly
