// Device facts the game reads: local date and time, a unique identifier, network reachability.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Orlek::Engine {

/// Device facts of one engine instance; tests set them, otherwise they come from the system.
class DeviceState {
public:
    /// Fixes the local date and time (advancing with game time), or clears it with nullopt.
    void SetLocalNow(std::optional<std::chrono::local_seconds> now);
    /// The local date and time.
    std::chrono::local_seconds LocalNow() const;
    /// Fixes the local wall-clock time of 1970-01-01 00:00 UTC (the zone's offset then), or
    /// clears it with nullopt.
    void SetLocalEpoch(std::optional<std::chrono::local_seconds> epoch) { fixedEpoch_ = epoch; }
    /// The local wall-clock time of 1970-01-01 00:00 UTC.
    std::chrono::local_seconds LocalEpoch() const;
    /// Sets the device identifier.
    void SetUniqueIdentifier(std::string id) { uniqueIdentifier_ = std::move(id); }
    /// The device identifier (a fixed text unless set).
    const std::string& uniqueIdentifier() const { return uniqueIdentifier_; }
    /// Sets whether the network can be reached (and stops asking a probe).
    void SetNetworkReachable(bool reachable) {
        networkReachable_ = reachable;
        networkProbe_ = nullptr;
    }
    /// Asks `probe` each time reachability is wanted (the system's answer, on a real device).
    void SetNetworkProbe(std::function<bool()> probe) { networkProbe_ = std::move(probe); }
    /// True when the network can be reached (true unless set or probed).
    bool networkReachable() const { return networkProbe_ ? networkProbe_() : networkReachable_; }

private:
    std::optional<std::chrono::local_seconds> fixedNow_;
    std::optional<std::chrono::local_seconds> fixedEpoch_;
    double fixedAtGameTime_ = 0.0;
    std::string uniqueIdentifier_ = "local-device";
    bool networkReachable_ = true;
    std::function<bool()> networkProbe_;
};

/// Static access to the running engine's device facts.
class Device {
public:
    /// The local date and time (the system's, unless a test fixed it).
    static std::chrono::local_seconds LocalNow();
    /// Fixes the local date and time for tests (then it advances with game time).
    static void SetLocalNow(std::optional<std::chrono::local_seconds> now);
    /// The local wall-clock time of 1970-01-01 00:00 UTC (the system's zone unless fixed).
    static std::chrono::local_seconds LocalEpoch();
    /// The device identifier.
    static std::string UniqueIdentifier();
    /// True when the network can be reached.
    static bool NetworkReachable();
};

}  // namespace Orlek::Engine
