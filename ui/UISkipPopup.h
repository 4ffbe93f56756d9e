// The skip popup: skip the level for keys, or the advert offer when keys are
// short.
#pragma once

#include "data/Enums.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "flow/NextLevelLoader.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class UIShowAdsGetHint;
class UIViewAdsButton;

/// Skip popup; its texts and target are filled on the first showing of the
/// scene.
class UISkipPopup : public UIPopupBase, public SkipScreen {
public:
    /// Seconds between the start of an interstitial and the skip behind it.
    static constexpr float kActionDelayAfterInterstitial = 1.0f;

    Engine::Ref<Engine::GameObject> buyMoreKey;  ///< the advert offer, shown when keys are short
    Engine::Ref<Engine::GameObject> skipButton;  ///< shown when the keys suffice
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> cost;
    Engine::Ref<UIViewAdsButton> viewAdsButton;
    Engine::Ref<UIShowAdsGetHint> uiShowAdsGetHint;
    /// Who opens the next level; empty: the game manager.
    Engine::Ref<NextLevelLoader> nextLevelLoader;

    /// Prepares the popup for skipping to `nextLevelId` and shows it with
    /// tap-to-close.
    void InitAndShow(int nextLevelId) override;
    /// Skip button: pays and goes on, only when free, with a next level and
    /// enough keys.
    void OnSkipClicked();
    /// Watch-advert button.
    void OnViewAdsClicked();
    /// Keys may have come in: the offer can turn into the skip button.
    void UpdateAfterRewardedAds() override;

    int NextLevelId() const { return nextLevelId; }
    Navigation GetNavigation() const { return navigation; }

protected:
    int nextLevelId = 0;

private:
    void RefreshDisplay();
    void PlayNextLevel();

    bool initData = false;
    Navigation navigation = Navigation::NoWhere;
};

}  // namespace Orlek::Tessaly
