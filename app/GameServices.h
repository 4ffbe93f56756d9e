// The local services behind adverts and analytics, set up for one run of the game.
#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace Orlek::Engine {
class PreferenceStore;
class Runtime;
}  // namespace Orlek::Engine
namespace Orlek::Ads {
class HouseAdService;
}
namespace Orlek::Analytics {
class LocalAnalyticsService;
}
namespace Orlek::Tessaly {
class LocalReviewStore;
}

namespace Orlek::Tessaly {

class GameSettingSO;

/// The services of a run; they stop (writing what is queued) when this is destroyed.
struct GameServices {
    std::shared_ptr<Ads::HouseAdService> ads;
    std::shared_ptr<Analytics::LocalAnalyticsService> analytics;
    std::unique_ptr<LocalReviewStore> review;
    ~GameServices();
};

/// House adverts as `--ads` says over the settings' deployment, local analytics in the player's
/// data folder, and the local review card remembering its showings in `prefs`.
std::unique_ptr<GameServices> InstallGameServices(const AppOptions& options,
                                                  const GameSettingSO& settings,
                                                  Engine::PreferenceStore* prefs);

/// The device facts of the run: network reachability (none with `--offline`; always in a
/// headless run, so that tests do not depend on the machine; else the system's answer) and the
/// application-specific device id.
void ApplyDevice(Engine::Runtime& runtime, const AppOptions& options);

}  // namespace Orlek::Tessaly
