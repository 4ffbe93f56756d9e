// The service interfaces the flow starts: the advert service and its handler lists, and
// analytics records gated on readiness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/EventReceiver.h"
#include "engine/Runtime.h"
#include "engine/platform/Device.h"
#include "services/ads/AdManagerFactory.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

using Analytics::GameAnalytics;

// The fixture's reset means each test starts with no analytics backend, no advert service
// installed and the readiness flag down.
class FlowServicesTest : public FlowFixture {};

TEST_F(FlowServicesTest, AnalyticsDropsEveryRecordUntilTheServiceIsReady) {
    auto service = std::make_shared<FakeAnalytics>();
    GameAnalytics::InstallBackend(service);
    GameAnalytics::LogLevelUnlock(12);
    // The return value tells the caller whether the step was logged, so a step dropped here can be
    // told from one that went out.
    EXPECT_FALSE(GameAnalytics::LogTutorialStep(3));
    GameAnalytics::SetUPLevel(5);
    EXPECT_TRUE(service->events.empty());
    EXPECT_TRUE(service->properties.empty());

    GameAnalytics::InitializeAnalytics(false);  // the fake answers its check at once
    // An ASSERT, because the checks below mean nothing if the service is not ready.
    ASSERT_TRUE(Defines::AnalyticsAppIsReady.load());
    GameAnalytics::LogLevelUnlock(12);
    EXPECT_TRUE(GameAnalytics::LogTutorialStep(3));
    GameAnalytics::SetUPLevel(5);
    // One entry for each call made since readiness; the earlier calls are not replayed.
    EXPECT_EQ(service->events,
              (std::vector<std::string>{"unlocked_level_12", "tutorial tutorial_step=3"}));
    // Logging a tutorial step also sets a user property of the same name, so that one comes before
    // the level.
    EXPECT_EQ(service->properties, (std::vector<std::string>{"tutorial_step=3", "level=5"}));
}

TEST_F(FlowServicesTest, AFailedDependencyCheckLeavesAnalyticsSilentForTheRun) {
    auto service = std::make_shared<FakeAnalytics>();
    // Must be set before InitializeAnalytics, since the fake answers from inside that call.
    service->available = false;
    GameAnalytics::InstallBackend(service);
    GameAnalytics::InitializeAnalytics(true);
    // The log level is set even though the check then fails.
    EXPECT_EQ(service->errorLevels, std::vector<bool>{true});
    EXPECT_FALSE(Defines::AnalyticsAppIsReady.load());
    EXPECT_FALSE(GameAnalytics::LogTutorialStep(1));
    GameAnalytics::LogLevelUnlock(2);
    EXPECT_TRUE(service->events.empty());
}

TEST_F(FlowServicesTest, WithoutAnyServiceAnalyticsNeverBecomesReady) {
    // The fixture has removed the backend, so there is nobody to answer the check and the flag
    // stays down.
    GameAnalytics::InitializeAnalytics(true);
    EXPECT_FALSE(Defines::AnalyticsAppIsReady.load());
    EXPECT_FALSE(GameAnalytics::LogTutorialStep(1));
}

/// A subscriber to advert notices, recording what reached it.
struct AdListener : Core::Event::EventReceiver {
    std::vector<std::string> heard;
    void OnReady(Ads::AAdManager*, const Ads::AdEventArgs*) { heard.emplace_back("ready"); }
    void OnKeys(Ads::AAdManager*, const Ads::AdEventArgs* args) {
        const auto* placement = dynamic_cast<const Ads::AdPlacement*>(args);
        heard.push_back(placement != nullptr ? placement->ToString() : "?");
    }
};

/// Raises notices as the mediation service would.
struct RaisingAdManager final : public FakeAdManager {
    // Raises both notices before it returns, one with a placement name and one without, so the
    // test can read the result straight after the call.
    bool ShowAdForKeys() override {
        OnRewardedAdsGetKeys(Ads::AdPlacement(std::string(REWARDED_FOR_KEYS), "key", 2));
        OnRewardedAdsGetKeys(Ads::AdPlacement(std::nullopt, "key", 1));
        return true;
    }
    void Ready() { OnRewardedAdReady(Ads::AdEventArgs::Empty()); }
};

TEST_F(FlowServicesTest, AdvertHandlerListsCallEachRegistrationInOrder) {
    RaisingAdManager ads;
    AdListener first;
    AdListener second;
    ads.RewardedAdReady.AddListener(&first, &AdListener::OnReady);
    ads.RewardedAdReady.AddListener(&second, &AdListener::OnReady);
    // The same receiver and method a second time. The list keeps both registrations, so one notice
    // reaches this listener twice.
    ads.RewardedAdReady.AddListener(&first, &AdListener::OnReady);
    // Receiver and method must both match. The second listener is registered with OnReady, so this
    // removes nothing and it still hears the notice.
    ads.RewardedAdReady.RemoveListener(&second, &AdListener::OnKeys);  // not registered
    ads.Ready();
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(second.heard.size(), 1u);
    ads.RewardedAdReady.RemoveListener(&first, &AdListener::OnReady);  // one of the two
    ads.Ready();
    // 2 from the first notice and 1 from the second: a removal takes out one registration, not
    // every equal one.
    EXPECT_EQ(first.heard.size(), 3u);

    ads.RewardedAdsGetKeys.AddListener(&first, &AdListener::OnKeys);
    // Clears the ready entries, so that what follows holds just the two key notices.
    first.heard.clear();
    EXPECT_TRUE(ads.ShowAdForKeys());
    // A notice without a placement name prints an empty first part and keeps the separators.
    EXPECT_EQ(first.heard, (std::vector<std::string>{"RewardedForKeys : key : 2", " : key : 1"}));
}

TEST_F(FlowServicesTest, TheFactoryHandsOutOneServiceThatNeverFillsByDefault) {
    // Nothing is installed, so the factory supplies its default service. Init marks it
    // initialised, yet it reports no advert and refuses each show.
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    EXPECT_EQ(Ads::AdManagerFactory::GetAdManager(), ads);
    EXPECT_FALSE(ads->IsInitialized());
    ads->Init(true);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_FALSE(ads->IsInterstitialAdAvailable());
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_FALSE(ads->IsBannerAvailable());
    EXPECT_FALSE(ads->ShowInterstitialAds());
    EXPECT_FALSE(ads->ShowAdForKeys());
    // Replaces the default service, so the earlier ads pointer is not used after this line.
    FakeAdManager& fake = InstallAds();
    EXPECT_EQ(Ads::AdManagerFactory::GetAdManager(), &fake);
}

TEST_F(FlowServicesTest, ARewardedAdvertIsAvailableOnlyWithANetworkAndOneReady) {
    Engine::Runtime runtime;
    FakeAdManager& ads = InstallAds();
    // Leaving out either condition in turn shows that each is needed by itself.
    const struct {
        bool network;
        bool ready;
        bool available;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        runtime.device().SetNetworkReachable(c.network);
        ads.rewardedReady = c.ready;
        EXPECT_EQ(Utils::RewardedAdsAvailable(), c.available) << c.network << c.ready;
    }
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
