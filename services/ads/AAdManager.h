// The advert service's interface: three kinds of advert, and handler lists for its direct users.
#pragma once

#include <string_view>

#include "core/event/AOrlekEvent.h"
#include "services/ads/AdPlacement.h"

namespace Orlek::Ads {

class AAdManager;

/// Handlers of one advert notice: (the service, the argument). Adding appends; removing takes out
/// one equal registration; an unknown handler changes nothing.
class AdHandlerList final : public Core::Event::AOrlekEvent<AAdManager*, const AdEventArgs*> {};

/// Position and size of the banner, in screen points.
struct BannerLayout {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// The one object through which the game shows interstitial, rewarded and banner adverts.
class AAdManager {
public:
    /// Placement of a rewarded advert watched for keys.
    static constexpr std::string_view REWARDED_FOR_KEYS = "RewardedForKeys";

    virtual ~AAdManager() = default;
    AAdManager(const AAdManager&) = delete;
    AAdManager& operator=(const AAdManager&) = delete;

    AdHandlerList InterstitialAdReady;
    AdHandlerList InterstitialAdNotAvailable;
    AdHandlerList InterstitialAdOpening;
    AdHandlerList InterstitialAdShowFailed;
    AdHandlerList InterstitialAdShowSucceeded;
    AdHandlerList InterstitialAdClosed;
    AdHandlerList RewardedAdReady;
    AdHandlerList RewardedAdShowFailed;
    AdHandlerList RewardedAdOpened;
    AdHandlerList RewardedAdDismissed;
    AdHandlerList RewardedForCount;
    AdHandlerList RewardedAdsGetKeys;

    /// Starts the service; the production flag may change its log level.
    virtual void Init(bool isProductionMode) = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    /// A banner is loaded and can be displayed.
    virtual bool IsBannerAvailable() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void LoadRewardedVideoAd() = 0;
    virtual void LoadBannerAd() = 0;
    virtual void DisplayBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual BannerLayout GetBannerLayout() = 0;
    /// Shows the loaded interstitial; false when none could be shown.
    virtual bool ShowInterstitialAds() = 0;
    /// Shows a rewarded advert under REWARDED_FOR_KEYS; false when none could be shown.
    virtual bool ShowAdForKeys() = 0;
    virtual bool HasUserConsent() = 0;
    virtual bool IsInitialized() = 0;

protected:
    AAdManager() = default;

    // Raisers: call every handler of their list in registration order.
    virtual void OnInterstitialAdReady(const AdEventArgs& args);
    virtual void OnInterstitialAdNotAvailable(const AdEventArgs& args);
    virtual void OnInterstitialAdOpening(const AdEventArgs& args);
    virtual void OnInterstitialAdShowFailed(const AdEventArgs& args);
    virtual void OnInterstitialAdShowSucceeded(const AdEventArgs& args);
    virtual void OnInterstitialAdClosed(const AdEventArgs& args);
    virtual void OnRewardedAdReady(const AdEventArgs& args);
    virtual void OnRewardedAdShowFailed(const AdEventArgs& args);
    virtual void OnRewardedAdOpened(const AdEventArgs& args);
    virtual void OnRewardedAdDismissed(const AdEventArgs& args);
    virtual void OnRewardedForCount(const AdEventArgs& args);
    virtual void OnRewardedAdsGetKeys(const AdEventArgs& args);
};

}  // namespace Orlek::Ads
