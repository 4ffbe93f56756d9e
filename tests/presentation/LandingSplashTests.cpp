// The landing splash: it plays when a crossing finishes, moves its drops out from the hull and
// hides them again; leaving the scene takes only its own handler off the event.
#include <gtest/gtest.h>

#include "core/event/EventManager.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayEvents.h"
#include "presentation/LandingSplash.h"

namespace Orlek::Tessaly {
namespace {

struct Counter : Core::Event::EventReceiver {
    int landings = 0;
    void OnLanded() { ++landings; }
};

TEST(LandingSplash, PlaysOnLandingAndHidesItsDropsAfterwards) {
    Core::Event::EventManager::ResetForTests();
    {
        Engine::Runtime runtime;
        Engine::GameObject* boat = runtime.scenes().activeScene().CreateGameObject("Boat");
        auto* splash = boat->AddComponent<LandingSplash>();
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* d =
                runtime.scenes().activeScene().CreateGameObject("Drop", boat->transform());
            auto* r = d->AddComponent<Engine::SpriteRenderer>();
            d->SetActive(false);
            splash->drops.emplace_back(r);
        }
        Counter other;
        auto* landed = Core::Event::EventManager::GetEventObject<FinishCrossingEvent>();
        landed->AddListener(&other, &Counter::OnLanded);
        landed->Invoke();
        runtime.Step(0.2f);
        EXPECT_TRUE(splash->IsSplashing());
        EXPECT_TRUE(splash->drops[0]->gameObject()->activeSelf());
        EXPECT_LT(splash->drops[0]->transform()->localPosition().x, -splash->halfLength);
        EXPECT_GT(splash->drops[1]->transform()->localPosition().x, splash->halfLength);
        runtime.Step(0.5f);
        EXPECT_FALSE(splash->IsSplashing());
        EXPECT_FALSE(splash->drops[0]->gameObject()->activeSelf());
        splash->SetEnabled(false);
        landed->Invoke();
        EXPECT_EQ(other.landings, 2);
        EXPECT_FALSE(splash->IsSplashing());
    }
    Core::Event::EventManager::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
