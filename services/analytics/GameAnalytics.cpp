// Analytics records, gated on the ready flag that the service's start-up sets once.
#include "services/analytics/GameAnalytics.h"

#include <string>
#include <utility>

#include "data/Defines.h"
#include "engine/platform/Device.h"

namespace Orlek::Analytics {

namespace {

std::shared_ptr<IAnalyticsBackend>& Backend() {
    static std::shared_ptr<IAnalyticsBackend> backend;
    return backend;
}

// The service once it is ready; null before (records are dropped, not queued).
IAnalyticsBackend* Ready() {
    if (!Tessaly::Defines::AnalyticsAppIsReady.load()) {
        return nullptr;
    }
    return Backend().get();
}

}  // namespace

void GameAnalytics::InitializeAnalytics(bool isProductionMode) {
    std::shared_ptr<IAnalyticsBackend> backend = Backend();
    if (!backend) {
        return;
    }
    backend->SetLogLevel(isProductionMode);
    // The completion may run on another thread: it touches only the service and the atomic flag.
    std::weak_ptr<IAnalyticsBackend> weak = backend;
    std::string userId = Engine::Device::UniqueIdentifier();
    backend->CheckDependencies([weak, userId = std::move(userId)](bool available) {
        std::shared_ptr<IAnalyticsBackend> service = weak.lock();
        if (!available || !service) {
            Tessaly::Defines::AnalyticsAppIsReady.store(false);
            return;
        }
        service->Enable(userId);
        Tessaly::Defines::AnalyticsAppIsReady.store(true);
    });
}

void GameAnalytics::LogLevelUnlock(int levelId) {
    if (IAnalyticsBackend* service = Ready()) {
        service->LogEvent(std::string(EVENT_LEVEL_COMPLETE) + std::to_string(levelId));
    }
}

bool GameAnalytics::LogTutorialStep(int tutorialStep) {
    IAnalyticsBackend* service = Ready();
    if (service == nullptr) {
        return false;
    }
    service->LogEvent(EVENT_TUTORIAL, PARAM_TUTORIAL_STEP, tutorialStep);
    SetUPTutorialStep(tutorialStep);
    return true;
}

void GameAnalytics::SetUPTutorialStep(int tutorialStep) {
    if (IAnalyticsBackend* service = Ready()) {
        service->SetUserProperty(USER_PROPERTY_TUTORIAL_STEP, std::to_string(tutorialStep));
    }
}

void GameAnalytics::SetUPLevel(int level) {
    if (IAnalyticsBackend* service = Ready()) {
        service->SetUserProperty(USER_PROPERTY_LEVEL, std::to_string(level));
    }
}

void GameAnalytics::InstallBackend(std::shared_ptr<IAnalyticsBackend> backend) {
    Backend() = std::move(backend);
}

}  // namespace Orlek::Analytics
