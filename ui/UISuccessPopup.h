// The popup shown when a level is won: title by moves, replay and next level.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Success popup.
class UISuccessPopup : public UIPopupBase {
public:
    using UIPopupBase::Show;
    /// Fills the title and move report and shows the popup.
    virtual void Show(int nextLvId, int userMoveNum, int optimalMoveNum);
};

}  // namespace Orlek::Tessaly
