// A particle effect: an emitter (steady rate and timed bursts) over a box around its object,
// particles that fly under gravity and drag, turn, and change size and colour over their life,
// each drawn as its sprite. It runs on the engine's clock and its own seeded generator, so a
// given effect plays the same in every run and in screenshots.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Random.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// A value picked uniformly between `min` and `max` for each new particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

/// `count` particles at once, `time` seconds into each cycle of the effect.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

/// A colour a particle has at `at` (0 born, 1 dying) of its life; between keys it blends.
struct ParticleColorKey {
    float at = 0.0f;
    Color color;
};

/// One live particle, in world units (the effect's object may move; its particles stay).
/// The settings below are in the object's own units: a scaled parent scales box, speeds and
/// gravity.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float rotation = 0.0f;         ///< degrees counter-clockwise
    float angularVelocity = 0.0f;  ///< degrees per second
    float size = 1.0f;             ///< sprite scale at birth
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// Emits, moves and draws particles; worldwide sorting like any renderer.
class ParticleSystem : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  ///< without one the particles are simulated but not drawn
    float duration = 5.0f;           ///< seconds of one emission cycle
    bool looping = true;             ///< start the cycle again at its end
    bool playOnAwake = false;
    float rateOverTime = 10.0f;  ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;  ///< emission pauses while this many live
    ParticleRange startLifetime{5.0f, 5.0f};
    ParticleRange startSpeed{5.0f, 5.0f};        ///< world units per second
    ParticleRange startDirection{90.0f, 90.0f};  ///< degrees counter-clockwise from +x
    ParticleRange startSize{1.0f, 1.0f};         ///< times the sprite's size and the object's scale
    ParticleRange startRotation{0.0f, 0.0f};
    ParticleRange angularVelocity{0.0f, 0.0f};
    Vector2 shapeSize;     ///< particles are born anywhere in this box centred on the object
    Vector2 gravity;       ///< world units per second squared
    float drag = 0.0f;     ///< share of the speed lost per second
    float endSize = 1.0f;  ///< size at the end of life, as a factor of the birth size
    Color startColor;      ///< tints every particle, over the colour keys
    std::vector<ParticleColorKey> colorOverLifetime;  ///< empty: white all life
    std::uint32_t seed = 0;  ///< the same seed gives the same particles on every Play

    /// Starts the effect from its beginning: clears live particles, reseeds, emits from now.
    void Play();
    /// Stops emitting; the live particles finish their lives.
    void Stop();
    /// Removes every live particle at once.
    void Clear() { particles_.clear(); }
    /// True between Play and Stop (a one-shot effect stops by itself once its last particle died).
    bool IsPlaying() const { return playing_; }
    /// True while particles live.
    bool IsAlive() const { return !particles_.empty(); }
    /// The live particles, oldest first.
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Seconds into the current emission cycle.
    float Time() const { return time_; }

    /// Advances the effect by `dt` seconds (the frame update calls it with the frame's time).
    void Simulate(float dt);
    /// The colour of a particle at `t` (0..1) of its life, before the start colour's tint.
    Color ColorAt(float t) const;

    void Awake() override;
    void Update() override;
    void Draw(const View& view) const override;

private:
    /// Adds `count` particles that have already flown `flown` seconds.
    void Emit(int count, float flown);
    void Advance(Particle& p, float dt) const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    float time_ = 0.0f;
    float pending_ = 0.0f;  ///< fraction of a particle owed by the steady rate
    Vector2 pull_;          ///< gravity in world units for this step
    size_t nextBurst_ = 0;  ///< bursts before this one fired in the current cycle
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace Orlek::Engine
