// The legacy scene-wide game manager: keys, purchases and level changes by loading the level's
// own scene, after an interstitial when one is due. It makes no characters: they are placed in
// the level scene.
#pragma once

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "flow/FlowEvents.h"
#include "flow/GameScreens.h"
#include "flow/LevelSelector.h"
#include "flow/NextLevelLoader.h"
#include "play/LevelHost.h"
#include "services/ads/AdEvents.h"

namespace Orlek::Tessaly {

class GameManager;
class GameSettingSO;
class LevelDataSO;
class UILevelsPopup;
class UserDataSO;

/// One per level scene; the level controller asks it through `LevelHost`.
class GameManagerOld : public Engine::Component,
                       public LevelHost,
                       public NextLevelLoader,
                       public LevelSelector {
public:
    std::shared_ptr<const GameSettingSO> gameSettings;
    Engine::Ref<Engine::GameObject> overlayCanvas;
    std::shared_ptr<UserDataSO> userData;
    std::vector<std::shared_ptr<LevelDataSO>> levelDatas;  ///< in level-list order

    /// The scene's game manager (looked up on demand), or nullptr.
    static GameManagerOld* Instance();

    int GetKeyNum() const override;
    void UpdateKeyNum(int delta);
    bool TryBuyHint(LevelData1SO& levelData) override;
    void TryBuyDemo(LevelData1SO& levelData);
    bool IsEnoughKeyToSkip() const;
    bool ConsumeKeysToSkipLevel();
    /// Always the settings' rewarded keys.
    void GiveRewardedKeys();
    float GetWinTime() const override;

    void UpdateCurrentLevel(int levelId) override;
    void HandleFinishLevel(int levelId) override;
    void UnlockNextLevel(int nextLevelId) override;
    void ResetLevelsPopup() override;
    /// The earlier variant asks for no review.
    void RequestInAppReview() override {}
    /// A level chosen in the level list: one change per scene; the chosen level's scene loads in
    /// the background, 1 s after an interstitial when one is due.
    void HandleLevelSelect(int levelId) override;
    LevelDataSO* GetLevelDataById(int levelId) const;
    /// From the success or skip popup: loads the next level's scene in the background and
    /// reports a level beyond the highest reached so far.
    void OnPlayNextLevel(int nextLevelId) override;

    /// The banner shows once the player passed the settings' banner level (never for Publisher).
    bool ShouldShowBannerAd() const;
    /// The interstitial pacing test of the scene (shared with the outcome popups), and then an
    /// interstitial ready.
    bool IsIntersAdsEligible(Navigation nav);
    /// Shows an interstitial; a shown one restarts the scene's pacing.
    void ShowInterstitialAd();
    /// The level list's guard.
    Navigation GetNavigation() const { return navigation; }

    int CurrentLvId() const { return currentLvId; }
    bool IsChangingLevel() const { return isChangingLevel; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelsClicked();
    void OnSettingsClicked();
    void OnBannerLoaded();
    /// The current game manager made from its template, which the shared popups of a level
    /// scene ask for keys from adverts, interstitials and the no-advert notice; it keeps the
    /// scene's one interstitial pacing record.
    static GameManager* Pacing();
    void LoadLevelScene(int levelId);

    OnLevelsClickedEvent* levelsClickedEvent = nullptr;
    OnSettingsClickedEvent* settingsClickedEvent = nullptr;
    UpdateKeyValueEvent* updateKeyValueEvent = nullptr;
    Ads::BannerLoadedEvent* bannerLoadedEvent = nullptr;
    Engine::Ref<UILevelsPopup> levelsPopup;
    Engine::Ref<SettingsScreen> settingPopup;
    bool isChangingLevel = false;
    int currentLvId = 0;
    Navigation navigation = Navigation::NoWhere;
};

}  // namespace Orlek::Tessaly
