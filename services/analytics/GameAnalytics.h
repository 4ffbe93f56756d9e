// The game's few analytics records; every record is dropped until the service is ready.
#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/AnalyticsBackend.h"

namespace Orlek::Analytics {

/// Static front of the analytics service; readiness is Defines::AnalyticsAppIsReady.
class GameAnalytics {
public:
    GameAnalytics() = delete;

    static constexpr std::string_view EVENT_TUTORIAL = "tutorial";
    static constexpr std::string_view EVENT_LEVEL_COMPLETE = "unlocked_level_";
    static constexpr std::string_view PARAM_TUTORIAL_STEP = "tutorial_step";
    static constexpr std::string_view USER_PROPERTY_TUTORIAL_STEP = "tutorial_step";
    static constexpr std::string_view USER_PROPERTY_LEVEL = "level";

    /// Starts the service and returns at once; readiness follows its dependency check. Without
    /// an installed service it never becomes ready.
    static void InitializeAnalytics(bool isProductionMode);
    /// "unlocked_level_<id>", without parameters.
    static void LogLevelUnlock(int levelId);
    /// "tutorial" with "tutorial_step" = step, then the user property; false when not ready.
    static bool LogTutorialStep(int tutorialStep);
    /// User property "tutorial_step".
    static void SetUPTutorialStep(int tutorialStep);
    /// User property "level".
    static void SetUPLevel(int level);

    /// Installs the service (null: none, records go nowhere).
    static void InstallBackend(std::shared_ptr<IAnalyticsBackend> backend);
};

}  // namespace Orlek::Analytics
