// Watch-advert button: its look follows whether a rewarded advert can be shown.
#include "ui/UIViewAdsButton.h"

#include "engine/time/Time.h"
#include "services/ads/RewardedAdsAvailable.h"

namespace Orlek::Tessaly {

// Switches sprite and panels between an advert-ready look and a no-advert look. Popups call it
// when they open, and FixedUpdate repeats it with fresh availability.
void UIViewAdsButton::Init(bool adsAvaiable) {
    if (Engine::Image* image = imageBut.Get()) {
        image->sprite = adsAvaiable ? spriteHasAds : spriteNoAds;
    }
    if (Engine::GameObject* panel = panelHasAds.Get()) {
        panel->SetActive(adsAvaiable);
    }
    if (Engine::GameObject* panel = panelNoAds.Get()) {
        panel->SetActive(!adsAvaiable);
    }
}

void UIViewAdsButton::FixedUpdate() {
    timeCounter += Engine::Time::fixedDeltaTime();
    if (timeCounter > timeStep) {
        // Restarts from zero and drops the excess: with ticks of 0.3 and a step of 1, checks come
        // every 1.2 seconds.
        timeCounter = 0.0f;
        Init(Utils::RewardedAdsAvailable());
    }
}

}  // namespace Orlek::Tessaly
