// The tips popup: the written hint and its picture once bought, the demo to buy or to play, or
// the advert offer of keys while the hint is not bought.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class LevelData1SO;
class LevelDataSO;
class OnTipsClickedEvent;
class StartDemoModeEvent;
class UIShowAdsGetHint;
class UIViewAdsButton;

/// Tips popup; the hint is filled on its first showing (one popup per level scene).
class UITipsPopup : public UIPopupBase, public TipsScreen {
public:
    /// Seconds between keys granted by an advert and the demo they pay for.
    static constexpr float kDemoDelayAfterRewardedAds = 0.5f;

    Engine::Ref<Engine::GameObject> buyMoreKey;     ///< advert offer, while the hint is not bought
    Engine::Ref<Engine::GameObject> tipsContent;    ///< the hint, once bought
    Engine::Ref<Engine::GameObject> demoButton;     ///< buy the demo
    Engine::Ref<Engine::GameObject> demoBoughtBtn;  ///< play the bought demo
    Engine::Ref<Engine::Text> hintText;
    Engine::Ref<Engine::Image> hintImage;
    Engine::Ref<UIViewAdsButton> viewAdsButton;
    Engine::Ref<UIShowAdsGetHint> uiShowAdsGetHint;

    /// Fills the hint once, refreshes, serves the advert helper and shows with tap-to-close.
    void ShowWithData(std::shared_ptr<LevelData1SO> data) override;
    /// The hint panel with the buy-demo or play-demo button, or the advert offer.
    void UpdateUiDisplay() override;
    /// Buys the demo and starts it; too few keys switch to the advert offer.
    void OnDemoButtonClicked();
    /// Starts the bought demo.
    void OnDemoBoughtBtnClicked();
    /// The watch-advert button.
    void OnViewAdsClicked();
    /// Keys came from an advert: spend them on what the popup was offering.
    void UpdateAfterRewardedAds() override;
    /// The per-level-scene variant's entry point; does nothing.
    void ShowWithDataOld(const LevelDataSO& data);

    void OnEnable() override;

protected:
    std::shared_ptr<LevelData1SO> levelData;
    bool isInited = false;

private:
    void StartDemo();
    void ShowAdvertOffer();

    StartDemoModeEvent* startDemoEvent = nullptr;
    OnTipsClickedEvent* tipsClickedEvent = nullptr;
};

}  // namespace Orlek::Tessaly
