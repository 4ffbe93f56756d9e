// The local ad mediation service: "house adverts" of our own, drawn by the game on a card above
// everything. Loads complete after a latency on the engine's clock and can fail; how often is
// set by its fill mode. Nothing is fetched or sent anywhere.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/ads/AdMediationService.h"

namespace Orlek::Ads {

/// How the house service answers loads and shows.
enum class AdFillMode {
    Realistic,  ///< most loads fill within a second or two, some fail
    Fill,       ///< every load fills after a short latency
    NoFill,     ///< every load fails
    FailShow,   ///< loads fill, every show fails
};

/// Parses "fill", "nofill", "fail-show" or "realistic".
std::optional<AdFillMode> AdFillModeFromName(const std::string& name);

/// The full-screen advert being shown, if any.
enum class HouseAdKind { None, Interstitial, Rewarded };

/// A local mediation service; callbacks come on the main thread, from the frame loop.
class HouseAdService final : public IAdMediationService {
public:
    static constexpr float kInitLatency = 0.3f;
    static constexpr float kFillLatency = 0.5f;
    /// An interstitial may be closed after this many seconds.
    static constexpr float kInterstitialClosableAfter = 3.0f;
    /// A rewarded advert pays once watched this long; it may be closed (forfeiting) earlier.
    static constexpr float kRewardedLength = 8.0f;
    static constexpr float kRewardedClosableAfter = 2.0f;
    /// A banner that failed loads again after this many seconds, as networks refresh.
    static constexpr float kBannerRetry = 30.0f;
    /// The reward a rewarded advert reports.
    static constexpr const char* kRewardLabel = "keys";
    /// Height of the banner strip in screen points.
    static constexpr float kBannerHeight = 120.0f;

    /// `seed` makes the realistic mix repeat; without one it differs from run to run.
    explicit HouseAdService(AdFillMode mode, std::optional<std::uint32_t> seed = std::nullopt);
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    /// The live house service, for the scenes' advert screens (null when none).
    static HouseAdService* Active();

    // ---- the mediation service ----
    void SetInitializedCallback(std::function<void(const SdkConfiguration&)> done) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    bool HasUserConsent() const override { return false; }
    void SetInterstitialCallbacks(InterstitialCallbacks callbacks) override;
    void SetRewardedCallbacks(RewardedCallbacks callbacks) override;
    void SetBannerCallbacks(BannerCallbacks callbacks) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void ShowRewardedAd(const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, BannerColor color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    BannerLayout GetBannerLayout(const std::string& unitId) const override;

    // ---- what the advert screen draws ----
    /// The screen that draws the adverts in the loaded scene; a show fails without one.
    void AttachScreen(Engine::Object* screen);
    HouseAdKind Showing() const { return showing.kind; }
    /// Which house card is up (an index into the screen's cards).
    int ShowingCard() const { return showing.card; }
    /// The advert on show may be closed now.
    bool CanClose() const;
    /// Seconds until it may close (interstitial) or pays (rewarded); 0 when that time has come.
    float SecondsLeft() const;
    /// The rewarded advert on show was watched to the end.
    bool RewardEarned() const { return showing.rewardEarned; }
    /// The player's close tap: dismisses the advert (a rewarded one pays only if watched).
    void Close();
    /// The banner is loaded and asked to show.
    bool IsBannerShown() const { return banner.loaded && banner.visible; }
    BannerColor BannerBackground() const { return banner.background; }
    /// The created banner's rectangle.
    BannerLayout CurrentBannerLayout() const { return GetBannerLayout(banner.unitId); }

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct Show {
        HouseAdKind kind = HouseAdKind::None;
        std::string unitId;
        double startedAt = 0.0;
        float closableAfter = 0.0f;
        float length = 0.0f;
        bool rewardEarned = false;
        int card = 0;
        std::uint64_t id = 0;
    };
    struct Banner {
        std::string unitId;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        BannerColor background{};
    };

    /// Runs `action` after `seconds` of game time on the main thread, unless this service died.
    void After(float seconds, std::function<void()> action);
    /// Whether the next load fills, and after how long.
    std::pair<bool, float> NextLoad();
    void Load(std::map<std::string, Unit, std::less<>>& units, const std::string& unitId,
              bool rewarded);
    bool CanPresent() const;
    void StartShow(HouseAdKind kind, const std::string& unitId);
    void LoadBanner();
    double Now() const;

    AdFillMode mode;
    std::mt19937 random;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::function<void(const SdkConfiguration&)> initializedCallback;
    std::string sdkKey;  // held for the service only; never logged or shown
    bool initializing = false;
    bool initialized = false;
    InterstitialCallbacks interstitialCallbacks;
    RewardedCallbacks rewardedCallbacks;
    BannerCallbacks bannerCallbacks;
    std::map<std::string, Unit, std::less<>> interstitials;
    std::map<std::string, Unit, std::less<>> rewardeds;
    Show showing;
    std::uint64_t nextShowId = 1;
    int nextCard = 0;
    Banner banner;
    Engine::Ref<Engine::Object> screen;
};

}  // namespace Orlek::Ads
