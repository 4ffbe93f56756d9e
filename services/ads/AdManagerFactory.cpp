// The process's advert service.
#include "services/ads/AdManagerFactory.h"

#include <utility>

#include "services/ads/NullAdManager.h"

namespace Orlek::Ads {

namespace {
std::unique_ptr<AAdManager>& Slot() {
    static std::unique_ptr<AAdManager> adManager;
    return adManager;
}
}  // namespace

AAdManager* AdManagerFactory::GetAdManager() {
    auto& adManager = Slot();
    if (!adManager) {
        adManager = std::make_unique<NullAdManager>();
    }
    return adManager.get();
}

void AdManagerFactory::Install(std::unique_ptr<AAdManager> adManager) {
    Slot() = std::move(adManager);
}

}  // namespace Orlek::Ads
