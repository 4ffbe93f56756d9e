// The popup shown when a level is won: title by moves, the move report, replay
// and next level.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/NextLevelLoader.h"
#include "play/PlayEvents.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class UIShowAdsGetHint;
class UIViewAdsButton;

/// Success popup; replay and next may show an interstitial first.
class UISuccessPopup : public UIPopupBase, public SuccessScreen {
public:
    /// Seconds between the start of an interstitial and the navigation behind it.
    static constexpr float kActionDelayAfterInterstitial = 1.0f;

    Engine::Ref<Engine::Button> nextButton;  ///< shown only when there is a next level
    /// Shown in the next button's place after the last level: every level is done, and a
    /// button to the level list.
    Engine::Ref<Engine::GameObject> allDone;
    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtMoveStatus;  ///< rich text: player's moves red, best blue
    Engine::Ref<UIViewAdsButton> viewAdsButton;
    Engine::Ref<UIShowAdsGetHint> uiShowAdsGetHint;
    /// Who opens the next level; empty: the game manager.
    Engine::Ref<NextLevelLoader> nextLevelLoader;
    /// Optional rating: as many lit stars as titles from this one to the last.
    std::vector<Engine::Ref<Engine::Image>> stars;
    std::shared_ptr<Engine::Sprite> starLit;
    std::shared_ptr<Engine::Sprite> starUnlit;

    using UIPopupBase::Show;
    /// Fills the title and move report and shows the popup (no tap-to-close).
    void Show(int nextLvId, int userMoveNum, int optimalMoveNum) override;
    /// Replay button: restarts the level, after an interstitial when one is due.
    void OnReplayBtnClicked();
    /// Next button: goes on to the next level, after an interstitial when one is
    /// due.
    void OnNextBtnClicked();
    /// Watch-advert button.
    void OnViewAdsClicked();
    /// The ending's level-list button: closes this popup and opens the level list.
    void OnLevelsBtnClicked();

    int NextLevelId() const { return nextLevelId; }
    Navigation GetNavigation() const { return navigation; }

    void OnEnable() override;

private:
    void ShowStars(std::string_view title);
    void Attempt(Navigation kind, void (UISuccessPopup::*action)());
    void ResetLevel();
    void PlayNextLevel();

    ResetLevelEvent* resetLevelEvent = nullptr;
    int nextLevelId = 0;
    Navigation navigation = Navigation::NoWhere;
};

/// The two-line move report: the player's moves in red, the best in blue.
std::string SuccessMoveStatus(int userMoveNum, int optimalMoveNum);

}  // namespace Orlek::Tessaly
