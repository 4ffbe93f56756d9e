// The popup shown when a level is won: title by moves, replay and next level.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Success popup.
/// The operations the level controller calls are virtual so that tests can record them.
class UISuccessPopup : public UIPopupBase {
public:
    using UIPopupBase::Show;
    /// Fills the title and move report and shows the popup.
    virtual void Show(int nextLvId, int userMoveNum, int optimalMoveNum);
};

}  // namespace Orlek::Tessaly
