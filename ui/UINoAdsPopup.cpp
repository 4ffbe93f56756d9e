// No-advert notice: 0.3 s fade in, on screen 2.5 s from its start, 0.2 s fade out, hidden.
#include "ui/UINoAdsPopup.h"

#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

void UINoAdsPopup::ShowNotice() {
    gameObject()->SetActive(true);
    Show();
}

void UINoAdsPopup::Show() {
    StopAllRoutines();
    StartRoutine(Showing());
}

Engine::Routine UINoAdsPopup::Showing() {
    if (Engine::Image* bg = imageBg.Get()) {
        Engine::Tweens::Fade(bg, 0.9f, 0.3f);
    }
    co_await Engine::WaitForSeconds{2.5f};
    Engine::Image* bg = imageBg.Get();
    if (bg == nullptr) {
        gameObject()->SetActive(false);
        co_return;
    }
    Engine::Tweens::Fade(bg, 0.3f, 0.2f).OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Orlek::Tessaly
