// Particle effects: how many particles the rate and the bursts make, how they fly and age, that
// a seed replays the same effect, and what a frame draws of them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Orlek::Engine {
namespace {

// Drives ParticleSystem components by hand: a test sets their public fields, calls Play, advances
// them with Simulate in steps of its own choosing and reads Particles back. The runtime is never
// stepped here, so an effect ages only by the seconds passed to Simulate and the expected numbers
// can be worked out on paper. Effects come from Effect(), whose defaults a test overrides before
// Play. Drawing is checked through the commands that Draw appends to a vector.
class ParticleSystemTest : public ::testing::Test {
protected:
    // Ten seconds of life outlasts the longest run that only counts particles (5 s), so the number
    // still living equals the number emitted. Tests about ageing set a shorter life.
    ParticleSystem* Effect() {
        GameObject* object = runtime.scenes().activeScene().CreateGameObject("Effect");
        auto* effect = object->AddComponent<ParticleSystem>();
        effect->startLifetime = {10.0f, 10.0f};
        effect->startSpeed = {0.0f, 0.0f};
        return effect;
    }

    Runtime runtime;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheirCountsPerCycle) {
    struct Case {
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float seconds;
        size_t expected;
    };
    // The cycle is 2 s long in each case. In the last one, 3 s at 4 per second gives 12, and the
    // burst of 6 fires at 0 s and again at 2 s, which makes 24.
    const Case cases[] = {
        {10.0f, {}, false, 1.0f, 10},                    // the steady rate alone
        {10.0f, {}, false, 3.0f, 20},                    // and it ends with the cycle (2 s)
        {0.0f, {{0.0f, 5}, {1.5f, 3}}, false, 1.0f, 5},  // the second burst is not due yet
        {0.0f, {{1.5f, 3}, {0.0f, 5}}, false, 3.0f, 8},  // authored out of order
        {0.0f, {{0.0f, 5}}, true, 5.0f, 15},             // a looping burst once per cycle
        {4.0f, {{0.0f, 6}}, true, 3.0f, 6 + 12 + 6},     // both, over a cycle and a half
    };
    for (const Case& c : cases) {
        ParticleSystem* effect = Effect();
        effect->rateOverTime = c.rate;
        effect->bursts = c.bursts;
        effect->looping = c.looping;
        effect->duration = 2.0f;
        effect->Play();
        // Rounding to a whole number of frames keeps the simulated time at c.seconds: 3 s becomes
        // 180 steps of 1/60 s.
        for (int frame = 0; frame < static_cast<int>(std::lround(c.seconds * 60.0f)); ++frame) {
            effect->Simulate(1.0f / 60.0f);
        }
        EXPECT_EQ(effect->Particles().size(), c.expected)
            << "rate " << c.rate << ", " << c.bursts.size() << " bursts, " << c.seconds << " s";
    }
    // One long frame gives the same count as many short ones, and the cap holds.
    ParticleSystem* longFrame = Effect();
    longFrame->rateOverTime = 10.0f;
    longFrame->Play();
    // Emission has to follow the elapsed time and not the number of calls: 10 per second over a
    // single 1 s step must still yield 10.
    longFrame->Simulate(1.0f);
    EXPECT_EQ(longFrame->Particles().size(), 10u);
    ParticleSystem* capped = Effect();
    capped->bursts = {{0.0f, 50}};
    capped->maxParticles = 12;
    capped->Play();
    capped->Simulate(0.1f);
    EXPECT_EQ(capped->Particles().size(), 12u);
}

TEST_F(ParticleSystemTest, ParticlesFlyUnderGravityAndDragAndDieAtTheEndOfTheirLife) {
    ParticleSystem* effect = Effect();
    effect->transform()->SetPosition(Vector3{100.0f, 50.0f, 0.0f});
    effect->rateOverTime = 0.0f;
    effect->bursts = {{0.0f, 1}};
    effect->looping = false;
    effect->startSpeed = {200.0f, 200.0f};
    effect->startDirection = {0.0f, 0.0f};  // along +x
    effect->gravity = Vector2{0.0f, -100.0f};
    effect->startLifetime = {1.0f, 1.0f};
    // Emission ends after 0.1 s while the particle lives for 1 s, so the later checks can tell the
    // end of the cycle from the end of the effect.
    effect->duration = 0.1f;
    effect->Play();
    const float dt = 1.0f / 100.0f;
    for (int i = 0; i < 50; ++i) {
        effect->Simulate(dt);
    }
    ASSERT_EQ(effect->Particles().size(), 1u);
    const Particle& p = effect->Particles()[0];
    // Half a second: x = 100 + 200 t, y = 50 - g t^2 / 2.
    EXPECT_NEAR(p.position.x, 200.0f, 0.01f);
    // The tolerance is tight on purpose. Adding velocity times dt with the velocity from the start
    // or the end of each step would miss by 0.25 (a drop of 12.25 or 12.75), so the step has to
    // integrate gravity more exactly than that.
    EXPECT_NEAR(p.position.y, 50.0f - 12.5f, 0.01f);
    EXPECT_NEAR(p.age, 0.5f, 1e-4f);
    // The cycle was over at 0.1 s, yet a one-shot effect counts as playing while a particle lives.
    EXPECT_TRUE(effect->IsPlaying());
    // 50 + 51 steps make 1.01 s. The one step beyond the 1 s life leaves room for rounding in the
    // summed age.
    for (int i = 0; i < 51; ++i) {
        effect->Simulate(dt);
    }
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_FALSE(effect->IsPlaying()) << "a one-shot effect ends with its last particle";

    // Drag slows a particle down: after one second with drag 1 per second it is far slower.
    ParticleSystem* slowed = Effect();
    slowed->bursts = {{0.0f, 1}};
    slowed->rateOverTime = 0.0f;
    slowed->startSpeed = {300.0f, 300.0f};
    slowed->drag = 1.0f;
    slowed->Play();
    for (int i = 0; i < 100; ++i) {
        slowed->Simulate(dt);
    }
    // Each 0.01 s step keeps 1 - 1 * 0.01 = 0.99 of the speed, so about 109.8 remains after 100
    // steps. The continuous formula 300 / e gives about 110.4, which is just outside the
    // tolerance: the expected value depends on the step size.
    EXPECT_NEAR(slowed->Particles()[0].velocity.y, 300.0f * std::pow(0.99f, 100.0f), 0.5f);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
    // Plays an effect for 1.5 s and flattens its living particles into a list of floats. Passing
    // an effect in reuse plays that one again, which shows that Play starts afresh from the seed
    // and leaves nothing of the previous run behind.
    const auto run = [this](std::uint32_t seed, ParticleSystem* reuse) {
        ParticleSystem* effect = reuse != nullptr ? reuse : Effect();
        effect->seed = seed;
        effect->rateOverTime = 30.0f;
        effect->shapeSize = Vector2{400.0f, 50.0f};
        effect->startSpeed = {50.0f, 150.0f};
        effect->startDirection = {0.0f, 360.0f};
        effect->startRotation = {0.0f, 360.0f};
        effect->startLifetime = {0.5f, 2.0f};
        effect->Play();
        std::vector<float> trace;
        for (int i = 0; i < 90; ++i) {
            effect->Simulate(1.0f / 60.0f);
        }
        for (const Particle& p : effect->Particles()) {
            // The floats are compared exactly, so a replay must draw its random values in the same
            // order and do the same arithmetic. A tolerance would hide a shifted sequence.
            trace.insert(trace.end(), {p.position.x, p.position.y, p.rotation, p.lifetime});
        }
        return std::make_pair(effect, trace);
    };
    const auto [effect, first] = run(7, nullptr);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7, nullptr).second, first) << "another effect, same seed";
    EXPECT_EQ(run(7, effect).second, first) << "played again";
    EXPECT_NE(run(8, nullptr).second, first) << "another seed";
    // Born spread over the box, not on one spot.
    float lowest = 1e9f;
    float highest = -1e9f;
    // By now this effect holds the particles of its second run, which matched the first.
    for (const Particle& p : effect->Particles()) {
        lowest = std::min(lowest, p.position.x);
        highest = std::max(highest, p.position.x);
    }
    EXPECT_GT(highest - lowest, 200.0f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLivingFinish) {
    ParticleSystem* effect = Effect();
    effect->rateOverTime = 20.0f;
    effect->startLifetime = {0.5f, 0.5f};
    effect->Play();
    effect->Simulate(0.25f);
    const size_t live = effect->Particles().size();
    // 20 per second for 0.25 s makes 5.
    ASSERT_EQ(live, 5u);
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    // The oldest particle is at most 0.35 s old after this step, short of its 0.5 s life, so a
    // changed count could only come from new births.
    effect->Simulate(0.1f);
    EXPECT_EQ(effect->Particles().size(), live) << "no new ones";
    effect->Simulate(0.5f);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleSystemTest, FramesDrawEachParticleWithItsSizeAndColourOverLife) {
    ParticleSystem* effect = Effect();
    effect->sprite = Sprite::Create("piece", 20.0f, 10.0f);
    // At one pixel per unit, and one unit per point in the view below, the sprite's 20 by 10
    // carries straight over to the drawn quad.
    effect->sprite->SetPixelsPerUnit(1.0f);
    effect->rateOverTime = 0.0f;
    effect->bursts = {{0.0f, 3}};
    effect->startLifetime = {2.0f, 2.0f};
    effect->endSize = 0.5f;
    effect->startColor = Color{1.0f, 0.5f, 1.0f, 1.0f};
    effect->colorOverLifetime = {
        {0.0f, Color::White()}, {0.5f, Color::White()}, {1.0f, Color{1.0f, 1.0f, 1.0f, 0.0f}}};
    // Halfway between the key at 0.5 (alpha 1) and the key at 1.0 (alpha 0). Past the last key,
    // the colour of that key holds.
    EXPECT_EQ(effect->ColorAt(0.75f).a, 0.5f);
    EXPECT_EQ(effect->ColorAt(2.0f).a, 0.0f);
    effect->Play();
    effect->Simulate(1.5f);  // three quarters of their life
    std::vector<DrawCommand> commands;
    View view;
    view.unitsPerPoint = 1.0f;
    view.out = &commands;
    effect->Draw(view);
    ASSERT_EQ(commands.size(), 3u);
    const auto& quad = std::get<QuadCommand>(commands[0]);
    // The size runs linearly from 1 to endSize: 1 - 0.5 * 0.75 = 0.625, so the quad is 12.5 by
    // 6.25.
    EXPECT_NEAR(quad.dst.w, 20.0f * 0.625f, 1e-3f);
    EXPECT_NEAR(quad.dst.h, 10.0f * 0.625f, 1e-3f);
    EXPECT_NEAR(quad.color.a, 0.5f, 1e-5f);
    // The start colour multiplies the colour over life: green is 0.5 * 1, while the alpha above is
    // 1 * 0.5.
    EXPECT_NEAR(quad.color.g, 0.5f, 1e-5f);
    // Draw appends to the vector, so the earlier quads must go before an empty result can mean
    // anything.
    commands.clear();
    effect->SetEnabled(false);
    effect->sprite.reset();
    effect->Draw(view);
    EXPECT_TRUE(commands.empty()) << "no picture, nothing drawn";
}

}  // namespace
}  // namespace Orlek::Engine
