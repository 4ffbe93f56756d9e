// The advert service. The retry counter is 1 after initialisation and after each successful
// load, so consecutive failures wait 4, 8, 16, 32, 64, then 64 s; the counter itself grows on.
// Error details from the network are neither read nor logged, and neither are the deployment
// values.
#include "services/ads/MediationAdManager.h"

#include <algorithm>
#include <utility>

#include "core/event/EventManager.h"
#include "engine/Runtime.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "services/ads/AdEvents.h"

namespace Orlek::Ads {

namespace {

using Core::Event::EventManager;

// Runs the game's adverts over the mediation service: Init registers the callbacks, the
// initialised callback requests the first adverts, and each closed or failed show requests the
// next one. Load failures come back through this delayed call, with a retry counter for each kind
// of full-screen advert. Results leave both as whole-game events and through the base class's
// handler lists. Init must run before any advert is shown, because it fetches the event objects
// that the show methods use.
Engine::Routine InvokeAfter(std::weak_ptr<bool> alive, float seconds,
                            std::function<void()> action) {
    co_await Engine::WaitForSeconds{seconds};
    // The action holds a bare pointer to the manager, so it may run only if the manager still
    // exists after the wait.
    if (alive.expired()) {
        co_return;
    }
    try {
        action();
    } catch (...) {  // NOLINT(bugprone-empty-catch): a delayed call's failure is kept quiet
    }
}

}  // namespace

MediationAdManager::MediationAdManager(std::shared_ptr<IAdMediationService> mediation,
                                       AdDeployment deployment)
    : service(std::move(mediation)),
      MEDIATION_SDK_KEY(std::move(deployment.mediationSdkKey)),
      INTERSTITIAL_AD_UNIT_ID(std::move(deployment.interstitialAdUnitId)),
      REWARDED_AD_UNIT_ID(std::move(deployment.rewardedAdUnitId)),
      BANNER_AD_UNIT_ID(std::move(deployment.bannerAdUnitId)) {}

MediationAdManager::~MediationAdManager() = default;

int MediationAdManager::RetryDelayMs(int attempt) {
    // The clamp keeps the shift in range however far the counter has grown; attempt 3 gives 8000
    // ms, and a negative one counts as 0 and gives 1000 ms.
    const int exponent = std::clamp(attempt, 0, kMaxRetryExponent);
    return (1 << exponent) * 1000;
}

void MediationAdManager::Invoke(std::function<void()> action, int delayMs) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a current runtime there is nothing to run the wait, so the action is dropped.
    if (runtime == nullptr) {
        return;
    }
    const float seconds = static_cast<float>(delayMs) / 1000.0f;
    (void)runtime->routines().Start(InvokeAfter(alive, seconds, std::move(action)), nullptr);
}

// ---- start-up ------------------------------------------------------------------------------

void MediationAdManager::Init(bool /*isProductionMode*/) {
    hasLoadedBanner = false;
    // Set before InitializeSdk, so that the callback is in place however soon initialisation ends.
    service->SetInitializedCallback([this](const SdkConfiguration&) { OnSdkInitialized(); });
    service->SetSdkKey(MEDIATION_SDK_KEY);
    service->InitializeSdk();

    intersRetryAttempt = 1;
    InterstitialCallbacks inters;
    inters.loaded = [this](const std::string&, const AdInfo&) { intersRetryAttempt = 1; };
    inters.loadFailed = [this](const std::string&, const AdErrorInfo&) {
        OnInterstitialLoadFailed();
    };
    inters.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
        // The next advert is requested before the handlers run, so a handler that looks for one
        // finds the load already under way.
        LoadInterstitialAd();
        adsHiddenEvent->Invoke();
    };
    inters.hidden = [this](const std::string&, const AdInfo&) {
        LoadInterstitialAd();
        adsHiddenEvent->Invoke();
        // Raised only when an interstitial closes; a failed display ends with the hidden event
        // alone.
        intersCompletedEvent->Invoke();
    };
    inters.displayed = [](const std::string&, const AdInfo&) {};
    service->SetInterstitialCallbacks(std::move(inters));

    rewardedRetryAttempt = 1;
    RewardedCallbacks rewarded;
    rewarded.loaded = [this](const std::string&, const AdInfo&) {
        rewardedRetryAttempt = 1;
        // Rewarded adverts also tell the service's direct users when one is ready, which the
        // interstitial callback does not do.
        OnRewardedAdReady(AdEventArgs::Empty());
    };
    rewarded.loadFailed = [this](const std::string&, const AdErrorInfo&) {
        OnRewardedLoadFailed();
    };
    rewarded.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
        LoadRewardedVideoAd();
        adsHiddenEvent->Invoke();
        OnRewardedAdShowFailed(AdEventArgs::Empty());
    };
    rewarded.displayed = [](const std::string&, const AdInfo&) {};
    rewarded.clicked = [](const std::string&, const AdInfo&) {};
    rewarded.hidden = [this](const std::string&, const AdInfo&) {
        LoadRewardedVideoAd();
        adsHiddenEvent->Invoke();
        OnRewardedAdDismissed(AdEventArgs::Empty());
    };
    rewarded.receivedReward = [this](const std::string&, const AdReward& reward, const AdInfo&) {
        OnRewardReceived(reward);
    };
    service->SetRewardedCallbacks(std::move(rewarded));

    InitializeBannerAds();

    // ShowInterstitialAds, ShowAdForKeys and the callbacks above use these pointers without a null
    // check.
    adsShownEvent = EventManager::GetEventObject<FullscreenAdsShownEvent>();
    adsHiddenEvent = EventManager::GetEventObject<FullscreenAdsHiddenEvent>();
    bannerLoadedEvent = EventManager::GetEventObject<BannerLoadedEvent>();
    intersCompletedEvent = EventManager::GetEventObject<IntersShowCompletedEvent>();
}

