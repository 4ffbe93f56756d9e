// Click timing: a press released within 0.3 s of game time clicks, a longer one does not.
#include <gtest/gtest.h>

#include "core/ClickListener.h"
#include "core/IClickHandler.h"
#include "engine/Runtime.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"

namespace {

using Orlek::Core::ClickListener;
using Orlek::Core::IClickHandler;
using Orlek::Engine::GameObject;
using Orlek::Engine::PointerDispatch;
using Orlek::Engine::PointerEventData;
using Orlek::Engine::Runtime;

// Counts into a place the test owns, so calls after its destruction would still show.
class CountingClickHandler : public Orlek::Engine::Component, public IClickHandler {
public:
    explicit CountingClickHandler(int& counter) : clicks(counter) {}
    void HandleClick() override { ++clicks; }

private:
    int& clicks;
};

class ClickListenerTest : public ::testing::Test {
protected:
    // Presses the object at the current game time, then lets `frames` frames of `dt` pass.
    void Press(GameObject* object, int frames, float dt) {
        PointerDispatch::Down(object, PointerEventData{});
        runtime.StepFrames(frames, dt);
        PointerDispatch::Click(object, PointerEventData{});
    }

    Runtime runtime;
};

TEST_F(ClickListenerTest, PressLongerThanThresholdIsNoClick) {
    struct Case {
        double pressAt;
        int frames;
        float dt;
        bool clicks;
    };
    const Case cases[] = {
        {1.0, 1, 0.29f, true},
        {1.0, 1, 0.30f, true},  // exactly the threshold still clicks
        {1.0, 1, 0.31f, false},
        {1.0, 18, 1.0f / 60.0f, true},   // 0.3 s reached frame by frame
        {1.0, 19, 1.0f / 60.0f, false},  // one frame more
        {0.7, 3, 0.1f, true},
        {4000.0, 1, 0.30f, true},  // late in a long session, where floats are coarse
        {4000.0, 1, 0.31f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "press at " << c.pressAt << ", " << c.frames << " x " << c.dt);
        Runtime fresh;
        fresh.Step(static_cast<float>(c.pressAt));
        GameObject* object = GameObject::Create("goat");
        int clicks = 0;
        object->AddComponent<CountingClickHandler>(clicks);
        object->AddComponent<ClickListener>();
        PointerDispatch::Down(object, PointerEventData{});
        fresh.StepFrames(c.frames, c.dt);
        PointerDispatch::Click(object, PointerEventData{});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    }
}

TEST_F(ClickListenerTest, ClickWithoutHandlerDoesNothing) {
    GameObject* object = GameObject::Create("rock");
    object->AddComponent<ClickListener>();
    Press(object, 1, 0.1f);
    // The handler is looked up once, when the listener is created; a later one is not used.
    int clicks = 0;
    object->AddComponent<CountingClickHandler>(clicks);
    Press(object, 1, 0.1f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickListenerTest, ClickWithoutPressIsNoClick) {
    runtime.Step(0.1f);
    GameObject* object = GameObject::Create("wolf");
    int clicks = 0;
    object->AddComponent<CountingClickHandler>(clicks);
    object->AddComponent<ClickListener>();
    PointerDispatch::Click(object, PointerEventData{});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickListenerTest, DestroyedHandlerIsNotCalled) {
    GameObject* object = GameObject::Create("cabbage");
    int clicks = 0;
    auto* handler = object->AddComponent<CountingClickHandler>(clicks);
    object->AddComponent<ClickListener>();
    Orlek::Engine::Destroy(handler);
    runtime.Step(0.1f);
    Press(object, 1, 0.1f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
