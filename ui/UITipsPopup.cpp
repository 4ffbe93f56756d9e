// Tips popup: remembers its level and shows itself.
#include "ui/UITipsPopup.h"

#include <utility>

namespace Orlek::Tessaly {

void UITipsPopup::ShowWithData(std::shared_ptr<LevelData1SO> data) {
    levelData = std::move(data);
    UpdateUiDisplay();
    Show(true);
}

}  // namespace Orlek::Tessaly
