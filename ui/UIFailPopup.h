// The popup shown when a rule is broken: the rule's message, undo and reset.
#pragma once

#include <string>

#include "data/Enums.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Fail popup; placed by where the rule was broken.
/// The operations the level controller calls are virtual so that tests can record them.
class UIFailPopup : public UIPopupBase {
public:
    /// Places the panel for `failLocation` and shows the broken rule's message.
    virtual void UpdatePopupBeforeShowing(FailLocation failLocation,
                                          const std::string& failDescription);
    /// Undo button: publishes `UndoTurnEvent`.
    void OnUndoClicked();
    /// Reset button: publishes `ResetLevelEvent` with `FromFailPopup`.
    void OnResetClicked();
};

}  // namespace Orlek::Tessaly
