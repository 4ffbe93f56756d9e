// Popup base: the pop-in, tap-to-close wiring and the open/close sounds.
#include "ui/UIPopupBase.h"

#include "engine/tween/Tweens.h"
#include "flow/SfxController.h"

namespace Orlek::Tessaly {

void UIPopupBase::Show(bool hasTapToClose) {
    transform()->SetLocalScale(Engine::Vector3{kShowStartScale, kShowStartScale, kShowStartScale});
    if (Engine::GameObject* bg = background.Get()) {
        bg->SetActive(true);
    }
    // Without the caption the player would not know a tap closes it, so nothing
    // is wired.
    if (hasTapToClose && txtTapToCloseOnBackground) {
        txtTapToCloseOnBackground->SetActive(true);
        Engine::Button& button = *backgroundButton;
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener(this, [this] { Hide(); });
    }
    gameObject()->SetActive(true);
    showTween.Kill();
    showTween = Engine::Tweens::Scale(transform(), 1.0f, kShowDuration).OnComplete([this] {
        isProcessing = false;
        SfxController::Instance()->TriggerOpenPopupSfx();
    });
}

void UIPopupBase::Hide() {
    if (Engine::GameObject* bg = background.Get()) {
        bg->SetActive(false);
    }
    if (Engine::GameObject* caption = txtTapToCloseOnBackground.Get();
        caption != nullptr && caption->activeSelf()) {
        caption->SetActive(false);
    }
    HideContent();
}

void UIPopupBase::HideContent() {
    gameObject()->SetActive(false);
    SfxController::Instance()->TriggerClosePopupSfx();
}

bool UIPopupBase::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

void UIPopupBase::BringToFront() {
    transform()->SetAsLastSibling();
}

}  // namespace Orlek::Tessaly
