// Both the stored claim time and the 08:00 checkpoint go through here, so they compare on the
// same local scale whatever the zone.
#include "flow/UnixTime.h"

#include <cmath>

#include "engine/platform/Device.h"

namespace Orlek::Tessaly::Utils {

double GetUnixTime(std::chrono::local_time<std::chrono::microseconds> time) {
    const std::chrono::duration<double> since = time - Engine::Device::LocalEpoch();
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(since.count());
}

}  // namespace Orlek::Tessaly::Utils
