// The ad mediation service as the advert service uses it: set-up, the three kinds of advert unit
// and the callbacks for each outcome. Every callback arrives on the main thread.
#pragma once

#include <functional>
#include <string>

#include "services/ads/AAdManager.h"

namespace Orlek::Ads {

/// What the service says about an advert (opaque to the game).
struct AdInfo {
    std::string network;
};

/// Why a load or a show failed (opaque to the game).
struct AdErrorInfo {
    int code = 0;
};

/// A reward earned by watching a rewarded advert.
struct AdReward {
    std::string label;
    int amount = 0;
};

/// The service's configuration, handed to the initialised callback.
struct SdkConfiguration {
    bool consentRequired = false;
};

/// Callbacks of interstitial units: (unit id, ...).
struct InterstitialCallbacks {
    std::function<void(const std::string&, const AdInfo&)> loaded;
    std::function<void(const std::string&, const AdErrorInfo&)> loadFailed;
    std::function<void(const std::string&, const AdErrorInfo&, const AdInfo&)> displayFailed;
    std::function<void(const std::string&, const AdInfo&)> hidden;
    std::function<void(const std::string&, const AdInfo&)> displayed;
};

/// Callbacks of rewarded units: (unit id, ...).
struct RewardedCallbacks {
    std::function<void(const std::string&, const AdInfo&)> loaded;
    std::function<void(const std::string&, const AdErrorInfo&)> loadFailed;
    std::function<void(const std::string&, const AdErrorInfo&, const AdInfo&)> displayFailed;
    std::function<void(const std::string&, const AdInfo&)> displayed;
    std::function<void(const std::string&, const AdInfo&)> clicked;
    std::function<void(const std::string&, const AdInfo&)> hidden;
    std::function<void(const std::string&, const AdReward&, const AdInfo&)> receivedReward;
};

/// Callbacks of banner units: (unit id, ...).
struct BannerCallbacks {
    std::function<void(const std::string&, const AdInfo&)> loaded;
    std::function<void(const std::string&, const AdErrorInfo&)> loadFailed;
};

/// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter };

/// A colour with components from 0 to 1.
struct BannerColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// The mediation service's operations (one registration per callback set: a later one replaces).
class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    virtual void SetInitializedCallback(std::function<void(const SdkConfiguration&)> done) = 0;
    /// The deployment's key; never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts initialisation (no advert-unit list).
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasUserConsent() const = 0;

    virtual void SetInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;
    virtual void SetBannerCallbacks(BannerCallbacks callbacks) = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    /// Shows the interstitial with no placement and no custom data.
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    /// Shows the rewarded advert with no placement and no custom data.
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    /// Creates the banner; it starts loading by itself.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, BannerColor color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// The banner's rectangle in screen points (origin bottom left).
    virtual BannerLayout GetBannerLayout(const std::string& unitId) const = 0;
};

}  // namespace Orlek::Ads
