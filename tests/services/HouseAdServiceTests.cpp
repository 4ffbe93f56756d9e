// The house mediation service: fill modes, latency on the game clock, the countdown and close
// rules of both full-screen kinds, shows without a screen, the seeded realistic mix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/ads/house/HouseAdScreen.h"
#include "services/ads/house/HouseAdService.h"

namespace Orlek::Ads {
namespace {

// Drives the house advert service through load, show and close, on a runtime whose clock moves
// only when a test steps frames. Most tests route the service's callbacks into one list of short
// strings and compare it with the expected sequence, so a missing, extra or misplaced callback
// fails the test. Loads and shows are answered in later frames, so each test has to wait between a
// request and its check. The step is 1/16 s, exact in binary, so 16 frames make exactly one
// second.
constexpr float kDt = 0.0625f;

class HouseAdServiceTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    std::vector<std::string> heard;
    Engine::GameObject* screen = nullptr;

    void SetUp() override { screen = runtime.scenes().activeScene().CreateGameObject("Screen"); }

    // Call this before the first load, or the early outcomes go unheard. Both kinds write to the
    // same list, told apart by their "i" and "r" prefixes. The lambdas hold the fixture, which
    // outlives the service because each test keeps the service as a local.
    void Listen(HouseAdService& service) {
        InterstitialCallbacks inters;
        inters.loaded = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("i loaded");
        };
        inters.loadFailed = [this](const std::string&, const AdErrorInfo&) {
            heard.emplace_back("i failed");
        };
        inters.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
            heard.emplace_back("i display failed");
        };
        inters.displayed = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("i displayed");
        };
        inters.hidden = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("i hidden");
        };
        service.SetInterstitialCallbacks(inters);
        RewardedCallbacks rewarded;
        rewarded.loaded = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("r loaded");
        };
        rewarded.loadFailed = [this](const std::string&, const AdErrorInfo&) {
            heard.emplace_back("r failed");
        };
        rewarded.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
            heard.emplace_back("r display failed");
        };
        rewarded.displayed = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("r displayed");
        };
        rewarded.hidden = [this](const std::string&, const AdInfo&) {
            heard.emplace_back("r hidden");
        };
        rewarded.receivedReward = [this](const std::string&, const AdReward& r, const AdInfo&) {
            // The label is recorded too, so the expected "reward keys" checks what is paid as well
            // as when.
            heard.push_back("reward " + r.label);
        };
        service.SetRewardedCallbacks(rewarded);
        service.AttachScreen(screen);
    }
    // Rounds to the nearest whole number of frames: 2.5 s gives 40 steps. A time of less than half
    // a frame gives none.
    void Wait(float seconds) { runtime.StepFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

TEST_F(HouseAdServiceTest, EachFillModeAnswersLoadsAndShowsItsOwnWay) {
    const struct {
        AdFillMode mode;
        std::vector<std::string> expected;
    } cases[] = {
        {AdFillMode::Fill, {"r loaded", "r displayed"}},
        {AdFillMode::NoFill, {"r failed", "r display failed"}},
        {AdFillMode::FailShow, {"r loaded", "r display failed"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        HouseAdService service(c.mode);
        Listen(service);
        service.LoadRewardedAd("unit");
        service.LoadRewardedAd("unit");  // a second request for the same unit is ignored
        Wait(HouseAdService::kFillLatency - kDt);
        EXPECT_TRUE(heard.empty()) << "outcomes come after the latency";
        Wait(kDt);
        service.ShowRewardedAd("unit");
        // The one entry is the load's outcome. The show's own outcome arrives with the next frame.
        EXPECT_EQ(heard.size(), 1u) << "nothing inside the call";
        Wait(kDt);
        EXPECT_EQ(heard, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(HouseAdServiceTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    HouseAdService service(AdFillMode::Fill);
    Listen(service);
    // Both rounds use one service, so the second also proves that a unit can be loaded again after
    // its advert was shown and closed.
    for (const bool watch : {true, false}) {
        heard.clear();
        service.LoadRewardedAd("unit");
        Wait(1.0f);
        service.ShowRewardedAd("unit");
        Wait(kDt);
        EXPECT_EQ(service.Showing(), HouseAdKind::Rewarded);
        EXPECT_FALSE(service.IsRewardedAdReady("unit")) << "a shown advert is used up";
        service.Close();
        EXPECT_EQ(service.Showing(), HouseAdKind::Rewarded) << "not closable at first";
        // The first round waits out the whole advert and earns the reward; the second stops as
        // soon as closing is allowed, when nothing has been earned yet.
        Wait(watch ? HouseAdService::kRewardedLength : HouseAdService::kRewardedClosableAfter);
        EXPECT_TRUE(service.CanClose());
        EXPECT_EQ(service.RewardEarned(), watch);
        service.Close();
        EXPECT_EQ(service.Showing(), HouseAdKind::None);
        // Waiting another full length after the close shows that an advert closed early doesn't
        // pay later.
        Wait(HouseAdService::kRewardedLength);
        const std::vector<std::string> watched{"r loaded", "r displayed", "reward keys",
                                               "r hidden"};
        const std::vector<std::string> closedEarly{"r loaded", "r displayed", "r hidden"};
        EXPECT_EQ(heard, watch ? watched : closedEarly);
    }
}

TEST_F(HouseAdServiceTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    HouseAdService service(AdFillMode::Fill);
    Listen(service);
    service.LoadInterstitial("unit");
    Wait(1.0f);
    service.ShowInterstitial("unit");
    Wait(1.0f);
    EXPECT_EQ(HouseAdCountdownText(false, service.SecondsLeft(), false), "Close in 2 s");
    // A close during the countdown is ignored rather than remembered: the advert is still up
    // afterwards and needs a second call once the text is empty.
    service.Close();
    EXPECT_EQ(service.Showing(), HouseAdKind::Interstitial);
    Wait(2.0f);
    EXPECT_EQ(HouseAdCountdownText(false, service.SecondsLeft(), false), "");
    service.Close();
    // No frame is stepped after the close, so "i hidden" has to be reported inside that call,
    // unlike the outcome of a show.
    EXPECT_EQ(heard, (std::vector<std::string>{"i loaded", "i displayed", "i hidden"}));
}

TEST_F(HouseAdServiceTest, WithoutAScreenToDrawOnAShowFails) {
    HouseAdService service(AdFillMode::Fill);
    Listen(service);
    service.LoadInterstitial("unit");
    Wait(1.0f);
    // This is the object Listen attached to the service. The load has already filled, so the
    // missing screen is the only reason left for the show to fail.
    Engine::Destroy(screen);
    Wait(kDt);
    service.ShowInterstitial("unit");
    Wait(kDt);
    EXPECT_EQ(heard, (std::vector<std::string>{"i loaded", "i display failed"}));
    EXPECT_TRUE(service.IsInterstitialReady("unit")) << "the advert stays for a later show";
}

TEST_F(HouseAdServiceTest, TheRealisticMixRepeatsWithItsSeedAndMostLoadsFill) {
    auto outcomes = [this](std::uint32_t seed) {
        HouseAdService service(AdFillMode::Realistic, seed);
        // The clock runs on from one call to the next, so times are taken relative to this start.
        // Otherwise two runs with the same seed would never compare equal.
        const double start = Engine::Time::timeAsDouble();
        std::vector<std::string> seen;
        RewardedCallbacks rewarded;
        rewarded.loaded = [&](const std::string&, const AdInfo&) {
            seen.push_back(std::to_string(Engine::Time::timeAsDouble() - start) + " fill");
        };
        rewarded.loadFailed = [&](const std::string&, const AdErrorInfo&) {
            seen.push_back(std::to_string(Engine::Time::timeAsDouble() - start) + " fail");
        };
        service.SetRewardedCallbacks(rewarded);
        for (int i = 0; i < 40; ++i) {
            // Each load needs its own unit name, because a repeated request for a pending unit is
            // ignored and would leave fewer than 40 answers.
            service.LoadRewardedAd("u" + std::to_string(i));
        }
        Wait(2.5f);
        return seen;
    };
    const std::vector<std::string> first = outcomes(7);
    ASSERT_EQ(first.size(), 40u) << "every load is answered within 2 s";
    const auto fills = std::count_if(first.begin(), first.end(),
                                     [](const std::string& s) { return s.ends_with("fill"); });
    // At least 24 of 40 is 60 percent filled, and fewer than 40 means that at least one load
    // failed.
    EXPECT_GE(fills, 24);
    EXPECT_LT(fills, 40);
    EXPECT_EQ(outcomes(7), first) << "the same seed, the same outcomes at the same times";
    EXPECT_NE(outcomes(8), first);
}

TEST_F(HouseAdServiceTest, TheBannerLoadsByItselfAndShowsWhereItsLayoutSays) {
    HouseAdService service(AdFillMode::Fill);
    int loaded = 0;
    BannerCallbacks banner;
    banner.loaded = [&](const std::string&, const AdInfo&) { ++loaded; };
    service.SetBannerCallbacks(banner);
    service.CreateBanner("b", BannerPosition::BottomCenter);
    // The request made before loading is kept: the banner appears once loaded, without a second
    // call.
    service.ShowBanner("b");
    EXPECT_FALSE(service.IsBannerShown()) << "not before it has loaded";
    Wait(1.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(service.IsBannerShown());
    const BannerLayout layout = service.GetBannerLayout("b");
    EXPECT_EQ(layout.y, 0.0f);
    EXPECT_EQ(layout.width, 1080.0f);
    EXPECT_EQ(layout.height, HouseAdService::kBannerHeight);
    service.HideBanner("b");
    EXPECT_FALSE(service.IsBannerShown());
}

}  // namespace
}  // namespace Orlek::Ads
