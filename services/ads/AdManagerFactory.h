// Hands out the one advert service of the process.
#pragma once

#include <memory>

#include "services/ads/AAdManager.h"
#include "services/ads/AdDeployment.h"
#include "services/ads/AdMediationService.h"

namespace Orlek::Ads {

/// Owner of the single advert service.
class AdManagerFactory {
public:
    AdManagerFactory() = delete;

    /// Sets what the first GetAdManager builds: a MediationAdManager over `mediation` with the
    /// deployment's key and units. Without it (or with an incomplete deployment) the service
    /// never fills.
    static void Configure(std::shared_ptr<IAdMediationService> mediation, AdDeployment deployment);
    /// The service; created on the first call.
    static AAdManager* GetAdManager();
    /// Replaces the service (a test double); null goes back to none.
    static void Install(std::unique_ptr<AAdManager> adManager);
};

}  // namespace Orlek::Ads
