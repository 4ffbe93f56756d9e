// Local date and time from the system clock and time zone, unless a test fixed it.
#include "engine/platform/Device.h"

#include <ctime>

#include "engine/Runtime.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {
std::chrono::local_seconds SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the zone offset including daylight saving.
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}
// The system zone's reading of the Unix epoch, taken once: the zone does not change in a run.
std::chrono::local_seconds SystemLocalEpoch() {
    static const std::chrono::local_seconds epoch = [] {
        const std::time_t zero = 0;
        std::tm local{};
        localtime_r(&zero, &local);
        return std::chrono::local_seconds(std::chrono::seconds(local.tm_gmtoff));
    }();
    return epoch;
}
}  // namespace

std::chrono::local_seconds DeviceState::LocalEpoch() const {
    return fixedEpoch_ ? *fixedEpoch_ : SystemLocalEpoch();
}

void DeviceState::SetLocalNow(std::optional<std::chrono::local_seconds> now) {
    fixedNow_ = now;
    fixedAtGameTime_ = Time::timeAsDouble();
}

std::chrono::local_seconds DeviceState::LocalNow() const {
    if (!fixedNow_) {
        return SystemLocalNow();
    }
    const auto passed = static_cast<long long>(Time::timeAsDouble() - fixedAtGameTime_);
    return *fixedNow_ + std::chrono::seconds(passed);
}

std::chrono::local_seconds Device::LocalNow() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        return runtime->device().LocalNow();
    }
    return SystemLocalNow();
}

void Device::SetLocalNow(std::optional<std::chrono::local_seconds> now) {
    Runtime::Current().device().SetLocalNow(now);
}

std::chrono::local_seconds Device::LocalEpoch() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        return runtime->device().LocalEpoch();
    }
    return SystemLocalEpoch();
}

std::string Device::UniqueIdentifier() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        return runtime->device().uniqueIdentifier();
    }
    return "local-device";
}

bool Device::NetworkReachable() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        return runtime->device().networkReachable();
    }
    return true;
}

}  // namespace Orlek::Engine
