// Frame clock bookkeeping and the two clock drivers.
#include "engine/time/Clock.h"

#include <algorithm>

namespace Orlek::Engine {

namespace {
// Frame times are floats summed into doubles; this keeps 50 frames of 0.02 s at one second.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Clock::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        fixedDeltaTime_ = seconds;
    }
}

void Clock::BeginFrame(float dt) {
    deltaTime_ = std::max(dt, 0.0f);
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    ++frameCount_;
}

int Clock::TakeFixedSteps() {
    int steps = 0;
    while (accumulator_ + kTimeEpsilon >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        if (++steps == kMaxFixedStepsPerFrame) {
            accumulator_ = std::clamp(accumulator_, 0.0, static_cast<double>(fixedDeltaTime_));
            break;
        }
    }
    accumulator_ = std::max(accumulator_, 0.0);
    return steps;
}

float RealTimeClockDriver::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0.0f;
    }
    const std::chrono::duration<float> elapsed = now - last_;
    last_ = now;
    return std::min(elapsed.count(), kMaxFrameDelta);
}

}  // namespace Orlek::Engine
