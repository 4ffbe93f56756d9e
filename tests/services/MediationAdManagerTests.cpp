// The advert service over a scripted mediation service: set-up order, preload, the interstitial
// and rewarded flows with their events and handler lists, the retry back-off, the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/event/EventManager.h"
#include "core/event/EventReceiver.h"
#include "engine/Runtime.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManagerFactory.h"
#include "services/ads/MediationAdManager.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

using Ads::AdErrorInfo;
using Ads::AdInfo;
using Core::Event::EventManager;

// The key is 86 characters long, then come the interstitial, rewarded and banner units. The tests
// tell them apart by their endings a1, b2 and c3.
const Ads::AdDeployment kDeployment{std::string(86, 'k'), "00000000000000a1", "00000000000000b2",
                                    "00000000000000c3"};

/// A mediation service that records every call and lets the test raise its callbacks.
struct ScriptedMediation final : Ads::IAdMediationService {
    // Commands are logged in the order they arrive. The const queries leave no entry, so the exact
    // comparisons do not depend on how often the service is asked whether an advert is ready.
    std::vector<std::string> calls;
    std::function<void(const Ads::SdkConfiguration&)> initialized;
    Ads::InterstitialCallbacks inters;
    Ads::RewardedCallbacks rewarded;
    Ads::BannerCallbacks banner;
    // The test sets both flags by hand. Showing an advert does not clear them, so a test that
    // needs a used advert sets the flag back to false itself.
    bool interstitialReady = false;
    bool rewardedReady = false;

