// The tips popup: the written hint once bought, the demo, or the ways to get
// keys.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class LevelData1SO;

/// Tips popup; until its full panels come, it shows the hint text once the hint
/// is bought.
class UITipsPopup : public UIPopupBase, public TipsScreen {
public:
    Engine::Ref<Engine::Text> txtHint;  ///< the hint, or what it takes; may be absent

    /// Fills the popup for the level and shows it with tap-to-close.
    void ShowWithData(std::shared_ptr<LevelData1SO> data) override;
    /// Shows the hint panel or the advert offer, as the level's purchases say.
    void UpdateUiDisplay() override;
    /// A rewarded advert paid: free again, and the panels follow the new balance.
    void UpdateAfterRewardedAds() override;

protected:
    std::shared_ptr<LevelData1SO> levelData;
};

}  // namespace Orlek::Tessaly
