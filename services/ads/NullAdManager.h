// The advert service of a build without any advert network: nothing ever fills.
#pragma once

#include "services/ads/AAdManager.h"

namespace Orlek::Ads {

/// Never has an advert; showing fails, the banner never loads.
class NullAdManager final : public AAdManager {
public:
    void Init(bool isProductionMode) override;
    bool IsInterstitialAdAvailable() override { return false; }
    bool IsRewardedVideoAvailable() override { return false; }
    bool IsBannerAvailable() override { return false; }
    void LoadInterstitialAd() override {}
    void LoadRewardedVideoAd() override {}
    void LoadBannerAd() override {}
    void DisplayBannerAd() override {}
    void HideBannerAd() override {}
    BannerLayout GetBannerLayout() override { return {}; }
    bool ShowInterstitialAds() override { return false; }
    bool ShowAdForKeys() override { return false; }
    bool HasUserConsent() override { return false; }
    bool IsInitialized() override { return initialized; }

private:
    bool initialized = false;
};

}  // namespace Orlek::Ads
