// Uniform random numbers, seedable so that tests and replays repeat.
#pragma once

#include <cstdint>
#include <random>

namespace Orlek::Engine {

/// A seedable generator; each engine instance owns one.
class RandomGenerator {
public:
    /// Seeded from the system's entropy source.
    RandomGenerator();
    /// Restarts the sequence from `seed`.
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    /// Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// Uniform float in [min, max]; min when max <= min.
    float Range(float min, float max);
    /// Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

/// Static access to the running engine's generator (a process-wide one when none runs).
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void Seed(std::uint32_t seed);
    /// Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// Uniform float in [min, max]; min when max <= min.
    static float Range(float min, float max);
    /// Uniform float in [0, 1].
    static float value();
};

}  // namespace Orlek::Engine
