// Tips popup. The hint purchase is the level controller's, the demo purchase the game manager's;
// the popup only shows what they decided and asks for the demo.
#include "ui/UITipsPopup.h"

#include <string>
#include <utility>

#include "core/TaskUtils.h"
#include "core/event/EventManager.h"
#include "data/store/LevelData1SO.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "flow/GameManager.h"
#include "play/PlayEvents.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "ui/UIShowAdsGetHint.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

namespace {
// Shows a level's hint and leads from it to the demo, with the level data's two bought flags
// deciding what is visible. ShowWithData stores the data, fills the hint once and lets
// UpdateUiDisplay choose between the hint and the advert offer. Buying the demo, replaying it and
// returning from an advert can all end in StartDemo, which raises the start event and closes the
// popup.
void SetTipsPartActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}
}  // namespace

void UITipsPopup::OnEnable() {
    startDemoEvent = Core::Event::EventManager::GetEventObject<StartDemoModeEvent>();
    tipsClickedEvent = Core::Event::EventManager::GetEventObject<OnTipsClickedEvent>();
}

void UITipsPopup::ShowWithData(std::shared_ptr<LevelData1SO> data) {
    levelData = std::move(data);
    // Text and picture are filled from the first data that is not null. Later calls still replace
    // levelData, so the bought state follows the new data while the hint stays as it was.
    if (!isInited && levelData) {
        isInited = true;
        const HintObject& hint = levelData->GetHintObject();
        if (Engine::Text* text = hintText.Get()) {
            text->SetText(hint.hintText);
        }
        if (Engine::Image* image = hintImage.Get()) {
            std::string error;
            image->sprite =
                hint.hintSprite.empty() ? nullptr : Engine::Sprite::Load(hint.hintSprite, &error);
            // An empty path just means the hint has no picture; only a path that fails to load is
            // logged. Either way the image object is hidden.
            if (!hint.hintSprite.empty() && !image->sprite) {
                Engine::Log::Error("level " + std::to_string(levelData->LevelId()) +
                                   ": hintSprite: " + error);
            }
            // Without a picture the sentence has the card to itself.
            image->gameObject()->SetActive(image->sprite != nullptr);
        }
    }
    UpdateUiDisplay();
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->InitPopup(this, viewAdsButton.Get());
    }
    Show(true);
}

void UITipsPopup::UpdateUiDisplay() {
    if (!levelData) {
        return;
    }
    if (levelData->HasBoughtHint()) {
        SetTipsPartActive(tipsContent, true);
        SetTipsPartActive(buyMoreKey, false);
        const bool boughtDemo = levelData->HasBoughtDemo();
        SetTipsPartActive(demoBoughtBtn, boughtDemo);
        SetTipsPartActive(demoButton, !boughtDemo);
        return;
    }
    ShowAdvertOffer();
}

void UITipsPopup::ShowAdvertOffer() {
    SetTipsPartActive(tipsContent, false);
    SetTipsPartActive(buyMoreKey, true);
    if (UIViewAdsButton* ads = viewAdsButton.Get()) {
        ads->Init(Utils::RewardedAdsAvailable());
    }
}

void UITipsPopup::OnDemoButtonClicked() {
    if (!levelData) {
        return;
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->TryBuyDemo(*levelData);
    }
    // The outcome is read back from the level data instead of from the purchase call, so a demo
    // that was already bought starts too, and a refused purchase falls through to the advert
    // offer.
    if (levelData->HasBoughtDemo()) {
        StartDemo();
    } else {
        ShowAdvertOffer();
    }
}

void UITipsPopup::OnDemoBoughtBtnClicked() {
    StartDemo();
}

void UITipsPopup::StartDemo() {
    if (startDemoEvent == nullptr) {
        startDemoEvent = Core::Event::EventManager::GetEventObject<StartDemoModeEvent>();
    }
    startDemoEvent->Invoke();
    Hide();
}

void UITipsPopup::OnViewAdsClicked() {
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->OnViewAdsClicked();
    }
}

void UITipsPopup::UpdateAfterRewardedAds() {
    isProcessing = false;
    // Checked before the clicked event goes out below, so a hint bought in response to that event
    // does not also schedule the demo in this call.
    if (levelData && levelData->HasBoughtHint()) {
        const bool boughtDemo = levelData->HasBoughtDemo();
        // The bought state is captured now, not when the delay ends. A demo already owned just
        // plays after the half second; otherwise the normal purchase path runs and can still end
        // in the advert offer.
        Core::TaskUtils::Schedule(
            this,
            [this, boughtDemo] {
                if (boughtDemo) {
                    StartDemo();
                } else {
                    OnDemoButtonClicked();
                }
            },
            kDemoDelayAfterRewardedAds);
    }
    if (tipsClickedEvent == nullptr) {
        tipsClickedEvent = Core::Event::EventManager::GetEventObject<OnTipsClickedEvent>();
    }
    tipsClickedEvent->Invoke();
}

void UITipsPopup::ShowWithDataOld(const LevelDataSO& /*data*/) {}

}  // namespace Orlek::Tessaly
