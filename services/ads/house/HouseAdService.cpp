// House adverts. Every outcome reaches the game a frame or more after the call that caused it,
// as with a real network, so callers never see a callback inside their own call.
#include "services/ads/house/HouseAdService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace Orlek::Ads {

namespace {

// Simulates an advert network on the engine's clock: a request marks its state at once and hands
// the outcome to After, whose routine later updates the state and calls the registered callback. A
// full-screen unit goes from loading to ready and is used up by an accepted show. One Show record
// describes the advert on screen: StartShow fills it, the screen reads it, and Close empties it
// and reports hidden inside its own call. The banner has a separate record and retries failed
// loads itself.
constexpr int kHouseCards = 4;
constexpr float kRealisticFillRate = 0.8f;
constexpr float kRealisticFastest = 0.4f;
constexpr float kRealisticSlowest = 2.0f;

// Error codes the house network reports (opaque to the game).
constexpr int kNoFill = 204;
constexpr int kShowFailed = -23;

HouseAdService*& ActiveSlot() {
    static HouseAdService* active = nullptr;
    return active;
}

// Parameters are taken by value so that the coroutine owns them across the wait. The actions
// capture a raw service pointer, so they run only while the token exists; a weak pointer does not
// prolong its life.
Engine::Routine RunAfter(std::weak_ptr<bool> alive, float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds{seconds};
    if (!alive.expired()) {
        action();
    }
}

// An empty std::function throws when called, so callbacks that were not registered are skipped.
template <class F, class... A>
void Call(const F& callback, A&&... args) {
    if (callback) {
        callback(std::forward<A>(args)...);
    }
}

const AdInfo& HouseInfo() {
    static const AdInfo info{"house"};
    return info;
}

}  // namespace

// Matches whole lower-case names; other text, "Fill" included, gives nullopt and leaves the choice
// to the caller.
std::optional<AdFillMode> AdFillModeFromName(const std::string& name) {
    if (name == "fill") {
        return AdFillMode::Fill;
    }
    if (name == "nofill") {
        return AdFillMode::NoFill;
    }
    if (name == "fail-show") {
        return AdFillMode::FailShow;
    }
    if (name == "realistic") {
        return AdFillMode::Realistic;
    }
    return std::nullopt;
}

// The newest service takes over the active slot. Only the seed's presence is tested, so 0 is a
// valid seed.
HouseAdService::HouseAdService(AdFillMode fillMode, std::optional<std::uint32_t> seed)
    : mode(fillMode), random(seed ? *seed : std::random_device{}()) {
    ActiveSlot() = this;
}

// Clears the slot only if it still points here, so destroying an older service does not unhook a
// newer one. The alive token goes with the object, which cancels pending actions.
HouseAdService::~HouseAdService() {
    if (ActiveSlot() == this) {
        ActiveSlot() = nullptr;
    }
}

HouseAdService* HouseAdService::Active() {
    return ActiveSlot();
}

double HouseAdService::Now() const {
    return Engine::Time::timeAsDouble();
}

void HouseAdService::After(float seconds, std::function<void()> action) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) {
        return;  // no frame loop, no callbacks
    }
    runtime->routines().Start(RunAfter(alive, seconds, std::move(action)), nullptr);
}

std::pair<bool, float> HouseAdService::NextLoad() {
    switch (mode) {
        case AdFillMode::Fill:
        case AdFillMode::FailShow:
            return {true, kFillLatency};
        case AdFillMode::NoFill:
            return {false, kFillLatency};
        case AdFillMode::Realistic:
            break;
    }
    // Only Realistic gets here. The first draw decides the fill, the second scales the latency:
    // 0.5 gives 0.4 + 1.6 * 0.5 = 1.2 s. Failed loads take both draws too; changing their order
    // alters what a given seed produces.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const bool fills = unit(random) < kRealisticFillRate;
    const float latency =
        kRealisticFastest + (kRealisticSlowest - kRealisticFastest) * unit(random);
    return {fills, latency};
}

// ---- set-up --------------------------------------------------------------------------------

void HouseAdService::SetInitializedCallback(std::function<void(const SdkConfiguration&)> done) {
    initializedCallback = std::move(done);
}

void HouseAdService::SetSdkKey(const std::string& key) {
    sdkKey = key;
}

