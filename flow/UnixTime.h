// The seconds the daily reward stores and compares, counted on the device's local wall clock.
#pragma once

#include <chrono>

namespace Orlek::Tessaly::Utils {

/// Seconds from the local wall-clock reading of 1970-01-01 00:00 UTC to the local wall-clock
/// time `time`, rounded to the nearest second (halves to the even one).
double GetUnixTime(std::chrono::local_time<std::chrono::microseconds> time);

}  // namespace Orlek::Tessaly::Utils
