// The analytics service behind GameAnalytics: start-up, events and user properties.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orlek::Analytics {

/// A service that receives analytics records; installed into GameAnalytics.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    /// Errors only (production) or everything down to debug lines.
    virtual void SetLogLevel(bool errorsOnly) = 0;
    /// Checks the service's dependencies; `done(available)` may run later, on any thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    /// Switches collection on; sets the user id.
    virtual void Enable(const std::string& userId) = 0;
    /// An event without parameters.
    virtual void LogEvent(std::string_view name) = 0;
    /// An event with one integer parameter.
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
    /// A user property as text.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Orlek::Analytics
