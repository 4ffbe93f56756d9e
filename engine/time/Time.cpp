// Time reads the clock of Runtime::Current().
#include "engine/time/Time.h"

#include "engine/Runtime.h"

namespace Orlek::Engine {

namespace {
// Gives null when there is no current runtime; each reader below then supplies its own fallback.
const Clock* CurrentClock() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? &runtime->clock() : nullptr;
}
}  // namespace

// Narrowed to float, which gets coarser as time grows; routine waits use timeAsDouble instead.
float Time::time() {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->time() : 0.0;
}

float Time::deltaTime() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->deltaTime() : 0.0f;
}

float Time::fixedDeltaTime() {
    const Clock* clock = CurrentClock();
    // The fallback equals the default step in Clock, not zero.
    return clock != nullptr ? clock->fixedDeltaTime() : 0.02f;
}

std::uint64_t Time::frameCount() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->frameCount() : 0;
}

}  // namespace Orlek::Engine
