// Uniform integer and float ranges over std::mt19937.
#include "engine/platform/Random.h"

#include "engine/Runtime.h"

namespace Orlek::Engine {

// Draws uniform numbers from a Mersenne Twister, where the static calls pick at each call the
// running engine's generator or else one shared fallback, so a seed set on one does not carry over
// to the other.
RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float RandomGenerator::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) {
        return min;
    }
    // Closed range: uniform_real_distribution is half-open, so widen by one ulp.
    return std::uniform_real_distribution<float>(
        min, std::nextafter(max, std::numeric_limits<float>::max()))(engine_);
}

namespace {
RandomGenerator& Current() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        return runtime->random();
    }
    static RandomGenerator fallback;
    return fallback;
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    Current().Seed(seed);
}
int Random::Range(int min, int max) {
    return Current().Range(min, max);
}
float Random::Range(float min, float max) {
    return Current().Range(min, max);
}
float Random::value() {
    return Current().Value();
}

}  // namespace Orlek::Engine
