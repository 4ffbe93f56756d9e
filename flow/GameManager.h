// The scene-wide owner of the game flow: the level's cast, level changes, keys and purchases,
// advert pacing and the banner, unlocking, and the menu popups.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "flow/GameScreens.h"
#include "play/LevelHost.h"

namespace Orlek::Engine {
class Transform;
}
namespace Orlek::Ads {
class BannerLoadedEvent;
class FullscreenAdsHiddenEvent;
class FullscreenAdsShownEvent;
}  // namespace Orlek::Ads

namespace Orlek::Tessaly {

class GameSettingSO;
class LevelData1SO;
class LevelDataMainSO;
class OnLevelsClickedEvent;
class OnSettingsClickedEvent;
class OnShowPopupNoAdsEvent;
class ReviewClient;
class UpdateKeyValueEvent;
class UserDataSO;

namespace Problem01 {
class ControllerMain;
}

/// One per game scene, living as long as one level; reached through `Instance()`.
class GameManager : public Engine::Component, public LevelHost {
public:
    /// Runs after the level controller, whose start-up picks the level this one builds.
    static constexpr int kExecutionOrder = 100;
    /// Seconds between the start of an interstitial and the navigation behind it.
    static constexpr float kNavigationDelay = 1.0f;

    Engine::Ref<Problem01::ControllerMain> controller;
    std::shared_ptr<const GameSettingSO> gameSettings;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levelDataMain;
    Engine::Ref<Engine::Transform> charactersParentTransform;
    Engine::Ref<Engine::Transform> shadowsParentTransform;
    std::string bubbleTopTemplate;  ///< name of the speech bubble's template
    Engine::Ref<TutorialOverlay> tutorialPopup;
    Engine::Ref<LevelsScreen> levelsPopup;
    Engine::Ref<SettingsScreen> settingPopup;
    Engine::Ref<NoAdsNotice> noAdsPopup;
    Engine::Ref<ReviewClient> reviewClient;

    GameManager();

    /// The scene's game manager: cached, else found in the loaded scenes, else made from the
    /// "GameManager" template; nullptr when none can be had.
    static GameManager* Instance();

    /// The settings record.
    const GameSettingSO* GameSettings() const { return gameSettings.get(); }
    /// Seconds from a winning arrival to the success popup.
    float GetWinTime() const override;
    bool IsResetMode() const;
    bool IsPublisherMode() const;

    // ---- keys ----
    /// The player's key balance.
    int GetKeyNum() const override;
    /// Adds `delta` keys (clamped at 0, saved), then raises UpdateKeyValueEvent(balance, delta).
    void UpdateKeyNum(int delta);
    /// Spends the hint price and marks the hint bought; false (nothing changes) when short.
    bool TryBuyHint(LevelData1SO& levelData1) override;
    /// Spends the demo price and marks the demo bought; nothing when short.
    void TryBuyDemo(LevelData1SO& levelData1);
    /// The balance covers a skip.
    bool IsEnoughKeyToSkip() const;
    int GetSkipCost() const;
    /// Spends the skip price; false (nothing changes) when short.
    bool ConsumeKeysToSkipLevel();
    /// Keys for a watched rewarded advert: a pending boosted offer's keys, else the usual number.
    void GiveRewardedKeys();

    // ---- levels ----
    /// Records `levelId` as the level being played (saved).
    void UpdateCurrentLevel(int levelId) override;
    /// A won level finishes the tutorial and switches banners on, from their levels on.
    void HandleFinishLevel(int levelId) override;
    /// Unlocks the level `nextLevelId` if it exists and is locked.
    void UnlockNextLevel(int nextLevelId) override;
    /// A level chosen in the level list; one change per scene, an interstitial first if due.
    void HandleLevelSelect(int levelId);
    /// Goes on to `nextLevelId` (reloading the game scene) and raises the highest level reached.
    void OnPlayNextLevel(int nextLevelId);
    /// Loads the game scene again, replaying the current level.
    void OnReplay();
    /// Marks the level list stale so that it shows new statuses.
    void ResetLevelsPopup() override;
    /// True once the tutorial is done, or when there is none.
    bool IsFinishedTutorial() const;

    // ---- adverts and review ----
    /// Never in Publisher mode; always without a banner level; else once switched on.
    bool ShouldShowBannerAd() const;
    /// The pacing test passes for `nav`, and only then: an interstitial is ready.
    bool IsIntersAdsEligible(Navigation nav);
    /// Shows an interstitial; a shown one restarts the pacing.
    void ShowInterstitialAd();
    /// Records now as the time of the last interstitial.
    void SetLastTimeShowInters();
    /// The navigation guard of one popup opening: with `navigation` still NoWhere and an
    /// interstitial due, sets it to `kind`, shows the interstitial and runs `navigate` 1 s later,
    /// or when the advert closes if it still covers the screen then; otherwise runs `navigate`
    /// at once.
    void NavigateAfterInterstitial(Navigation& navigation, Navigation kind,
                                   std::function<void()> navigate);
    /// Asks the store for a review (virtual so that tests can record it).
    void RequestInAppReview() override;

    // ---- state, for the popups and tests ----
    int CurrentLvId() const { return currentLvId; }
    bool IsChangingLevel() const { return isChangingLevel; }
    double LastTimeShowInters() const { return lastTimeShowInters; }
    /// The level list's guard.
    Navigation GetNavigation() const { return navigation; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static GameManager* CreateFromTemplate();
    bool ShouldShowIntersAd(Navigation nav);
    void GenerateCharacters();
    void LoadLevel(int levelId);
    void LoadGameScene();
    bool IsKnownLevel(int levelId) const;

    void OnLevelsClicked();
    void OnSettingsClicked();
    void OnBannerLoaded();
    void OnShowPopupNoAds();
    void OnFullscreenAdsShown();
    void OnFullscreenAdsHidden();
    bool ShowInterstitialNow();

    OnLevelsClickedEvent* levelsClickedEvent = nullptr;
    OnSettingsClickedEvent* settingsClickedEvent = nullptr;
    UpdateKeyValueEvent* updateKeyValueEvent = nullptr;
    Ads::BannerLoadedEvent* bannerLoadedEvent = nullptr;
    OnShowPopupNoAdsEvent* onShowPopupNoAdsEvent = nullptr;
    Ads::FullscreenAdsShownEvent* adsShownEvent = nullptr;
    Ads::FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    bool fullscreenAdUp = false;
    std::function<void()> afterInterstitial;  // the navigation waiting for the advert to close
    bool isChangingLevel = false;
    int currentLvId = 0;
    double lastTimeShowInters = -1.0;
    Navigation navigation = Navigation::NoWhere;
};

}  // namespace Orlek::Tessaly
