// The advert service's raisers: each hands (service, argument) to its list.
#include "services/ads/AAdManager.h"

namespace Orlek::Ads {

// Passes each advert notice on to the handlers registered for it, with this service as the sender.
// The argument goes on as a pointer to the raiser's own reference, so a handler may use it during
// the call but must copy what it wants to keep. No copy is made on the way, so a derived argument
// such as AdPlacement reaches the handlers whole.
void AAdManager::OnInterstitialAdReady(const AdEventArgs& args) {
    InterstitialAdReady.Invoke(this, &args);
}
void AAdManager::OnInterstitialAdNotAvailable(const AdEventArgs& args) {
    InterstitialAdNotAvailable.Invoke(this, &args);
}
void AAdManager::OnInterstitialAdOpening(const AdEventArgs& args) {
    InterstitialAdOpening.Invoke(this, &args);
}
void AAdManager::OnInterstitialAdShowFailed(const AdEventArgs& args) {
    InterstitialAdShowFailed.Invoke(this, &args);
}
void AAdManager::OnInterstitialAdShowSucceeded(const AdEventArgs& args) {
    InterstitialAdShowSucceeded.Invoke(this, &args);
}
void AAdManager::OnInterstitialAdClosed(const AdEventArgs& args) {
    InterstitialAdClosed.Invoke(this, &args);
}
void AAdManager::OnRewardedAdReady(const AdEventArgs& args) {
    RewardedAdReady.Invoke(this, &args);
}
void AAdManager::OnRewardedAdShowFailed(const AdEventArgs& args) {
    RewardedAdShowFailed.Invoke(this, &args);
}
void AAdManager::OnRewardedAdOpened(const AdEventArgs& args) {
    RewardedAdOpened.Invoke(this, &args);
}
void AAdManager::OnRewardedAdDismissed(const AdEventArgs& args) {
    RewardedAdDismissed.Invoke(this, &args);
}
// MediationAdManager passes an AdPlacement here that lives only as long as its OnRewardReceived
// call.
void AAdManager::OnRewardedForCount(const AdEventArgs& args) {
    RewardedForCount.Invoke(this, &args);
}
void AAdManager::OnRewardedAdsGetKeys(const AdEventArgs& args) {
    RewardedAdsGetKeys.Invoke(this, &args);
}

}  // namespace Orlek::Ads
