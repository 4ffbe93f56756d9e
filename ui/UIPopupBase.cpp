// Minimal popup base: activation only; the pop-in animation and sounds come with the full UI.
#include "ui/UIPopupBase.h"

#include "engine/scene/GameObject.h"

namespace Orlek::Tessaly {

void UIPopupBase::Show(bool /*hasTapToClose*/) {
    gameObject()->SetActive(true);
}

void UIPopupBase::Hide() {
    HideContent();
}

void UIPopupBase::HideContent() {
    gameObject()->SetActive(false);
}

bool UIPopupBase::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

}  // namespace Orlek::Tessaly
