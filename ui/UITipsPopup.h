// The tips popup: the written hint once bought, the demo, or the ways to get keys.
#pragma once

#include <memory>

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class LevelData1SO;

/// Tips popup.
/// The operations the level controller calls are virtual so that tests can record them.
class UITipsPopup : public UIPopupBase {
public:
    /// Fills the popup for the level and shows it with tap-to-close.
    virtual void ShowWithData(std::shared_ptr<LevelData1SO> data);
    /// Shows the hint panel or the advert offer, as the level's purchases say.
    virtual void UpdateUiDisplay() {}

protected:
    std::shared_ptr<LevelData1SO> levelData;
};

}  // namespace Orlek::Tessaly
