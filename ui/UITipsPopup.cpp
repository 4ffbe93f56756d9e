// Tips popup: remembers its level, shows the hint once bought.
#include "ui/UITipsPopup.h"

#include <utility>

#include "data/store/LevelData1SO.h"

namespace Orlek::Tessaly {

void UITipsPopup::ShowWithData(std::shared_ptr<LevelData1SO> data) {
    levelData = std::move(data);
    UpdateUiDisplay();
    Show(true);
}

void UITipsPopup::UpdateUiDisplay() {
    Engine::Text* text = txtHint.Get();
    if (text == nullptr || !levelData) {
        return;
    }
    text->SetText(levelData->HasBoughtHint() ? levelData->GetHintObject().hintText
                                             : "Not enough keys for the hint yet.");
}

}  // namespace Orlek::Tessaly

namespace Orlek::Tessaly {

void UITipsPopup::UpdateAfterRewardedAds() {
    isProcessing = false;
    UpdateUiDisplay();
}

}  // namespace Orlek::Tessaly
