// The legacy game manager: keys, purchases, unlocking and loading level scenes.
#include "legacy/GameManagerOld.h"

#include "core/ObjectTreeUtils.h"
#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/RunningModeChecks.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "legacy/LegacySceneName.h"
#include "services/ads/AdManagerFactory.h"
#include "services/analytics/GameAnalytics.h"
#include "ui/UILevelsPopup.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UISettings.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"

namespace Orlek::Tessaly {

namespace {
// Returns the static by reference, so that Instance can fill it in place.
Engine::Ref<GameManagerOld>& Cached() {
    static Engine::Ref<GameManagerOld> cached;
    return cached;
}
}  // namespace

// Searches only while the cached reference is empty. A failed search is not remembered, so the
// next call tries again; callers have to expect null.
GameManagerOld* GameManagerOld::Instance() {
    auto& cached = Cached();
    if (!cached) {
        cached = Engine::FindObjectOfType<GameManagerOld>(true);
    }
    return cached.Get();
}

void GameManagerOld::OnEnable() {
    using Core::Event::EventManager;
    levelsClickedEvent = EventManager::GetEventObject<OnLevelsClickedEvent>();
    settingsClickedEvent = EventManager::GetEventObject<OnSettingsClickedEvent>();
    bannerLoadedEvent = EventManager::GetEventObject<Ads::BannerLoadedEvent>();
    levelsClickedEvent->AddListener(this, &GameManagerOld::OnLevelsClicked);
    settingsClickedEvent->AddListener(this, &GameManagerOld::OnSettingsClicked);
    bannerLoadedEvent->AddListener(this, &GameManagerOld::OnBannerLoaded);
}

void GameManagerOld::OnDisable() {
    levelsClickedEvent->RemoveAllListeners();
    settingsClickedEvent->RemoveAllListeners();
    bannerLoadedEvent->RemoveAllListeners();
}

void GameManagerOld::Start() {
    // Clears the latch that HandleLevelSelect sets, so this scene accepts a level choice.
    isChangingLevel = false;
    levelsPopup = Core::ObjectTreeUtils::FindComponentInTree<UILevelsPopup>(overlayCanvas.Get());
    settingPopup = Core::ObjectTreeUtils::FindComponentInTree<UISettings>(overlayCanvas.Get());
    if (levelsPopup) {
        levelsPopup->levelSelector = this;
    }
    // Made now, so that its own start (which begins the scene's pacing record) runs before any
    // popup can ask it; it shows this scene's no-advert notice.
    if (GameManager* shared = Pacing()) {
        shared->noAdsPopup =
            Core::ObjectTreeUtils::FindComponentInTree<UINoAdsPopup>(overlayCanvas.Get());
    }
    // The outcome popups go on to the next level scene through this manager, not the current
    // variant's game manager.
    if (auto* success =
            Core::ObjectTreeUtils::FindComponentInTree<UISuccessPopup>(overlayCanvas.Get())) {
        success->nextLevelLoader = this;
    }
    if (auto* skip = Core::ObjectTreeUtils::FindComponentInTree<UISkipPopup>(overlayCanvas.Get())) {
        skip->nextLevelLoader = this;
    }
    Ads::AAdManager& ads = *Ads::AdManagerFactory::GetAdManager();
    if (!ShouldShowBannerAd()) {
        ads.HideBannerAd();
    } else if (ads.IsBannerAvailable()) {
        ads.DisplayBannerAd();
    }  // else it is shown when it loads
}

// Missing settings or publisher mode rule the banner out. A BannerAdsLevel of 0 or less allows it
// from the beginning, without the saved flag; otherwise the flag set by HandleFinishLevel decides.
bool GameManagerOld::ShouldShowBannerAd() const {
    if (!gameSettings || Utils::IsPublisherMode(*gameSettings)) {
        return false;
    }
    if (gameSettings->BannerAdsLevel() <= 0) {
        return true;
    }
    return userData && userData->ShouldShowBannerAds();
}

void GameManagerOld::OnBannerLoaded() {
    // The rule is asked again here, because a banner can finish loading at any time after Start
    // made its choice.
    if (ShouldShowBannerAd()) {
        Ads::AdManagerFactory::GetAdManager()->DisplayBannerAd();
    }
}

// ---- keys -------------------------------------------------------------------------------------

int GameManagerOld::GetKeyNum() const {
    return userData ? userData->GetKeyValue() : 0;
}

// The delta is signed: purchases pass a negative number and rewards a positive one. The total is
// read back after the change, so listeners get the new value together with the difference.
void GameManagerOld::UpdateKeyNum(int delta) {
    if (!userData) {
        return;
    }
    userData->UpdateKeyValue(delta);
    if (updateKeyValueEvent == nullptr) {
        updateKeyValueEvent = Core::Event::EventManager::GetEventObject<UpdateKeyValueEvent>();
    }
    updateKeyValueEvent->Invoke(userData->GetKeyValue(), delta);
}

// Having exactly the cost is enough: at a cost of 3, a player with 3 keys buys and one with 2 is
// refused. Without user data the key count is 0, so any positive cost is refused before BuyHint is
// reached.
bool GameManagerOld::TryBuyHint(LevelData1SO& levelData) {
    if (!gameSettings || GetKeyNum() < gameSettings->HintCost()) {
        return false;
    }
    UpdateKeyNum(-gameSettings->HintCost());
    levelData.BuyHint();
    return true;
}

void GameManagerOld::TryBuyDemo(LevelData1SO& levelData) {
    if (!gameSettings || GetKeyNum() < gameSettings->DemoCost()) {
        return;
    }
    UpdateKeyNum(-gameSettings->DemoCost());
    levelData.BuyDemo();
}

bool GameManagerOld::IsEnoughKeyToSkip() const {
    return gameSettings && GetKeyNum() >= gameSettings->SkipCost();
}

bool GameManagerOld::ConsumeKeysToSkipLevel() {
    // This test also guarantees that gameSettings is set, which the cost lookup below relies on.
    if (!IsEnoughKeyToSkip()) {
        return false;
    }
    UpdateKeyNum(-gameSettings->SkipCost());
    return true;
}

void GameManagerOld::GiveRewardedKeys() {
    if (gameSettings) {
        UpdateKeyNum(gameSettings->RewardedKeyNum());
    }
}

float GameManagerOld::GetWinTime() const {
    return gameSettings ? gameSettings->WinTime() : 0.0f;
}

// ---- levels -----------------------------------------------------------------------------------

void GameManagerOld::UpdateCurrentLevel(int levelId) {
    currentLvId = levelId;
    if (userData) {
        userData->SetCurrentLevelId(levelId);
    }
}

// Both limits are inclusive and each flag is set once. With BannerAdsLevel at 5, finishing level 4
// changes nothing and finishing level 5 sets the flag; the banner itself waits for the next check
// in Start or OnBannerLoaded.
void GameManagerOld::HandleFinishLevel(int levelId) {
    if (!gameSettings || !userData) {
        return;
    }
    if (levelId >= gameSettings->TutorialLevel() && !userData->IsFinishedTutorial()) {
        userData->SetFinishTutorial();
    }
    if (levelId >= gameSettings->BannerAdsLevel() && !userData->ShouldShowBannerAds()) {
        userData->SetShowBannerAds();
    }
}

// Returns the first match and skips empty entries. The pointer is borrowed from levelDatas, which
// keeps ownership; null means that the id is unknown.
LevelDataSO* GameManagerOld::GetLevelDataById(int levelId) const {
    for (const auto& level : levelDatas) {
        if (level && level->LevelId() == levelId) {
            return level.get();
        }
    }
    return nullptr;
}

void GameManagerOld::UnlockNextLevel(int nextLevelId) {
    LevelDataSO* next = nextLevelId > 0 ? GetLevelDataById(nextLevelId) : nullptr;
    // Only a locked level is changed, so replaying an earlier level does not turn a finished next
    // level back to Undone. An id of 0 or less means there is no next level.
    if (next != nullptr && next->GetLevelStatus() == LevelStatus::Locked) {
        next->UpdateLevelStatus(LevelStatus::Undone);
        next->SaveData();
    }
}

void GameManagerOld::ResetLevelsPopup() {
    if (levelsPopup) {
        levelsPopup->ResetData();
    }
}

void GameManagerOld::HandleLevelSelect(int levelId) {
    // Choosing the level already being played just closes the list, without a reload.
    if (levelId == currentLvId) {
        if (levelsPopup && levelsPopup->IsShowing()) {
            levelsPopup->Hide();
        }
        return;
    }
    if (isChangingLevel) {
        return;
    }
    // Tested before the latch is set; otherwise an unknown id would block every later choice in
    // this scene.
    if (GetLevelDataById(levelId) == nullptr) {
        Engine::Log::Error("level list: no level with id " + std::to_string(levelId));
        return;
    }
    isChangingLevel = true;  // the next scene brings a new game manager
    GameManager* pacing = Pacing();
    if (pacing == nullptr) {
        LoadLevelScene(levelId);
        return;
    }
    // The callback may run later, so it holds a reference and looks the manager up again at that
    // point; if it gets null, no scene is loaded.
    Engine::Ref<GameManagerOld> self = this;
    pacing->NavigateAfterInterstitial(navigation, Navigation::LevelSelect, [self, levelId] {
        if (GameManagerOld* manager = self.Get()) {
            manager->LoadLevelScene(levelId);
        }
    });
}

GameManager* GameManagerOld::Pacing() {
    return GameManager::Instance();
}

bool GameManagerOld::IsIntersAdsEligible(Navigation nav) {
    GameManager* pacing = Pacing();
    return pacing != nullptr && pacing->IsIntersAdsEligible(nav);
}

void GameManagerOld::ShowInterstitialAd() {
    if (GameManager* pacing = Pacing()) {
        pacing->ShowInterstitialAd();
    }
}

void GameManagerOld::OnPlayNextLevel(int nextLevelId) {
    if (GetLevelDataById(nextLevelId) == nullptr) {
        Engine::Log::Error("next level: no level with id " + std::to_string(nextLevelId));
        return;
    }
    Engine::Runtime::Current().scenes().LoadSceneAsync(Utils::GetSceneNameByLevelId(nextLevelId));
    // The highest level only ever rises here. With 7 stored, going on to level 5 just loads the
    // scene, while going on to level 8 stores 8 and logs the unlock.
    if (userData && userData->GetMaxLevelId() < nextLevelId) {
        userData->SetMaxLevelId(nextLevelId);
        Analytics::GameAnalytics::LogLevelUnlock(nextLevelId);
    }
}

void GameManagerOld::LoadLevelScene(int levelId) {
    // The new level scene's controller records the level as current when it starts.
    Engine::Runtime::Current().scenes().LoadSceneAsync(Utils::GetSceneNameByLevelId(levelId));
}

void GameManagerOld::OnLevelsClicked() {
    if (!levelsPopup || levelsPopup->IsShowing()) {
        return;
    }
    // The list is filled on its first opening only; later changes reach it through
    // ResetLevelsPopup.
    if (!levelsPopup->IsInitiated()) {
        levelsPopup->SetIsInitiated(true);
        levelsPopup->InitDataOld(levelDatas, currentLvId);
    }
    levelsPopup->Show(false);
    // HandleLevelSelect passes this value on when a level is picked, so each opening starts again
    // from NoWhere.
    navigation = Navigation::NoWhere;
}

void GameManagerOld::OnSettingsClicked() {
    if (!settingPopup || settingPopup->IsShowing()) {
        return;
    }
    // Set up on the first opening only, like the level list.
    if (!settingPopup->IsInitiated()) {
        settingPopup->SetIsInitiated(true);
        settingPopup->InitSettings();
    }
    settingPopup->Show(false);
}

}  // namespace Orlek::Tessaly
