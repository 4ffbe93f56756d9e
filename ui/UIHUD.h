// The heads-up display of a level: title, moves, keys, Go and the help buttons.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

class UIGuideNotice;

/// The HUD; its buttons raise events, the controller and game manager decide.
/// The operations the level controller calls are virtual so that tests can record them.
class UIHUD : public Engine::Component {
public:
    Engine::Ref<UIGuideNotice> guideNotice;  ///< the floating notice

    /// Title, objective and whether the skip button shows; then the normal panels.
    virtual void Init(const std::string& title, const std::string& objective, bool showSkipBtn);
    /// Shows the key count.
    virtual void UpdateKeyNum(int /*num*/) {}
    /// Tints the hint button once the hint is bought.
    virtual void UpdateHintButtonColor(bool /*hasBoughtHint*/) {}
    /// The centre-of-screen notice.
    virtual void ShowNotice(const std::string& text);
    /// Shows or hides the HUD's elements.
    virtual void OnShow(bool /*isShow*/) {}
    /// Makes every active button non-interactable.
    virtual void DisableAllButtons() {}
    /// Makes every active button interactable.
    virtual void EnableAllButtons() {}
    /// Normal panels, or the demo panels with the stop button.
    virtual void SetNormalMode(bool /*isNormal*/) {}
};

}  // namespace Orlek::Tessaly
