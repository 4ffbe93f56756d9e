// Skip popup: price texts once, skip button or advert offer, and the paid skip.
#include "ui/UISkipPopup.h"

#include <string>

#include "core/TextFormat.h"
#include "data/Strings.h"
#include "flow/GameManager.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "ui/UIShowAdsGetHint.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

void UISkipPopup::InitAndShow(int next) {
    GameManager* gm = GameManager::Instance();
    if (!initData) {
        nextLevelId = next;
        const std::string price = std::to_string(gm != nullptr ? gm->GetSkipCost() : 0);
        if (Engine::Text* text = description.Get()) {
            text->SetText(Core::FormatText(Strings::SkipDescriptionFormat, {price}));
        }
        if (Engine::Text* text = cost.Get()) {
            text->SetText("- " + price);
        }
        initData = true;
    }
    RefreshDisplay();
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->InitPopup(this, viewAdsButton.Get());
    }
    Show(true);
    navigation = Navigation::NoWhere;
}

void UISkipPopup::RefreshDisplay() {
    GameManager* gm = GameManager::Instance();
    const bool enough = gm != nullptr && gm->IsEnoughKeyToSkip();
    if (Engine::GameObject* button = skipButton.Get()) {
        button->SetActive(enough);
    }
    if (Engine::GameObject* offer = buyMoreKey.Get()) {
        offer->SetActive(!enough);
    }
    if (!enough) {
        if (UIViewAdsButton* ads = viewAdsButton.Get()) {
            ads->Init(Utils::RewardedAdsAvailable());
        }
    }
}

void UISkipPopup::OnSkipClicked() {
    // In this order: keys are only taken when the popup is free and there is a
    // level to go to.
    if (isProcessing || nextLevelId <= 0) {
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr || !gm->ConsumeKeysToSkipLevel()) {
        return;
    }
    isProcessing = true;
    Engine::Ref<UISkipPopup> self = this;
    gm->NavigateAfterInterstitial(navigation, Navigation::SkipLevel, [self] {
        if (UISkipPopup* popup = self.Get()) {
            popup->PlayNextLevel();
        }
    });
}

void UISkipPopup::PlayNextLevel() {
    if (NextLevelLoader* loader = nextLevelLoader.Get()) {
        loader->OnPlayNextLevel(nextLevelId);
        return;
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->OnPlayNextLevel(nextLevelId);
    }
}

void UISkipPopup::OnViewAdsClicked() {
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->OnViewAdsClicked();
    }
}

void UISkipPopup::UpdateAfterRewardedAds() {
    isProcessing = false;
    RefreshDisplay();
}

}  // namespace Orlek::Tessaly
