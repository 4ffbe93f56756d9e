// Skip popup: remembers its target and shows itself.
#include "ui/UISkipPopup.h"

namespace Orlek::Tessaly {

void UISkipPopup::InitAndShow(int next) {
    nextLevelId = next;
    Show(true);
}

}  // namespace Orlek::Tessaly