void HouseAdService::InitializeSdk() {
    if (initializing || initialized) {
        return;
    }
    initializing = true;
    After(kInitLatency, [this] {
        // The flags change before the callback, so a handler that asks IsInitialized gets true.
        initializing = false;
        initialized = true;
        Call(initializedCallback, SdkConfiguration{});
    });
}

void HouseAdService::SetInterstitialCallbacks(InterstitialCallbacks callbacks) {
    interstitialCallbacks = std::move(callbacks);
}

void HouseAdService::SetRewardedCallbacks(RewardedCallbacks callbacks) {
    rewardedCallbacks = std::move(callbacks);
}

void HouseAdService::SetBannerCallbacks(BannerCallbacks callbacks) {
    bannerCallbacks = std::move(callbacks);
}

// ---- full-screen adverts -------------------------------------------------------------------

void HouseAdService::Load(std::map<std::string, Unit, std::less<>>& units,
                          const std::string& unitId, bool rewarded) {
    Unit& unit = units[unitId];
    if (unit.loading || unit.ready) {
        return;  // a network ignores a second request for the same unit
    }
    unit.loading = true;
    const auto [fills, latency] = NextLoad();
    After(latency, [this, &units, unitId, rewarded, fills = fills] {
        // The captured map is a member, valid because the action is dropped once the service dies.
        // State is updated before the callback, so a loadFailed handler may request the same unit
        // again at once.
        Unit& done = units[unitId];
        done.loading = false;
        done.ready = fills;
        if (rewarded) {
            fills ? Call(rewardedCallbacks.loaded, unitId, HouseInfo())
                  : Call(rewardedCallbacks.loadFailed, unitId, AdErrorInfo{kNoFill});
        } else {
            fills ? Call(interstitialCallbacks.loaded, unitId, HouseInfo())
                  : Call(interstitialCallbacks.loadFailed, unitId, AdErrorInfo{kNoFill});
        }
    });
}

void HouseAdService::LoadInterstitial(const std::string& unitId) {
    Load(interstitials, unitId, false);
}

void HouseAdService::LoadRewardedAd(const std::string& unitId) {
    Load(rewardeds, unitId, true);
}

bool HouseAdService::IsInterstitialReady(const std::string& unitId) const {
    const auto it = interstitials.find(unitId);
    return it != interstitials.end() && it->second.ready;
}

bool HouseAdService::IsRewardedAdReady(const std::string& unitId) const {
    const auto it = rewardeds.find(unitId);
    return it != rewardeds.end() && it->second.ready;
}

void HouseAdService::AttachScreen(Engine::Object* advertScreen) {
    screen = advertScreen;
}

bool HouseAdService::CanPresent() const {
    return screen && showing.kind == HouseAdKind::None && mode != AdFillMode::FailShow;
}

void HouseAdService::ShowInterstitial(const std::string& unitId) {
    if (!IsInterstitialReady(unitId) || !CanPresent()) {
        After(0.0f, [this, unitId] {
            Call(interstitialCallbacks.displayFailed, unitId, AdErrorInfo{kShowFailed},
                 HouseInfo());
        });
        return;
    }
    interstitials[unitId].ready = false;
    StartShow(HouseAdKind::Interstitial, unitId);
    After(0.0f, [this, unitId] { Call(interstitialCallbacks.displayed, unitId, HouseInfo()); });
}

void HouseAdService::ShowRewardedAd(const std::string& unitId) {
    if (!IsRewardedAdReady(unitId) || !CanPresent()) {
        After(0.0f, [this, unitId] {
            Call(rewardedCallbacks.displayFailed, unitId, AdErrorInfo{kShowFailed}, HouseInfo());
        });
        return;
    }
    rewardeds[unitId].ready = false;
    StartShow(HouseAdKind::Rewarded, unitId);
    After(0.0f, [this, unitId] { Call(rewardedCallbacks.displayed, unitId, HouseInfo()); });
    // The timer can outlive its show, so it remembers the id. If show 5 closes at 3 s and show 6
    // starts at 4 s, the timer of 5 fires at 8 s, sees 6 and pays nothing. An empty record has id
    // 0, which is never issued.
    const std::uint64_t id = showing.id;
    After(kRewardedLength, [this, id, unitId] {
        if (showing.id != id || showing.kind != HouseAdKind::Rewarded) {
            return;  // closed early: no reward
        }
        showing.rewardEarned = true;
        Call(rewardedCallbacks.receivedReward, unitId, AdReward{kRewardLabel, 1}, HouseInfo());
    });
}

