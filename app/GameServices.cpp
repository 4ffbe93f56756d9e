// Service set-up for one run: nothing here reaches the network.
#include "app/GameServices.h"

#include "data/GameSettingSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/NetworkReachability.h"
#include "services/ads/AdManagerFactory.h"
#include "services/ads/house/HouseAdService.h"
#include "services/analytics/DeviceUserId.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/local/LocalAnalyticsService.h"
#include "services/review/local/LocalReviewStore.h"

namespace Orlek::Tessaly {

// Connects one run's advert, analytics and review services to the code that uses them, and sets
// the device facts on the runtime. The persistent data path must be set before installation,
// because the analytics service is built on it. Destruction detaches the analytics backend before
// flushing, so the flush follows the last event sent through it; the null check covers a set-up
// that ended early.
GameServices::~GameServices() {
    Analytics::GameAnalytics::InstallBackend(nullptr);
    if (analytics) {
        analytics->Flush();
    }
}

std::unique_ptr<GameServices> InstallGameServices(const AppOptions& options,
                                                  const GameSettingSO& settings,
                                                  Engine::PreferenceStore* prefs) {
    auto services = std::make_unique<GameServices>();
    // ParseCommandLine already limits the names; the fallback covers options filled in some other
    // way.
    const Ads::AdFillMode mode =
        Ads::AdFillModeFromName(options.ads).value_or(Ads::AdFillMode::Realistic);
    services->ads = std::make_shared<Ads::HouseAdService>(mode, options.seed);
    Ads::AdDeployment deployment{settings.MediationSdkKey(), settings.InterstitialAdUnitId(),
                                 settings.RewardedAdUnitId(), settings.BannerAdUnitId()};
    Ads::AdManagerFactory::Configure(services->ads, std::move(deployment));

    services->analytics = std::make_shared<Analytics::LocalAnalyticsService>(
        Engine::Application::persistentDataPath());
    Analytics::GameAnalytics::InstallBackend(services->analytics);
    // The pointer is not owned. RunGame declares the game data before the services, so the store
    // is destroyed after them.
    services->review = std::make_unique<LocalReviewStore>(prefs);
    return services;
}

void ApplyDevice(Engine::Runtime& runtime, const AppOptions& options) {
    Engine::DeviceState& device = runtime.device();
    // Tested first, so --offline also wins in a headless run.
    if (options.offline) {
        device.SetNetworkReachable(false);
    } else if (options.headless) {
        device.SetNetworkReachable(true);
    } else {
        device.SetNetworkProbe(&Engine::SystemNetworkReachable);
    }
    const std::string machineId = Analytics::ReadMachineId();
    // With no machine id, the device keeps the identifier it already has.
    if (!machineId.empty()) {
        device.SetUniqueIdentifier(
            Analytics::DeviceUserId(machineId, Engine::Application::identifier()));
    }
}

}  // namespace Orlek::Tessaly
