// The advert service as the game tests drive it.
#pragma once

#include <vector>

#include "services/ads/AAdManager.h"

namespace Orlek::Tessaly::FlowTest {

/// An advert service whose answers the test sets, counting what the game asked of it.
class FakeAdManager : public Ads::AAdManager {
public:
    // The answers are returned as they stand. Showing an advert does not use up its flag, so it
    // holds until the test changes it.
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool bannerLoaded = false;
    // Keeps the argument of each Init in order; the fake counts as initialised once there is one
    // entry.
    std::vector<bool> inits;
    int interstitialChecks = 0;
    int interstitialShows = 0;
    int bannerDisplays = 0;
    int bannerHides = 0;

    void Init(bool isProductionMode) override { inits.push_back(isProductionMode); }
    bool IsInterstitialAdAvailable() override {
        // Counts questions apart from shows: ShowInterstitialAds reads the flag directly and
        // leaves this counter alone.
        ++interstitialChecks;
        return interstitialReady;
    }
    bool IsRewardedVideoAvailable() override { return rewardedReady; }
    bool IsBannerAvailable() override { return bannerLoaded; }
    void LoadInterstitialAd() override {}
    void LoadRewardedVideoAd() override {}
    void LoadBannerAd() override {}
    void DisplayBannerAd() override { ++bannerDisplays; }
    void HideBannerAd() override { ++bannerHides; }
    Ads::BannerLayout GetBannerLayout() override { return {}; }
    bool ShowInterstitialAds() override {
        // Counts attempts, including those refused because nothing is ready.
        ++interstitialShows;
        return interstitialReady;
    }
    // Refuses even when rewardedReady is set; a test that needs a reward overrides this.
    bool ShowAdForKeys() override { return false; }
    bool HasUserConsent() override { return false; }
    bool IsInitialized() override { return !inits.empty(); }
};

}  // namespace Orlek::Tessaly::FlowTest
