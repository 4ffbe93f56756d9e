// Success popup: title and move report, then replay or next with the
// interstitial guard.
#include "ui/UISuccessPopup.h"

#include "core/TextFormat.h"
#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "data/Strings.h"
#include "data/SuccessTitle.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "ui/UIShowAdsGetHint.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

// Fills the popup from the next level's id and the two move counts, then turns taps into a restart
// or a move onward. Show has to run first, since the id it stores decides which buttons appear and
// whether next responds. Replay and next share one busy flag and hand a member function to
// Attempt, which either runs it directly or passes it to the game manager to run later.
std::string SuccessMoveStatus(int userMoveNum, int optimalMoveNum) {
    return Core::FormatText(Strings::SUCCESS_MOVE_STATUS,
                            {std::to_string(userMoveNum), std::to_string(optimalMoveNum)});
}

void UISuccessPopup::OnEnable() {
    resetLevelEvent = Core::Event::EventManager::GetEventObject<ResetLevelEvent>();
}

void UISuccessPopup::Show(int nextLvId, int userMoveNum, int optimalMoveNum) {
    // An id of zero or less means there is no next level: 5 shows the next button and hides
    // allDone, while 0 does the reverse and makes OnNextBtnClicked ignore taps.
    nextLevelId = nextLvId;
    navigation = Navigation::NoWhere;
    const std::string_view title = SuccessTitle(userMoveNum, optimalMoveNum);
    if (Engine::Text* text = txtTitle.Get()) {
        text->SetText(std::string(title));
    }
    ShowStars(title);
    if (Engine::Text* status = txtMoveStatus.Get()) {
        status->SetText(SuccessMoveStatus(userMoveNum, optimalMoveNum));
    }
    if (Engine::Button* next = nextButton.Get()) {
        next->gameObject()->SetActive(nextLevelId > 0);
    }
    if (Engine::GameObject* done = allDone.Get()) {
        done->SetActive(nextLevelId <= 0);
    }
    if (UIViewAdsButton* ads = viewAdsButton.Get()) {
        ads->Init(Utils::RewardedAdsAvailable());
    }
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->InitPopup(this, viewAdsButton.Get());
    }
    UIPopupBase::Show(false);
}

// The star count is the title's distance from the end of the title list. With three titles, a
// match at index 0 lights 3 stars and one at index 2 lights 1; a title that is not in the list
// lights none.
void UISuccessPopup::ShowStars(std::string_view title) {
    size_t lit = 0;
    for (size_t i = 0; i < Defines::SUCCESS_TITLE.size(); ++i) {
        if (Defines::SUCCESS_TITLE[i] == title) {
            lit = Defines::SUCCESS_TITLE.size() - i;
        }
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Engine::Image* star = stars[i].Get()) {
            star->sprite = i < lit ? starLit : starUnlit;
        }
    }
}

void UISuccessPopup::OnReplayBtnClicked() {
    if (isProcessing) {
        return;
    }
    // Set before Attempt, so a second tap while an interstitial is pending is dropped instead of
    // asking for another navigation.
    isProcessing = true;
    Attempt(Navigation::ResetLevel, &UISuccessPopup::ResetLevel);
}

void UISuccessPopup::OnNextBtnClicked() {
    if (isProcessing || nextLevelId <= 0) {
        return;
    }
    isProcessing = true;
    Attempt(Navigation::NextLevel, &UISuccessPopup::PlayNextLevel);
}

void UISuccessPopup::OnViewAdsClicked() {
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->OnViewAdsClicked();
    }
}

void UISuccessPopup::OnLevelsBtnClicked() {
    if (isProcessing) {
        return;
    }
    Hide();
    Core::Event::EventManager::GetEventObject<OnLevelsClickedEvent>()->Invoke();
}

void UISuccessPopup::Attempt(Navigation kind, void (UISuccessPopup::*action)()) {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        (this->*action)();
        return;
    }
    // The game manager owns the pacing: with an interstitial due, the action waits for it.
    Engine::Ref<UISuccessPopup> self = this;
    // The callback may run after the popup is gone, so it holds a Ref and looks the popup up again
    // instead of using a raw this.
    gm->NavigateAfterInterstitial(navigation, kind, [self, action] {
        if (UISuccessPopup* popup = self.Get()) {
            (popup->*action)();
        }
    });
}

void UISuccessPopup::ResetLevel() {
    if (resetLevelEvent == nullptr) {
        resetLevelEvent = Core::Event::EventManager::GetEventObject<ResetLevelEvent>();
    }
    resetLevelEvent->Invoke(ResetCallLocation::Other);
}

void UISuccessPopup::PlayNextLevel() {
    // A set loader takes precedence, and the return keeps the game manager from opening the level
    // as well; with neither, nothing happens.
    if (NextLevelLoader* loader = nextLevelLoader.Get()) {
        loader->OnPlayNextLevel(nextLevelId);
        return;
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->OnPlayNextLevel(nextLevelId);
    }
}

}  // namespace Orlek::Tessaly
