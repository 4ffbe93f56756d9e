// Hands out the one advert service of the process.
#pragma once

#include <memory>

#include "services/ads/AAdManager.h"

namespace Orlek::Ads {

/// Owner of the single advert service.
class AdManagerFactory {
public:
    AdManagerFactory() = delete;

    /// The service; created on the first call (the service that never fills until a real one
    /// is installed).
    static AAdManager* GetAdManager();
    /// Replaces the service (a real network, a test double); null goes back to none.
    static void Install(std::unique_ptr<AAdManager> adManager);
};

}  // namespace Orlek::Ads
