// The settings popup: sound and music switches (its full content comes with the settings).
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Settings popup; filled once per scene by InitSettings.
class UISettings : public UIPopupBase {
public:
    /// Fills the switches from the player record.
    virtual void InitSettings() { isInitiated = true; }
    bool IsInitiated() const { return isInitiated; }
    void SetIsInitiated(bool value) { isInitiated = value; }

protected:
    bool isInitiated = false;
};

}  // namespace Orlek::Tessaly
