// Success popup: shows itself; the title and move report come with the full UI.
#include "ui/UISuccessPopup.h"

namespace Orlek::Tessaly {

void UISuccessPopup::Show(int /*nextLvId*/, int /*userMoveNum*/, int /*optimalMoveNum*/) {
    UIPopupBase::Show(false);
}

}  // namespace Orlek::Tessaly
