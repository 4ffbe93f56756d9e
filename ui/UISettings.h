// The settings popup: sound and music switches, the version, the daily reward and rating.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "flow/GameScreens.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class ShowDailyRewardEvent;
class ToggleMusicPlayerEvent;
class UserDataSO;

/// Settings popup; filled once per scene by InitSettings.
class UISettings : public UIPopupBase, public SettingsScreen {
public:
    Engine::Ref<Engine::GameObject> sfxOnIcon;
    Engine::Ref<Engine::GameObject> sfxOffIcon;
    Engine::Ref<Engine::GameObject> musicOnIcon;
    Engine::Ref<Engine::GameObject> musicOffIcon;
    std::shared_ptr<UserDataSO> userData;
    Engine::Ref<Engine::Text> versionText;

    /// "Ver. {0}" and both switches from the player record.
    void InitSettings() override;
    /// Flips and stores the sound flag; a click confirms switching on.
    void ToggleSfx();
    /// Flips and stores the music flag and tells the music player.
    void ToggleMusic();
    /// Asks for the daily reward popup.
    void OnDailyRewardClicked();
    /// Opens the game's page in the app store.
    void OnRateClicked();

    bool IsInitiated() const override { return isInitiated; }
    void SetIsInitiated(bool value) override { isInitiated = value; }

    void OnEnable() override;

protected:
    bool isInitiated = false;

private:
    void RefreshIcons();

    ToggleMusicPlayerEvent* toggleMusicPlayerEvent = nullptr;
    ShowDailyRewardEvent* showDailyRewardEvent = nullptr;
};

}  // namespace Orlek::Tessaly
