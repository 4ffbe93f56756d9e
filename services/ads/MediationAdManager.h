// The advert service over the ad mediation service: one advert of each full-screen kind kept
// loaded, failed loads retried with a growing delay, outcomes published on the bus and raised
// on the handler lists.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/AAdManager.h"
#include "services/ads/AdDeployment.h"
#include "services/ads/AdMediationService.h"

namespace Orlek::Ads {

class FullscreenAdsShownEvent;
class FullscreenAdsHiddenEvent;
class BannerLoadedEvent;
class IntersShowCompletedEvent;

/// The game's one advert service (see AdManagerFactory).
class MediationAdManager final : public AAdManager {
public:
    /// The longest retry delay's exponent: waits are 2^min(6, n) seconds.
    static constexpr int kMaxRetryExponent = 6;

    /// `deployment` holds the key and the three unit ids; the constructor sets nothing else.
    MediationAdManager(std::shared_ptr<IAdMediationService> service, AdDeployment deployment);
    ~MediationAdManager() override;

    void Init(bool isProductionMode) override;
    bool IsInitialized() override;
    bool HasUserConsent() override;
    bool IsInterstitialAdAvailable() override;
    void LoadInterstitialAd() override;
    bool ShowInterstitialAds() override;
    bool IsRewardedVideoAvailable() override;
    void LoadRewardedVideoAd() override;
    bool ShowAdForKeys() override;
    /// Creates the banner at the bottom centre on grey; the service then loads it by itself.
    void InitializeBannerAds();
    void LoadBannerAd() override {}
    void DisplayBannerAd() override;
    void HideBannerAd() override;
    BannerLayout GetBannerLayout() override;
    bool IsBannerAvailable() override { return hasLoadedBanner; }

    /// Retry delay after the `attempt`-th counter value, in milliseconds.
    static int RetryDelayMs(int attempt);

    // For tests.
    int IntersRetryAttempt() const { return intersRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    const std::optional<std::string>& CurrentRewardedPlacement() const {
        return currentRewardedPlacement;
    }

private:
    void OnSdkInitialized();
    void PreloadAds();
    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed();
    void OnRewardReceived(const AdReward& reward);
    /// Runs `action` after `delayMs` on the main thread; an error it throws is swallowed.
    void Invoke(std::function<void()> action, int delayMs);

    std::shared_ptr<IAdMediationService> service;
    const std::string MEDIATION_SDK_KEY;
    const std::string INTERSTITIAL_AD_UNIT_ID;
    const std::string REWARDED_AD_UNIT_ID;
    const std::string BANNER_AD_UNIT_ID;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    int intersRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::optional<std::string> currentRewardedPlacement;
    bool hasLoadedBanner = false;
    FullscreenAdsShownEvent* adsShownEvent = nullptr;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    BannerLoadedEvent* bannerLoadedEvent = nullptr;
    IntersShowCompletedEvent* intersCompletedEvent = nullptr;
};

}  // namespace Orlek::Ads