    void SetInitializedCallback(std::function<void(const Ads::SdkConfiguration&)> done) override {
        calls.emplace_back("initialized callback");
        initialized = std::move(done);
    }
    void SetSdkKey(const std::string& key) override {
        // Logs the length in place of the key, which gives "key 86" for kDeployment.
        calls.push_back("key " + std::to_string(key.size()));
    }
    void InitializeSdk() override { calls.emplace_back("initialise"); }
    // True as soon as a callback has been handed over, even if it has not been raised yet.
    bool IsInitialized() const override { return static_cast<bool>(initialized); }
    bool HasUserConsent() const override { return false; }
    void SetInterstitialCallbacks(Ads::InterstitialCallbacks c) override {
        calls.emplace_back("interstitial callbacks");
        inters = std::move(c);
    }
    void SetRewardedCallbacks(Ads::RewardedCallbacks c) override {
        calls.emplace_back("rewarded callbacks");
        rewarded = std::move(c);
    }
    void SetBannerCallbacks(Ads::BannerCallbacks c) override {
        calls.emplace_back("banner callbacks");
        banner = std::move(c);
    }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override { calls.push_back("show " + unit); }
    void LoadRewardedAd(const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& unit) override { calls.push_back("show " + unit); }
    void CreateBanner(const std::string& unit, Ads::BannerPosition) override {
        calls.push_back("create banner " + unit + " bottom centre");
    }
    void SetBannerBackgroundColor(const std::string& unit, Ads::BannerColor c) override {
        // Logs red and alpha. std::to_string writes six decimals, so a half and a one read
        // 0.500000 and 1.000000.
        calls.push_back("banner colour " + unit + " " + std::to_string(c.r) + " " +
                        std::to_string(c.a));
    }
    void ShowBanner(const std::string& unit) override { calls.push_back("show banner " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("hide banner " + unit); }
    Ads::BannerLayout GetBannerLayout(const std::string&) const override {
        return {0, 0, 1080, 120};
    }

    // Compares whole entries, so the caller passes the full text, such as "load " and the unit.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

/// What reached the bus and the handler lists, in order.
struct Heard : Core::Event::EventReceiver {
    // Bus events and handler lists share one log, so a test can check their order relative to each
    // other.
    std::vector<std::string> log;
    void Shown() { log.emplace_back("shown"); }
    void Hidden() { log.emplace_back("hidden"); }
    void Completed() { log.emplace_back("completed"); }
    void Banner() { log.emplace_back("banner"); }
    void Initialised() { log.emplace_back("sdk"); }
    void Keys(Ads::AAdManager*, const Ads::AdEventArgs* a) { log.push_back("keys " + Text(a)); }
    void Count(Ads::AAdManager*, const Ads::AdEventArgs* a) { log.push_back("count " + Text(a)); }
    void Ready(Ads::AAdManager*, const Ads::AdEventArgs*) { log.emplace_back("ready"); }
    void Failed(Ads::AAdManager*, const Ads::AdEventArgs*) { log.emplace_back("show failed"); }
    void Dismissed(Ads::AAdManager*, const Ads::AdEventArgs*) { log.emplace_back("dismissed"); }
    static std::string Text(const Ads::AdEventArgs* args) {
        // A null argument and arguments of another type both give a null pointer here, and so "?"
        // in the log.
        const auto* placement = dynamic_cast<const Ads::AdPlacement*>(args);
        return placement != nullptr ? placement->ToString() : "?";
    }
};

class MediationAdManagerTest : public FlowFixture {
protected:
    Engine::Runtime runtime;
    // Declared before ads, whose initialiser uses it. The test keeps its own pointer to raise
    // callbacks and read the calls.
    std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
    std::unique_ptr<Ads::MediationAdManager> ads =
        std::make_unique<Ads::MediationAdManager>(mediation, kDeployment);
    Heard heard;

    void SetUp() override {
        // Must come first, because it resets the event manager with which the next lines register.
        FlowFixture::SetUp();
        EventManager::GetEventObject<Ads::FullscreenAdsShownEvent>()->AddListener(&heard,
                                                                                  &Heard::Shown);
        EventManager::GetEventObject<Ads::FullscreenAdsHiddenEvent>()->AddListener(&heard,
                                                                                   &Heard::Hidden);
        EventManager::GetEventObject<Ads::IntersShowCompletedEvent>()->AddListener(
            &heard, &Heard::Completed);
        EventManager::GetEventObject<Ads::BannerLoadedEvent>()->AddListener(&heard, &Heard::Banner);
        EventManager::GetEventObject<Ads::AdSdkInitializedEvent>()->AddListener(
            &heard, &Heard::Initialised);
        ads->RewardedAdsGetKeys.AddListener(&heard, &Heard::Keys);
        ads->RewardedForCount.AddListener(&heard, &Heard::Count);
        ads->RewardedAdReady.AddListener(&heard, &Heard::Ready);
        ads->RewardedAdShowFailed.AddListener(&heard, &Heard::Failed);
        ads->RewardedAdDismissed.AddListener(&heard, &Heard::Dismissed);
        // Comes after the listeners, so nothing published from here on is missed. It leaves eight
        // set-up calls in the log, which is why tests clear it before they compare.
        ads->Init(true);
    }
    // A frame is 1/16 s, so 4 s is 64 frames. The frame length is a power of two and the tests
    // pass multiples of it, so the cast cuts nothing off and timers add up exactly.
    void Wait(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 16.0f), 0.0625f); }
};

TEST_F(MediationAdManagerTest, InitSetsTheServiceUpInOrderAndPreloadsOnceInitialised) {
    // The callback is in place before the SDK starts, and no load is among the calls: loading
    // waits for the initialised callback.
    EXPECT_EQ(mediation->calls,
              (std::vector<std::string>{
                  "initialized callback", "key 86", "initialise", "interstitial callbacks",
                  "rewarded callbacks", "create banner 00000000000000c3 bottom centre",
                  "banner colour 00000000000000c3 0.500000 1.000000", "banner callbacks"}));
    EXPECT_FALSE(ads->IsBannerAvailable());
    // Both counters stand at 1 before any load has failed.
    EXPECT_EQ(ads->IntersRetryAttempt(), 1);
    EXPECT_EQ(ads->RewardedRetryAttempt(), 1);
    mediation->calls.clear();
    mediation->initialized(Ads::SdkConfiguration{});
    // Both preloads go out directly, without asking whether one is ready.
    EXPECT_EQ(mediation->calls,
              (std::vector<std::string>{"load 00000000000000a1", "load 00000000000000b2"}));
    EXPECT_EQ(heard.log, std::vector<std::string>{"sdk"});
}

