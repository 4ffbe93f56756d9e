// The landing splash: it plays when a crossing finishes, throws its drops out from both ends of
// the hull and is over after a moment; leaving the scene takes only its own handler off the event.
#include <gtest/gtest.h>

#include "core/event/EventManager.h"
#include "engine/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayEvents.h"
#include "presentation/LandingSplash.h"

namespace Orlek::Tessaly {
namespace {

// A second listener on the same event, there to show that the splash removes its own handler and
// not everybody's.
struct Counter : Core::Event::EventReceiver {
    int landings = 0;
    void OnLanded() { ++landings; }
};

// Follows one landing through time: nothing before the event, drops after 0.1 s, none left after
// 0.7 s. A second landing then comes with the splash disabled.
TEST(LandingSplash, PlaysOnLandingAndHidesItsDropsAfterwards) {
    // The events are static and outlive a test, so they are cleared at both ends. The inner block
    // destroys the runtime and its objects before the second reset.
    Core::Event::EventManager::ResetForTests();
    {
        Engine::Runtime runtime;
        Engine::GameObject* boat = runtime.scenes().activeScene().CreateGameObject("Boat");
        auto* splash = boat->AddComponent<LandingSplash>();
        constexpr float kHalfLength = 250.0f;
        // The order matters: -1 comes first, so ends[0] sits at x = -250 and ends[1] at x = 250.
        for (const float side : {-1.0f, 1.0f}) {
            Engine::GameObject* end =
                runtime.scenes().activeScene().CreateGameObject("End", boat->transform());
            end->transform()->SetLocalPosition(Engine::Vector3{side * kHalfLength, 0.0f, 0.0f});
            auto* effect = end->AddComponent<Engine::ParticleSystem>();
            SetUpSplash(*effect, nullptr, side, 1u);
            splash->ends.emplace_back(effect);
        }
        // Held as references so that the checks after each step see the drops of that moment.
        const auto& bow = splash->ends[0]->Particles();
        const auto& stern = splash->ends[1]->Particles();
        EXPECT_FALSE(splash->IsSplashing());
        Counter other;
        auto* landed = Core::Event::EventManager::GetEventObject<FinishCrossingEvent>();
        landed->AddListener(&other, &Counter::OnLanded);
        landed->Invoke();
        runtime.Step(0.1f);
        EXPECT_TRUE(splash->IsSplashing());
        ASSERT_FALSE(bow.empty());
        ASSERT_FALSE(stern.empty());
        for (const Engine::Particle& drop : bow) {
            // The end itself is at x = -250, so a smaller x means that the drop has moved outward,
            // away from the hull.
            EXPECT_LT(drop.position.x, -kHalfLength);
            EXPECT_GT(drop.position.y, 0.0f);
        }
        for (const Engine::Particle& drop : stern) {
            EXPECT_GT(drop.position.x, kHalfLength);
        }
        runtime.Step(0.6f);
        EXPECT_FALSE(splash->IsSplashing());
        EXPECT_TRUE(bow.empty() && stern.empty());
        // Stands for leaving the scene. The next landing must still reach the other listener,
        // bringing it to 2, while the splash stays quiet.
        splash->SetEnabled(false);
        landed->Invoke();
        EXPECT_EQ(other.landings, 2);
        EXPECT_FALSE(splash->IsSplashing());
    }
    Core::Event::EventManager::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