void MediationAdManager::OnSdkInitialized() {
    // The loads are requested first, because the event announces that they have been.
    PreloadAds();
    EventManager::GetEventObject<AdSdkInitializedEvent>()->Invoke();
}

// Asks for both kinds without checking readiness; the banner is absent here because it starts
// loading when it is created.
void MediationAdManager::PreloadAds() {
    service->LoadInterstitial(INTERSTITIAL_AD_UNIT_ID);
    service->LoadRewardedAd(REWARDED_AD_UNIT_ID);
}

bool MediationAdManager::IsInitialized() {
    return service->IsInitialized();
}

bool MediationAdManager::HasUserConsent() {
    return service->HasUserConsent();
}

// ---- interstitials -------------------------------------------------------------------------

bool MediationAdManager::IsInterstitialAdAvailable() {
    return service->IsInterstitialReady(INTERSTITIAL_AD_UNIT_ID);
}

void MediationAdManager::LoadInterstitialAd() {
    // Skips the request while an advert is ready, so a retry that comes late does no harm.
    if (!IsInterstitialAdAvailable()) {
        service->LoadInterstitial(INTERSTITIAL_AD_UNIT_ID);
    }
}

bool MediationAdManager::ShowInterstitialAds() {
    if (!IsInterstitialAdAvailable()) {
        // A miss still asks for an advert, so that a later call may succeed.
        LoadInterstitialAd();
        return false;
    }
    service->ShowInterstitial(INTERSTITIAL_AD_UNIT_ID);
    adsShownEvent->Invoke();
    return true;
}

void MediationAdManager::OnInterstitialLoadFailed() {
    // Counted up before the delay is worked out: the first failure raises 1 to 2 and waits 4 s.
    ++intersRetryAttempt;
    Invoke([this] { LoadInterstitialAd(); }, RetryDelayMs(intersRetryAttempt));
}

// ---- rewarded ------------------------------------------------------------------------------

bool MediationAdManager::IsRewardedVideoAvailable() {
    return service->IsRewardedAdReady(REWARDED_AD_UNIT_ID);
}

void MediationAdManager::LoadRewardedVideoAd() {
    if (!IsRewardedVideoAvailable()) {
        service->LoadRewardedAd(REWARDED_AD_UNIT_ID);
    }
}

bool MediationAdManager::ShowAdForKeys() {
    if (!IsRewardedVideoAvailable()) {
        // Unlike ShowInterstitialAds, a miss requests nothing; new loads come from PreloadAds,
        // from the end of a show and from the retry after a failed load.
        return false;
    }
    // Set before the show, because OnRewardReceived reads it to decide which handlers hear of the
    // reward.
    currentRewardedPlacement = std::string(REWARDED_FOR_KEYS);
    service->ShowRewardedAd(REWARDED_AD_UNIT_ID);
    adsShownEvent->Invoke();
    return true;
}

// Has its own counter, so failing interstitials do not lengthen the wait for rewarded adverts.
void MediationAdManager::OnRewardedLoadFailed() {
    ++rewardedRetryAttempt;
    Invoke([this] { LoadRewardedVideoAd(); }, RetryDelayMs(rewardedRetryAttempt));
}

void MediationAdManager::OnRewardReceived(const AdReward& reward) {
    const AdPlacement placement(currentRewardedPlacement, reward.label, reward.amount);
    // A reward for keys is reported twice, first to the keys list and then to the general one, so
    // a handler on both lists must not grant it twice.
    if (currentRewardedPlacement == REWARDED_FOR_KEYS) {
        OnRewardedAdsGetKeys(placement);
    }
    OnRewardedForCount(placement);
}

// ---- banner --------------------------------------------------------------------------------

void MediationAdManager::InitializeBannerAds() {
    service->CreateBanner(BANNER_AD_UNIT_ID, BannerPosition::BottomCenter);
    service->SetBannerBackgroundColor(BANNER_AD_UNIT_ID, BannerColor{0.5f, 0.5f, 0.5f, 1.0f});
    BannerCallbacks callbacks;
    callbacks.loaded = [this](const std::string&, const AdInfo&) {
        hasLoadedBanner = true;
        bannerLoadedEvent->Invoke();
    };
    callbacks.loadFailed = [this](const std::string&, const AdErrorInfo&) {
        // Only the flag changes here; unlike the full-screen adverts, a failed banner load
        // schedules no retry.
        hasLoadedBanner = false;
    };
    service->SetBannerCallbacks(std::move(callbacks));
}

void MediationAdManager::DisplayBannerAd() {
    service->ShowBanner(BANNER_AD_UNIT_ID);
}

void MediationAdManager::HideBannerAd() {
    service->HideBanner(BANNER_AD_UNIT_ID);
}

BannerLayout MediationAdManager::GetBannerLayout() {
    return service->GetBannerLayout(BANNER_AD_UNIT_ID);
}

}  // namespace Orlek::Ads
