// The heads-up display of a level: title, objective, moves, keys, Go and the
// help buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/SaveFailures.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowEvents.h"
#include "play/LevelScreens.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

class UIGuideNotice;

/// The HUD; its buttons raise events, the controller and game manager decide.
class UIHUD : public Engine::Component, public HudScreen, public SaveFailureListener {
public:
    std::vector<Engine::Ref<Engine::GameObject>> childElements;  ///< shown and hidden by OnShow
    Engine::Ref<Engine::Text> moveValue;                         ///< move counter
    Engine::Ref<Engine::Text> levelTitle;                        ///< "Lv.{0}"
    Engine::Ref<Engine::Text> keyNumText;  ///< key count; anchor of the key-change notice
    Engine::Ref<Engine::Text> objectiveText;
    Engine::Ref<Engine::GameObject> skipButton;  ///< shown only when there is a next level
    Engine::Ref<Engine::GameObject> topNormalMode;
    Engine::Ref<Engine::GameObject> bottomNormalMode;
    Engine::Ref<Engine::GameObject> topDemoMode;
    Engine::Ref<Engine::GameObject> bottomDemoMode;
    Engine::Ref<Engine::Button> goButton;
    std::shared_ptr<Engine::Sprite> canRowSprite;
    std::shared_ptr<Engine::Sprite> cannotRowSprite;
    Engine::Ref<Engine::Image> hintButtonImage;  ///< tinted once the hint is bought
    Engine::Ref<Engine::GameObject> hintPrice;   ///< the hint's price, until it is bought
    Engine::Ref<UIGuideNotice> guideNotice;
    Engine::Ref<Engine::Animator> animGoButton;
    Engine::Ref<Engine::Animator> animHintButton;

    // Button handlers: each raises its event.
    void OnGoBtnClicked();
    void OnResetClicked();
    void OnLevelButtonClicked();
    void OnSettingsClicked();
    /// Raises `OnTipsClickedEvent`, then calms the hint button.
    void OnTipsClicked();
    void OnSkipButtonClicked();
    void OnStopDemoClicked();
    void OnRulesBtnClicked();

    /// Title, objective and whether the skip button shows; then the normal
    /// panels.
    void Init(const std::string& title, const std::string& objective, bool showSkipBtn) override;
    void StopGoPulse() override;
    /// Normal panels, or the demo panels with the stop button.
    void SetNormalMode(bool isNormal) override;
    /// Shows the key count.
    void UpdateKeyNum(int num) override;
    /// Tints the hint button yellow once the hint is bought, white otherwise.
    void UpdateHintButtonColor(bool hasBoughtHint) override;
    /// Makes every button among the HUD's active objects non-interactable.
    void DisableAllButtons() override;
    /// Makes every button among the HUD's active objects interactable.
    void EnableAllButtons() override;
    /// The centre-of-screen notice.
    void ShowNotice(const std::string& text) override;
    /// The demo's step notice, on the guide notice itself.
    void ShowGuideNotice(const std::string& text) override;
    /// Shows or hides the HUD's elements.
    void OnShow(bool isShow) override;
    /// A save failed while the HUD is on screen: the notice tells the player why.
    void OnSaveFailed(const std::string& notice) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnMoveNumUpdated(int move);
    void OnKeyNumUpdated(int total, int delta);
    /// The key notice from `progress` (0 to 1) of its flight on; false without the widgets.
    bool ShowKeyNotice(int delta, float progress);
    void OnUpdateGoBtnReceived(bool hasBoatMan);
    void StartSuggestHint();
    void StopSuggestHint();
    void SetButtonsInteractable(bool interactable);

    // Raised.
    CrossRiverEvent* crossRiverEvent = nullptr;
    ResetLevelEvent* resetLevelEvent = nullptr;
    OnLevelsClickedEvent* levelsClickedEvent = nullptr;
    OnSettingsClickedEvent* settingsClickedEvent = nullptr;
    OnTipsClickedEvent* tipsClickedEvent = nullptr;
    SkipButtonClickedEvent* skipButtonClickedEvent = nullptr;
    StopDemoModeEvent* stopDemoModeEvent = nullptr;
    OnRulesClickedEvent* rulesClickedEvent = nullptr;
    // Handled.
    UpdateMoveNumEvent* updateMoveNumEvent = nullptr;
    UpdateKeyValueEvent* updateKeyValueEvent = nullptr;
    UpdateGoBtnEvent* updateGoBtnEvent = nullptr;
    StartSuggestHintEvent* startSuggestHintEvent = nullptr;
    StopSuggestHintEvent* stopSuggestHintEvent = nullptr;
};

/// "+0;-#": a plus sign for zero and gains, a minus sign for costs.
std::string FormatKeyDelta(int delta);

}  // namespace Orlek::Tessaly
