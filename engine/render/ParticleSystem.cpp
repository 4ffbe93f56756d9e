// Particles: emission by rate and bursts, motion, ageing and drawing.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {

// Simulates particles in world space and turns them into quads. Play resets the state and sorts
// the bursts; each time step then moves the living particles, removes the expired and emits what
// fell due within it. Emission runs on a cycle clock with a burst cursor and a carried fraction of
// a particle. Drawing reads the particles without changing them.
float Pick(RandomGenerator& random, ParticleRange range) {
    return random.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

Color Blend(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    // The burst cursor only moves forward through a cycle, so the list must be in time order;
    // bursts added while playing are not sorted until the next Play.
    std::stable_sort(
        bursts.begin(), bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    particles_.clear();
    // Reseeding makes a new Play repeat the same particles when settings and time steps are the
    // same.
    random_.Seed(seed);
    time_ = 0.0f;
    pending_ = 0.0f;
    nextBurst_ = 0;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    // Particles already in flight keep moving and ageing until they expire.
    emitting_ = false;
}

void ParticleSystem::Update() {
    Simulate(Engine::Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || (!emitting_ && particles_.empty())) {
        return;
    }
    const Vector3 scale = transform()->lossyScale();
    // Set before any particle moves, as Advance reads it for both old and newborn particles.
    pull_ = Vector2{gravity.x * scale.x, gravity.y * scale.y};
    for (Particle& p : particles_) {
        Advance(p, dt);
    }
    // Old particles move and expire before emission, so newborns are not advanced twice and freed
    // places are open to them under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // A long frame may span the end of a cycle: fire what is due in each part. Particles born
    // within the step fly for the rest of it.
    float left = dt;
    while (left > 0.0f && emitting_) {
        const float step = std::min(left, std::max(duration - time_, 0.0f));
        const float to = time_ + step;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= to) {
            // The second argument is the flight time left in the frame: with the clock at 0.2, 0.5
            // s left and a burst at 0.3, its particles fly 0.4 s.
            Emit(bursts[nextBurst_].count, left - std::max(bursts[nextBurst_].time - time_, 0.0f));
            ++nextBurst_;
        }
        // At rate 10, nothing pending and a step of 0.25, owed is 2.5: two are born at 0.1 and
        // 0.2, and 0.5 is carried over. A zero step makes no whole particle, so the division below
        // is not reached.
        const float owed = pending_ + rateOverTime * step;
        const auto whole = static_cast<int>(owed);
        for (int i = 0; i < whole; ++i) {
            // Spread evenly over the step, the first one a whole particle's interval in.
            const float born = step * (static_cast<float>(i + 1) - pending_) / (owed - pending_);
            Emit(1, left - born);
        }
        pending_ = owed - static_cast<float>(whole);
        time_ = to;
        left -= step;
        if (time_ >= duration) {
            // A duration of zero must end here even when looping, since its steps are empty and
            // left would never shrink.
            if (looping && duration > 0.0f) {
                time_ = 0.0f;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && !looping && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::Advance(Particle& p, float dt) const {
    // Held at zero so that strong drag over a long step stops a particle instead of reversing it:
    // drag 4 over 0.5 s would give -1.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    p.age += dt;
    // The mean of the speeds before and after: exact under gravity alone, whatever the step.
    const Vector2 was = p.velocity;
    p.velocity = Vector2{(was.x + pull_.x * dt) * keep, (was.y + pull_.y * dt) * keep};
    p.position = Vector2{p.position.x + (was.x + p.velocity.x) * 0.5f * dt,
                         p.position.y + (was.y + p.velocity.y) * 0.5f * dt};
    p.rotation += p.angularVelocity * dt;
}

void ParticleSystem::Emit(int count, float flown) {
    // Sizes, speeds and the box are in the object's own units: a scaled parent scales them.
    const Vector3 at = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    // At the cap the rest of the count is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = Vector2{at.x + (random_.Value() - 0.5f) * shapeSize.x * scale.x,
                             at.y + (random_.Value() - 0.5f) * shapeSize.y * scale.y};
        const float speed = Pick(random_, startSpeed);
        const float angle = Pick(random_, startDirection) * std::numbers::pi_v<float> / 180.0f;
        p.velocity = Vector2{std::cos(angle) * speed * scale.x, std::sin(angle) * speed * scale.y};
        // The floor keeps Draw from dividing by a zero lifetime.
        p.lifetime = std::max(Pick(random_, startLifetime), 0.001f);
        p.size = Pick(random_, startSize);
        p.rotation = Pick(random_, startRotation);
        p.angularVelocity = Pick(random_, angularVelocity);
        Advance(p, std::max(flown, 0.0f));
        if (p.age < p.lifetime) {
            particles_.push_back(p);
        }
    }
}

Color ParticleSystem::ColorAt(float t) const {
    if (colorOverLifetime.empty()) {
        return Color::White();
    }
    if (t <= colorOverLifetime.front().at) {
        return colorOverLifetime.front().color;
    }
    for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const ParticleColorKey& a = colorOverLifetime[i - 1];
        const ParticleColorKey& b = colorOverLifetime[i];
        // Keys are expected in ascending order. With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4,
        // a quarter of the way.
        if (t <= b.at) {
            const float span = b.at - a.at;
            return Blend(a.color, b.color, span > 0.0f ? (t - a.at) / span : 1.0f);
        }
    }
    return colorOverLifetime.back().color;
}

void ParticleSystem::Draw(const View& view) const {
    if (!sprite || view.out == nullptr || particles_.empty()) {
        return;
    }
    const Vector3 scale = transform()->lossyScale();
    const float z = transform()->position().z;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // endSize is a factor on the birth size: at 0, a particle halfway through its life is
        // drawn at half size.
        const float size = p.size * (1.0f + (endSize - 1.0f) * t);
        const Color c = ColorAt(t) * startColor;
        if (c.a <= 0.0f || size == 0.0f) {
            continue;
        }
        QuadCommand quad =
            view.PlacedQuad(sprite, Vector3{p.position.x, p.position.y, z}, p.rotation,
                            Vector2{size * scale.x, size * scale.y}, c, false, false);
        // Off the screen (fallen out of view, not yet in): nothing to draw, however turned.
        const float reach = std::max(quad.dst.w, quad.dst.h);
        const float cx = quad.dst.x + quad.dst.w * 0.5f;
        const float cy = quad.dst.y + quad.dst.h * 0.5f;
        if (cx + reach < 0.0f || cx - reach > view.screenWidth || cy + reach < 0.0f ||
            cy - reach > view.screenHeight) {
            continue;
        }
        quad.dst.x = std::round(quad.dst.x);
        quad.dst.y = std::round(quad.dst.y);
        view.out->push_back(quad);
    }
}

}  // namespace Orlek::Engine