TEST_F(MediationAdManagerTest, InterstitialsShowOnlyWhenReadyAndReloadWhenTheyEnd) {
    mediation->calls.clear();
    // With nothing ready the show is refused, but it asks for a load so that a later show can
    // succeed. No event goes out.
    EXPECT_FALSE(ads->ShowInterstitialAds());
    EXPECT_EQ(mediation->calls, std::vector<std::string>{"load 00000000000000a1"});
    EXPECT_TRUE(heard.log.empty());

    mediation->interstitialReady = true;
    EXPECT_TRUE(ads->ShowInterstitialAds());
    EXPECT_EQ(heard.log, std::vector<std::string>{"shown"}) << "published before any callback";
    // Marks the advert as used before its hidden callback is raised, as the script does not do so
    // itself.
    mediation->interstitialReady = false;
    mediation->calls.clear();
    mediation->inters.hidden("00000000000000a1", AdInfo{});
    EXPECT_EQ(mediation->calls, std::vector<std::string>{"load 00000000000000a1"});
    EXPECT_EQ(heard.log, (std::vector<std::string>{"shown", "hidden", "completed"}));

    heard.log.clear();
    // A failed display still publishes hidden, to match the shown event already sent, but not
    // completed.
    mediation->inters.displayFailed("00000000000000a1", AdErrorInfo{}, AdInfo{});
    EXPECT_EQ(heard.log, std::vector<std::string>{"hidden"});
}

TEST_F(MediationAdManagerTest, RewardedAdvertsPayUnderTheirPlacementAndReportEveryOutcome) {
    // A reward before any show for keys only counts, without a placement name.
    mediation->rewarded.receivedReward("00000000000000b2", Ads::AdReward{"coins", 3}, AdInfo{});
    // The missing placement prints as empty text, which leaves two spaces after "count".
    EXPECT_EQ(heard.log, std::vector<std::string>{"count  : coins : 3"});
    heard.log.clear();

    mediation->calls.clear();
    // Unlike the interstitial, a refused rewarded show does not ask for a load.
    EXPECT_FALSE(ads->ShowAdForKeys());
    EXPECT_TRUE(mediation->calls.empty()) << "no load is requested";
    EXPECT_TRUE(heard.log.empty());

    mediation->rewarded.loaded("00000000000000b2", AdInfo{});
    mediation->rewardedReady = true;
    EXPECT_TRUE(ads->ShowAdForKeys());
    // One reward reaches two lists, the keys list first and then the count list, both under the
    // placement of the show.
    mediation->rewarded.receivedReward("00000000000000b2", Ads::AdReward{"keys", 1}, AdInfo{});
    mediation->rewardedReady = false;
    mediation->rewarded.hidden("00000000000000b2", AdInfo{});
    EXPECT_EQ(heard.log, (std::vector<std::string>{
                             "ready", "shown", "keys RewardedForKeys : keys : 1",
                             "count RewardedForKeys : keys : 1", "hidden", "dismissed"}));
    // The log was cleared before the refused show, which asked for nothing, so this one load comes
    // from the hidden callback.
    EXPECT_EQ(mediation->Count("load 00000000000000b2"), 1) << "reloaded after the advert";

    heard.log.clear();
    mediation->rewarded.displayFailed("00000000000000b2", AdErrorInfo{}, AdInfo{});
    EXPECT_EQ(heard.log, (std::vector<std::string>{"hidden", "show failed"}));
    // Once shown for keys, every later reward of the run pays keys.
    heard.log.clear();
    mediation->rewarded.receivedReward("00000000000000b2", Ads::AdReward{"keys", 1}, AdInfo{});
    // One entry from the keys list and one from the count list, although no new show was made. The
    // first reward of this test, before any show, gave a single entry.
    EXPECT_EQ(heard.log.size(), 2u);
}

