// The local analytics and review services: records appended off the frame once ready, the
// one-way device user id, the review card's period, and the review routine's failure path.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/analytics/DeviceUserId.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/local/LocalAnalyticsService.h"
#include "services/review/ReviewClient.h"
#include "services/review/local/LocalReviewStore.h"
#include "tests/support/FlowFixture.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

using Analytics::GameAnalytics;

// Each line is parsed as a document of its own, and ordered_json keeps the keys in file order,
// which the exact text comparison below relies on. A file that does not exist reads as no records,
// since the first getline fails at once. A malformed line makes parse throw and so fails the test.
std::vector<nlohmann::ordered_json> Records(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        records.push_back(nlohmann::ordered_json::parse(line));
    }
    return records;
}

// Adds nothing to FlowFixture, whose reset removes the installed backend and clears the readiness
// flag around each test.
class LocalAnalyticsTest : public FlowFixture {};

TEST_F(LocalAnalyticsTest, RecordsAreDroppedBeforeReadinessAndAppendedAsJsonLinesAfter) {
    Engine::Runtime runtime;
    // Set before analytics starts; it comes back unchanged as the userId of the first record.
    runtime.device().SetUniqueIdentifier("device-for-app");
    Testing::TempDir dir;
    auto service = std::make_shared<Analytics::LocalAnalyticsService>(dir.Path());
    GameAnalytics::InstallBackend(service);
    GameAnalytics::LogLevelUnlock(2);
    // Records are written off the frame, so the file may be read once Flush has returned and not
    // before.
    service->Flush();
    EXPECT_TRUE(Records(service->FilePath()).empty()) << "nothing before the service is ready";

    // Atomic because the callback sets it from the worker thread. The callback holds references to
    // both locals, so the test must not leave this scope while the check is running.
    std::atomic<bool> done{false};
    std::thread::id checkThread;
    service->CheckDependencies([&](bool available) {
        checkThread = std::this_thread::get_id();
        EXPECT_TRUE(available);
        done = true;
    });
    // Also makes the plain checkThread readable here: the worker has finished with it once this
    // wait returns.
    service->WaitForDependencyCheck();
    EXPECT_TRUE(done.load());
    EXPECT_NE(checkThread, std::this_thread::get_id()) << "the check runs on a worker thread";

    GameAnalytics::InitializeAnalytics(false);
    // InitializeAnalytics runs a dependency check of its own, so a second wait is needed before
    // the readiness flag can be tested.
    service->WaitForDependencyCheck();
    ASSERT_TRUE(Defines::AnalyticsAppIsReady.load());
    EXPECT_FALSE(service->ErrorsOnly());
    // 3 frames of 0.5 s give the 1.5 in the record's time. Both numbers are exact in binary, so
    // the text has no rounding tail.
    runtime.StepFrames(3, 0.5f);
    // Writes no record itself. It sets the property that the next record carries, as the string
    // "5".
    GameAnalytics::SetUPLevel(5);
    GameAnalytics::LogLevelUnlock(2);
    EXPECT_TRUE(GameAnalytics::LogTutorialStep(3));
    service->Flush();
    const std::vector<nlohmann::ordered_json> records = Records(service->FilePath());
    // The unlock and the tutorial step. The unlock logged before readiness was dropped, not held
    // back and replayed, or there would be three.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dump(),
              R"({"event":"unlocked_level_2","params":{},"userProperties":{"level":"5"},)"
              R"("userId":"device-for-app","time":1.5})");
    EXPECT_EQ(records[1]["event"], "tutorial");
    EXPECT_EQ(records[1]["params"]["tutorial_step"], 3);
}

TEST_F(LocalAnalyticsTest, AFolderThatCannotBeWrittenLeavesAnalyticsSilent) {
    // The empty path is the folder that cannot be written; the dependency check then ends without
    // raising the readiness flag.
    auto service = std::make_shared<Analytics::LocalAnalyticsService>(std::filesystem::path());
    GameAnalytics::InstallBackend(service);
    GameAnalytics::InitializeAnalytics(true);
    service->WaitForDependencyCheck();
    EXPECT_TRUE(service->ErrorsOnly()) << "production logs errors only";
    EXPECT_FALSE(Defines::AnalyticsAppIsReady.load());
    EXPECT_FALSE(GameAnalytics::LogTutorialStep(1));
}

