// The process's advert service.
#include "services/ads/AdManagerFactory.h"

#include <utility>

#include "services/ads/MediationAdManager.h"
#include "services/ads/NullAdManager.h"

namespace Orlek::Ads {

namespace {

// Keeps the process's one advert service and the settings it is built from, both in function
// statics that are made on first use. GetAdManager fills the empty slot and then returns the same
// object until Install changes it.
std::unique_ptr<AAdManager>& Slot() {
    static std::unique_ptr<AAdManager> adManager;
    return adManager;
}

struct Configuration {
    std::shared_ptr<IAdMediationService> mediation;
    AdDeployment deployment;
};

Configuration& Configured() {
    static Configuration configuration;
    return configuration;
}

}  // namespace

void AdManagerFactory::Configure(std::shared_ptr<IAdMediationService> mediation,
                                 AdDeployment deployment) {
    // Has no effect on a service that already exists; the slot must be emptied with
    // Install(nullptr) first.
    Configured() = {std::move(mediation), std::move(deployment)};
}

AAdManager* AdManagerFactory::GetAdManager() {
    auto& adManager = Slot();
    if (!adManager) {
        Configuration& configuration = Configured();
        if (configuration.mediation && configuration.deployment.IsComplete()) {
            // Copied, not moved, so the service can be built again after a reset.
            adManager = std::make_unique<MediationAdManager>(configuration.mediation,
                                                             configuration.deployment);
        } else {
            adManager = std::make_unique<NullAdManager>();
        }
    }
    return adManager.get();
}

void AdManagerFactory::Install(std::unique_ptr<AAdManager> adManager) {
    // Destroys the previous service, so pointers from earlier GetAdManager calls become invalid.
    Slot() = std::move(adManager);
}

}  // namespace Orlek::Ads