TEST_F(MediationAdManagerTest, FailedLoadsRetryAfterFourToSixtyFourSecondsAndASuccessResets) {
    // Lets both advert kinds run through the same schedule. The unit field holds the whole logged
    // call, not just the unit.
    struct Kind {
        const char* unit;
        std::function<void()> fail;
        std::function<void()> succeed;
    };
    // The callbacks are raised with the short names a1 and b2, while the expected loads carry the
    // full units: a retry uses the configured unit, not the name in the callback.
    const Kind kinds[] = {
        {"load 00000000000000a1", [&] { mediation->inters.loadFailed("a1", AdErrorInfo{}); },
         [&] { mediation->inters.loaded("a1", AdInfo{}); }},
        {"load 00000000000000b2", [&] { mediation->rewarded.loadFailed("b2", AdErrorInfo{}); },
         [&] { mediation->rewarded.loaded("b2", AdInfo{}); }},
    };
    // The rewarded round also begins at 4 s although the interstitials have just failed again, so
    // the two kinds count their failures separately.
    for (const Kind& kind : kinds) {
        // Seven failures in a row, then one after a success.
        const float waits[] = {4, 8, 16, 32, 64, 64, 64};
        for (const float wait : waits) {
            mediation->calls.clear();
            kind.fail();
            // Stops one frame short of the retry. For 4 s that is 63 frames without a load, and
            // the 64th brings it. Each pass runs its wait out, so no retry is left over to be
            // counted in the next.
            Wait(wait - 0.0625f);
            EXPECT_EQ(mediation->Count(kind.unit), 0) << kind.unit << " too early for " << wait;
            Wait(0.0625f);
            EXPECT_EQ(mediation->Count(kind.unit), 1) << kind.unit << " after " << wait << " s";
        }
        kind.succeed();
        mediation->calls.clear();
        // After seven failures in a row another one would wait 64 s; the success in between brings
        // it back to 4 s.
        kind.fail();
        Wait(4.0f);
        EXPECT_EQ(mediation->Count(kind.unit), 1) << "a success resets the wait to 4 s";
    }
    // A high attempt number gives the same 64 s and does not overflow.
    EXPECT_EQ(Ads::MediationAdManager::RetryDelayMs(40), 64000) << "only the exponent is capped";
}

TEST_F(MediationAdManagerTest, ADelayedRetryLoadsOnlyIfNothingBecameReadyMeanwhile) {
    mediation->inters.loadFailed("a1", AdErrorInfo{});
    // Becomes ready after the retry was scheduled but before it is due, so readiness has to be
    // checked when the delay ends.
    mediation->interstitialReady = true;
    mediation->calls.clear();
    // The full first delay, so the count of zero means that the load was skipped and not that it
    // is still to come.
    Wait(4.0f);
    EXPECT_EQ(mediation->Count("load 00000000000000a1"), 0);
}

TEST_F(MediationAdManagerTest, TheBannerFlagFollowsItsLoadCallbacks) {
    mediation->banner.loaded("c3", AdInfo{});
    EXPECT_TRUE(ads->IsBannerAvailable());
    EXPECT_EQ(heard.log, std::vector<std::string>{"banner"});
    ads->DisplayBannerAd();
    ads->HideBannerAd();
    EXPECT_TRUE(ads->IsBannerAvailable()) << "showing and hiding keep the flag";
    mediation->banner.loadFailed("c3", AdErrorInfo{});
    EXPECT_FALSE(ads->IsBannerAvailable());
    // The failed load lowers the flag but publishes nothing, so the one entry is still that of the
    // successful load.
    EXPECT_EQ(heard.log.size(), 1u);
    EXPECT_EQ(ads->GetBannerLayout().height, 120.0f);
}

TEST_F(MediationAdManagerTest, TheFactoryBuildsOneServiceFromAConfiguredDeployment) {
    Ads::AdManagerFactory::Configure(mediation, kDeployment);
    Ads::AAdManager* first = Ads::AdManagerFactory::GetAdManager();
    EXPECT_NE(dynamic_cast<Ads::MediationAdManager*>(first), nullptr);
    // The service is built once and then handed out again, so callers share its state and handler
    // lists.
    EXPECT_EQ(Ads::AdManagerFactory::GetAdManager(), first);
    // Drops the service already built. Without this the factory would keep handing it out and the
    // new configuration would not be used.
    Ads::AdManagerFactory::Install(nullptr);
    Ads::AdManagerFactory::Configure(mediation, Ads::AdDeployment{});
    EXPECT_EQ(dynamic_cast<Ads::MediationAdManager*>(Ads::AdManagerFactory::GetAdManager()),
              nullptr)
        << "without a deployment the game runs without adverts";
    // The fixture's reset removes the installed service but does not touch the configuration, so
    // the test clears that itself for the tests that follow in this process.
    Ads::AdManagerFactory::Configure(nullptr, Ads::AdDeployment{});
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
