// Settings popup.
#include "ui/UISettings.h"

#include "core/TextFormat.h"
#include "core/event/EventManager.h"
#include "data/Strings.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/Application.h"
#include "flow/FlowEvents.h"
#include "flow/SfxController.h"

namespace Orlek::Tessaly {

namespace {
void SetSettingsPartActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}
}  // namespace

void UISettings::OnEnable() {
    toggleMusicPlayerEvent = Core::Event::EventManager::GetEventObject<ToggleMusicPlayerEvent>();
    showDailyRewardEvent = Core::Event::EventManager::GetEventObject<ShowDailyRewardEvent>();
}

void UISettings::InitSettings() {
    if (Engine::Text* text = versionText.Get()) {
        text->SetText(
            Core::FormatText(Strings::VERSION_TEXT_FORMAT, {Engine::Application::version()}));
    }
    RefreshIcons();
}

void UISettings::RefreshIcons() {
    if (!userData) {
        return;
    }
    const bool sfx = userData->IsSfxOn();
    const bool music = userData->IsMusicOn();
    SetSettingsPartActive(sfxOnIcon, sfx);
    SetSettingsPartActive(sfxOffIcon, !sfx);
    SetSettingsPartActive(musicOnIcon, music);
    SetSettingsPartActive(musicOffIcon, !music);
}

void UISettings::ToggleSfx() {
    if (!userData) {
        return;
    }
    userData->ToggleSfx();
    RefreshIcons();
    if (userData->IsSfxOn()) {
        SfxController::Instance()->TriggerBtnClickSfx();
    }
}

void UISettings::ToggleMusic() {
    if (!userData) {
        return;
    }
    userData->ToggleMusic();
    RefreshIcons();
    if (toggleMusicPlayerEvent == nullptr) {
        toggleMusicPlayerEvent =
            Core::Event::EventManager::GetEventObject<ToggleMusicPlayerEvent>();
    }
    toggleMusicPlayerEvent->Invoke();
}

void UISettings::OnDailyRewardClicked() {
    if (showDailyRewardEvent == nullptr) {
        showDailyRewardEvent = Core::Event::EventManager::GetEventObject<ShowDailyRewardEvent>();
    }
    showDailyRewardEvent->Invoke();
}

void UISettings::OnRateClicked() {
    Engine::Application::OpenURL("market://details?id=" + Engine::Application::identifier());
}

}  // namespace Orlek::Tessaly
