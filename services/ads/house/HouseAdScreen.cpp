// The advert screen follows the service; texts change only when their words do, so a showing
// advert costs no new text rasters from frame to frame.
#include "services/ads/house/HouseAdScreen.h"

#include <cmath>

#include "services/ads/house/HouseAdService.h"

namespace Orlek::Ads {

// Mirrors the live house service into one scene's UI by polling it each frame. OnEnable registers
// the screen with the service, so the service must exist by then, and a close tap is passed back
// to it. Update switches the overlay, close button and banner strip on or off, then refreshes the
// card, countdown and banner box, writing a value only when it differs from the last. The
// countdown rounds up, so 5.5 s left on a rewarded advert reads "Reward in 6 s"; an interstitial's
// text goes empty at zero.
std::string HouseAdCountdownText(bool rewarded, float secondsLeft, bool rewardEarned) {
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    if (rewarded) {
        if (rewardEarned) {
            return "Reward earned! Close to collect";
        }
        return "Reward in " + std::to_string(seconds) + " s";
    }
    return seconds > 0 ? "Close in " + std::to_string(seconds) + " s" : "";
}

void HouseAdScreen::OnEnable() {
    if (HouseAdService* service = HouseAdService::Active()) {
        service->AttachScreen(this);
    }
}

void HouseAdScreen::OnCloseClicked() {
    if (HouseAdService* service = HouseAdService::Active()) {
        service->Close();
    }
}

void HouseAdScreen::Update() {
    HouseAdService* service = HouseAdService::Active();
    // No service counts as nothing showing, which hides the overlay and also guarantees that the
    // pointer is valid inside the branch below.
    const bool showing = service != nullptr && service->Showing() != HouseAdKind::None;
    if (Engine::GameObject* object = overlay.Get(); object != nullptr) {
        if (object->activeSelf() != showing) {
            object->SetActive(showing);
        }
    }
    if (showing) {
        ShowCard(service->ShowingCard());
        const bool rewarded = service->Showing() == HouseAdKind::Rewarded;
        SetCountdown(
            HouseAdCountdownText(rewarded, service->SecondsLeft(), service->RewardEarned()));
        // A button left active by the previous advert is switched off in the first update of the
        // next one.
        if (Engine::GameObject* close = closeButton.Get()) {
            if (close->activeSelf() != service->CanClose()) {
                close->SetActive(service->CanClose());
            }
        }
    }
    const bool bannerShown = service != nullptr && service->IsBannerShown();
    if (Engine::GameObject* strip = banner.Get()) {
        if (strip->activeSelf() != bannerShown) {
            strip->SetActive(bannerShown);
        }
    }
    if (bannerShown) {
        if (Engine::Image* background = bannerBackground.Get()) {
            const BannerColor c = service->BannerBackground();
            const Engine::Color color{c.r, c.g, c.b, c.a};
            if (!(background->color == color)) {
                background->color = color;
            }
        }
        if (Engine::RectTransform* box = bannerBox.Get()) {
            // The layout is in screen points from the bottom left; the box hangs from the
            // bottom left corner of the canvas. Set only on a change, so that a still banner
            // never asks for a new picture.
            const BannerLayout layout = service->CurrentBannerLayout();
            const Engine::Vector2 size{layout.width, layout.height};
            // Half the size is added because the position set below is the rectangle's middle: x
            // 0, y 34, 390 by 120 gives (195, 94).
            const Engine::Vector2 centre{layout.x + layout.width * 0.5f,
                                         layout.y + layout.height * 0.5f};
            if (!(box->anchorMin() == Engine::Vector2{}) ||
                !(box->anchorMax() == Engine::Vector2{})) {
                box->SetAnchorMin({0.0f, 0.0f});
                box->SetAnchorMax({0.0f, 0.0f});
            }
            if (!(box->sizeDelta() == size)) {
                box->SetSizeDelta(size);
            }
            if (!(box->anchoredPosition() == centre)) {
                box->SetAnchoredPosition(centre);
            }
        }
    }
}

void HouseAdScreen::ShowCard(int card) {
    // shownCard starts at -1, so card 0 is still drawn the first time. The empty test also keeps
    // the modulo below from dividing by zero.
    if (card == shownCard || cards.empty()) {
        return;
    }
    shownCard = card;
    // Wraps when the scene has fewer cards than the service counts: with three cards, card 3 shows
    // card 0.
    const HouseAdCard& shown = cards[static_cast<size_t>(card) % cards.size()];
    if (Engine::Text* title = cardTitle.Get()) {
        title->SetText(shown.title);
    }
    if (Engine::Text* line = cardLine.Get()) {
        line->SetText(shown.line);
    }
    if (Engine::Image* art = cardArt.Get()) {
        art->sprite = shown.art;
    }
}

void HouseAdScreen::SetCountdown(const std::string& text) {
    if (text == countdownText) {
        return;
    }
    countdownText = text;
    if (Engine::Text* label = countdown.Get()) {
        label->SetText(text);
    }
}

}  // namespace Orlek::Ads
