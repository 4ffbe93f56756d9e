// The level list popup.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Level list; rebuilt on the next opening after `ResetData`.
class UILevelsPopup : public UIPopupBase {
public:
    /// Marks the list stale so that it is rebuilt with current statuses.
    virtual void ResetData() { isInitiated = false; }
    bool IsInitiated() const { return isInitiated; }
    void SetIsInitiated(bool value) { isInitiated = value; }

protected:
    bool isInitiated = false;
};

}  // namespace Orlek::Tessaly