TEST(DeviceUserIdTest, IsOneWayStableAndPerApplication) {
    // 32 hex digits, the same form as the id, so the last check below can look for a piece of the
    // input in the output.
    const std::string machine = "0123456789abcdef0123456789abcdef";
    const std::string id = Analytics::DeviceUserId(machine, "com.orlek.tessaly");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id, Analytics::DeviceUserId(machine, "com.orlek.tessaly"));
    EXPECT_NE(id, Analytics::DeviceUserId(machine, "com.orlek.other"));
    EXPECT_NE(id, Analytics::DeviceUserId("fedcba9876543210fedcba9876543210", "com.orlek.tessaly"));
    // The first eight digits, 01234567, must not appear anywhere in the id.
    EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
}

TEST(NetworkReachabilityTest, ARouteThatIsUpThroughAnInterfaceOtherThanLoopbackCounts) {
    // Flags is the fourth column. The header goes before every case, so the empty case also shows
    // that the heading line is not taken for a route.
    const std::string header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // The lowest bit of Flags marks a route as up: 0003 and 0001 have it, 0000 does not. The lo
    // row is up but is loopback, and the garbage row has no flags to read.
    const struct {
        const char* rows;
        bool reachable;
    } cases[] = {
        {"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", true},
        {"lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", false},
        {"wlan0\t0002A8C0\t00000000\t0000\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},  // not up
        {"", false},
        {"eth0 garbage\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::RouteTableHasNetwork(header + c.rows), c.reachable) << c.rows;
    }
}

class ReviewTest : public FlowFixture {
protected:
    Engine::Runtime runtime;
    // Belongs to the fixture and not to a store, so that two stores in one test can share it as
    // two runs of the game would.
    std::unique_ptr<Engine::PreferenceStore> prefs = Engine::PreferenceStore::OpenInMemory();
    Engine::GameObject* scene = nullptr;
    ReviewClient* client = nullptr;
    std::vector<std::string> opened;

    void SetUp() override {
        FlowFixture::SetUp();
        // The opener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Pins the local date to 1 March 2026, the day from which the thirty days are counted.
        runtime.device().SetLocalNow(std::chrono::local_days{std::chrono::year{2026} / 3 / 1});
        scene = runtime.scenes().activeScene().CreateGameObject("Game");
        client = scene->AddComponent<ReviewClient>();
    }
    void TearDown() override {
        Engine::Application::SetUrlOpener(nullptr);
        FlowFixture::TearDown();
    }
    /// One request: true when the card came up (then closed with `rate` or "not now").
    bool Ask(LocalReviewStore& store, bool rate = false) {
        client->StartRequestReview();
        // The review routine moves on with the frames, so the card cannot be looked for straight
        // after the request.
        runtime.StepFrames(3, 0.02f);
        const bool shown = store.IsCardShowing();
        if (shown) {
            EXPECT_TRUE(client->PlayReviewInfo().has_value()) << "held until the launch ends";
            rate ? store.OnRate() : store.OnCardClosed();
        }
        // Lets the routine finish after the card is closed. The review info must be gone
        // afterwards whether or not a card came up.
        runtime.StepFrames(2, 0.02f);
        EXPECT_FALSE(client->PlayReviewInfo().has_value());
        return shown;
    }
};

TEST_F(ReviewTest, TheCardShowsAtMostOnceInThirtyDaysEvenAcrossRuns) {
    {
        // Scoped so that this store is gone before the next one is built; what the second store
        // knows of the showing comes from prefs.
        LocalReviewStore store(prefs.get());
        store.AttachScreen(scene);
        EXPECT_TRUE(Ask(store, true));
        EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.orlek.tessaly"});
        EXPECT_FALSE(Ask(store));
    }
    LocalReviewStore restarted(prefs.get());
    restarted.AttachScreen(scene);
    EXPECT_FALSE(Ask(restarted)) << "the last showing is remembered";
    // 1 March to 31 March is exactly 30 days, so the card may come back on the thirtieth day
    // itself.
    runtime.device().SetLocalNow(std::chrono::local_days{std::chrono::year{2026} / 3 / 31});
    EXPECT_TRUE(Ask(restarted));
    // Two requests to the first store and two to the second: refused requests count as well.
    EXPECT_EQ(client->RequestCount(), 4);
}

TEST_F(ReviewTest, ARequestThatFailsNeverLaunchesTheFlow) {
    // No store at all: the request fails and the routine ends quietly.
    client->StartRequestReview();
    runtime.StepFrames(3, 0.02f);
    EXPECT_FALSE(client->PlayReviewInfo().has_value());
    // A store without a screen to draw the card on never shows it.
    LocalReviewStore store(prefs.get());
    EXPECT_FALSE(Ask(store));
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
