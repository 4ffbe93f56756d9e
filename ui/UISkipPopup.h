// The skip popup: skip the level for keys, or the advert offer when keys are short.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Skip popup.
class UISkipPopup : public UIPopupBase {
public:
    /// Prepares the popup for skipping to `nextLevelId` and shows it.
    virtual void InitAndShow(int nextLevelId);

protected:
    int nextLevelId = 0;
};

}  // namespace Orlek::Tessaly