// Starts from a blank record, which drops the last show's rewardEarned. An interstitial counts
// down to its closable time; a rewarded advert counts to 8 s although it may close from 2 s. Cards
// go round 0, 1, 2, 3, 0.
void HouseAdService::StartShow(HouseAdKind kind, const std::string& unitId) {
    showing = Show{};
    showing.kind = kind;
    showing.unitId = unitId;
    showing.startedAt = Now();
    showing.closableAfter =
        kind == HouseAdKind::Rewarded ? kRewardedClosableAfter : kInterstitialClosableAfter;
    showing.length = kind == HouseAdKind::Rewarded ? kRewardedLength : kInterstitialClosableAfter;
    showing.card = nextCard;
    showing.id = nextShowId++;
    nextCard = (nextCard + 1) % kHouseCards;
}

// The kind test matters: an empty record has a start and limit of 0, so the time test alone would
// pass.
bool HouseAdService::CanClose() const {
    return showing.kind != HouseAdKind::None &&
           Now() - showing.startedAt >= static_cast<double>(showing.closableAfter);
}

float HouseAdService::SecondsLeft() const {
    if (showing.kind == HouseAdKind::None) {
        return 0.0f;
    }
    const double left = static_cast<double>(showing.length) - (Now() - showing.startedAt);
    return static_cast<float>(std::max(0.0, left));
}

void HouseAdService::Close() {
    if (!CanClose()) {
        return;
    }
    // Copied out because the record is cleared before the callback, which lets a hidden handler
    // start the next show at once.
    const HouseAdKind kind = showing.kind;
    const std::string unitId = showing.unitId;
    showing = Show{};
    if (kind == HouseAdKind::Rewarded) {
        Call(rewardedCallbacks.hidden, unitId, HouseInfo());
    } else {
        Call(interstitialCallbacks.hidden, unitId, HouseInfo());
    }
}

// ---- banner --------------------------------------------------------------------------------

void HouseAdService::CreateBanner(const std::string& unitId, BannerPosition /*position*/) {
    // One banner, always at the bottom centre.
    banner.unitId = unitId;
    LoadBanner();
}

void HouseAdService::LoadBanner() {
    if (banner.loading || banner.loaded) {
        return;
    }
    banner.loading = true;
    const auto [fills, latency] = NextLoad();
    After(latency, [this, fills = fills] {
        banner.loading = false;
        banner.loaded = fills;
        if (fills) {
            Call(bannerCallbacks.loaded, banner.unitId, HouseInfo());
            return;
        }
        Call(bannerCallbacks.loadFailed, banner.unitId, AdErrorInfo{kNoFill});
        // The loading flag is already false, so the retry passes the guard in LoadBanner unless
        // another call has begun or finished a load meanwhile. With NoFill, failures come at 0.5
        // s, 31 s and so on.
        After(kBannerRetry, [this] { LoadBanner(); });
    });
}

void HouseAdService::SetBannerBackgroundColor(const std::string& unitId, BannerColor color) {
    if (unitId == banner.unitId) {
        banner.background = color;
    }
}

// Takes effect only for the id given to CreateBanner. The flag may be set before the load ends;
// the strip then appears once it fills.
void HouseAdService::ShowBanner(const std::string& unitId) {
    if (unitId == banner.unitId) {
        banner.visible = true;
    }
}

void HouseAdService::HideBanner(const std::string& unitId) {
    if (unitId == banner.unitId) {
        banner.visible = false;
    }
}

// Needs a created banner, not a loaded or visible one; otherwise the layout is a default one. The
// strip spans the bottom of the safe area: one at (0, 34) and 390 wide gives 0, 34, 390, 120.
BannerLayout HouseAdService::GetBannerLayout(const std::string& unitId) const {
    if (unitId != banner.unitId || banner.unitId.empty()) {
        return {};
    }
    const Engine::Rect safe = Engine::Screen::safeArea();
    return {safe.x, safe.y, safe.width, kBannerHeight};
}

}  // namespace Orlek::Ads
