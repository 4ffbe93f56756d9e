// The popup shown when a rule is broken: the rule's message, undo and reset.
#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/PlayEvents.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Fail popup; its panel is placed away from where the rule was broken.
class UIFailPopup : public UIPopupBase, public FailScreen {
public:
    Engine::Ref<Engine::RectTransform> bgTransform;  ///< the panel, moved vertically
    Engine::Ref<Engine::Text> descText;              ///< the broken rule's message

    /// Anchored panel height for a location; false for a value outside the three.
    static bool PanelHeight(FailLocation failLocation, float& y);

    /// Places the panel for `failLocation` and shows the broken rule's message.
    virtual void UpdatePopupBeforeShowing(FailLocation failLocation,
                                          const std::string& failDescription);
    /// Undo button: publishes `UndoTurnEvent`.
    void OnUndoClicked();
    /// Reset button: publishes `ResetLevelEvent` with `FromFailPopup`.
    void OnResetClicked();

    void OnEnable() override;

private:
    ResetLevelEvent* resetLevelEvent = nullptr;
    UndoTurnEvent* undoTurnEvent = nullptr;
};

}  // namespace Orlek::Tessaly
