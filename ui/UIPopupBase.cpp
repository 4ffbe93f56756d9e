// Popup base: the pop-in, tap-to-close wiring and the open/close sounds.
#include "ui/UIPopupBase.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/SfxController.h"

namespace Orlek::Tessaly {

namespace {

// Never destroyed, so that a popup outliving the statics at exit can still leave it.
std::vector<UIPopupBase*>& Popups() {
    static auto* popups = new std::vector<UIPopupBase*>;
    return *popups;
}

}  // namespace

UIPopupBase::UIPopupBase() {
    Popups().push_back(this);
}

UIPopupBase::~UIPopupBase() {
    std::erase(Popups(), this);
}

const std::vector<UIPopupBase*>& UIPopupBase::All() {
    return Popups();
}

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
        button.onClick.AddListener(this, [this] {
            if (!IsOpening()) {
                Hide();
            }
        });
    }
    gameObject()->SetActive(true);
    shownAt = Engine::Time::timeAsDouble();
    GuardOpening(true);
    showTween.Kill();
    showTween = Engine::Tweens::Scale(transform(), 1.0f, kShowDuration).OnComplete([this] {
        isProcessing = false;
        GuardOpening(false);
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

bool UIPopupBase::IsOpening() const {
    return shownAt >= 0.0 && Engine::Time::timeAsDouble() < shownAt + kShowDuration;
}

bool UIPopupBase::HasTapToClose() const {
    const Engine::GameObject* caption = txtTapToCloseOnBackground.Get();
    return caption != nullptr && caption->activeInHierarchy();
}

// A clear picture over the whole popup takes the taps during the pop-in; it has no handler,
// so they go nowhere.
void UIPopupBase::GuardOpening(bool on) {
    if (!on) {
        if (Engine::GameObject* guard = openingGuard.Get()) {
            guard->SetActive(false);
        }
        return;
    }
    if (!openingGuard && gameObject()->GetComponent<Engine::RectTransform>() != nullptr) {
        Engine::GameObject* guard = Engine::GameObject::Create("OpeningGuard", transform());
        auto* box = guard->AddComponent<Engine::RectTransform>();
        box->SetAnchorMin({0.0f, 0.0f});
        box->SetAnchorMax({1.0f, 1.0f});
        box->SetSizeDelta({0.0f, 0.0f});
        box->SetAnchoredPosition({0.0f, 0.0f});
        guard->AddComponent<Engine::Image>()->color = Engine::Color::Clear();
        openingGuard = guard;
    }
    if (Engine::GameObject* guard = openingGuard.Get()) {
        guard->transform()->SetAsLastSibling();
        guard->SetActive(true);
    }
}

void UIPopupBase::BringToFront() {
    transform()->SetAsLastSibling();
}

}  // namespace Orlek::Tessaly
