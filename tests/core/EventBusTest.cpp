// The event bus: one instance per class, handler lists replaced not edited, snapshot dispatch,
// failures reaching the publisher, and handlers of destroyed receivers skipped and dropped.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/AOrlekEvent.h"
#include "core/event/EventManager.h"
#include "core/event/EventReceiver.h"
#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "flow/FlowEvents.h"
#include "play/PlayEvents.h"

namespace {

using Orlek::Core::Event::AOrlekEvent;
using Orlek::Core::Event::EventManager;
using Orlek::Core::Event::EventReceiver;
using Orlek::Tessaly::CrossRiverEvent;
using Orlek::Tessaly::ResetCallLocation;
using Orlek::Tessaly::ResetLevelEvent;
using Orlek::Tessaly::UndoTurnEvent;
using Orlek::Tessaly::UpdateKeyValueEvent;

class PingEvent final : public AOrlekEvent<> {};
class TripleEvent final : public AOrlekEvent<int, bool, std::string> {};

using Log = std::vector<std::string>;

// A receiver that writes each call into a shared log under its own name.
class Recorder : public Orlek::Engine::Object {
public:
    Recorder(std::string name, Log& into) : Object(std::move(name)), log(into) {}

    void OnA() { log.push_back(name() + ".A"); }
    void OnB() { log.push_back(name() + ".B"); }
    void OnReset(ResetCallLocation where) {
        log.push_back(name() + (where == ResetCallLocation::FromFailPopup ? ":fail" : ":other"));
    }
    void OnKeys(int total, int delta) {
        log.push_back(name() + ":" + std::to_string(total) + "/" + std::to_string(delta));
    }
    void OnTriple(int n, bool flag, std::string text) {
        log.push_back(name() + ":" + std::to_string(n) + (flag ? "y" : "n") + text);
    }
    void Throw() { throw std::runtime_error("handler failed"); }

    // Handlers that change the event they are running on.
    void AddPartnerA() {
        EventManager::GetEventObject<PingEvent>()->AddListener(partner, &Recorder::OnA);
    }
    void RemovePartnerA() {
        EventManager::GetEventObject<PingEvent>()->RemoveListener(partner, &Recorder::OnA);
    }
    void ClearAll() { EventManager::GetEventObject<PingEvent>()->RemoveAllListeners(); }

    Recorder* partner = nullptr;

private:
    Log& log;
};

// Handler declared on a base class, registered through a derived receiver.
class DerivedRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// An advert-service-like receiver that is no engine Object.
class Service : public EventReceiver {
public:
    explicit Service(Log& into) : log(into) {}
    void OnPing() { log.push_back("service"); }

private:
    Log& log;
};

// A component subscriber, counting into a place the test owns.
class PingListener : public Orlek::Engine::Component {
public:
    explicit PingListener(int& counter) : calls(counter) {}
    void OnPing() { ++calls; }

private:
    int& calls;
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::ResetForTests(); }
    void TearDown() override { EventManager::ResetForTests(); }

    PingEvent& ping = *EventManager::GetEventObject<PingEvent>();
    Log log;
    Recorder a{"a", log};
    Recorder b{"b", log};
};

TEST_F(EventBusTest, RegistryHandsOutOneInstancePerClass) {
    auto* first = EventManager::GetEventObject<CrossRiverEvent>();
    first->AddListener(&a, &Recorder::OnA);
    auto* later = EventManager::GetEventObject<CrossRiverEvent>();
    EXPECT_EQ(first, later);
    EXPECT_EQ(later->ListenerCount(), 1);

    // Same handler signature, different class: a different instance with its own handlers.
    auto* undo = EventManager::GetEventObject<UndoTurnEvent>();
    EXPECT_NE(static_cast<void*>(undo), static_cast<void*>(first));
    EXPECT_EQ(undo->ListenerCount(), 0);
    undo->Invoke();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, EmptyEventIsANoOp) {
    ping.Invoke();
    ping.RemoveAllListeners();
    ping.RemoveListener(&a, &Recorder::OnA);
    EXPECT_EQ(ping.ListenerCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, HandlersRunInRegistrationOrderWithTheSameArguments) {
    auto* reset = EventManager::GetEventObject<ResetLevelEvent>();
    reset->AddListener(&a, &Recorder::OnReset);
    reset->AddListener(&b, &Recorder::OnReset);
    reset->Invoke(ResetCallLocation::FromFailPopup);
    EXPECT_EQ(log, (Log{"a:fail", "b:fail"}));

    log.clear();
    auto* keys = EventManager::GetEventObject<UpdateKeyValueEvent>();
    keys->AddListener(&b, &Recorder::OnKeys);
    keys->Invoke(13, 3);
    auto* triple = EventManager::GetEventObject<TripleEvent>();
    triple->AddListener(&a, &Recorder::OnTriple);
    triple->Invoke(7, true, "x");
    EXPECT_EQ(log, (Log{"b:13/3", "a:7yx"}));
}

TEST_F(EventBusTest, DuplicatesCountAndRunTwiceAndRemoveOneAtATime) {
    ping.AddListener(&a, &Recorder::OnA);
    ping.AddListener(&a, &Recorder::OnA);
    EXPECT_EQ(ping.ListenerCount(), 2);
    ping.Invoke();
    EXPECT_EQ(log, (Log{"a.A", "a.A"}));

    ping.RemoveListener(&a, &Recorder::OnA);
    EXPECT_EQ(ping.ListenerCount(), 1);
    log.clear();
    ping.Invoke();
    EXPECT_EQ(log, (Log{"a.A"}));
}

TEST_F(EventBusTest, RemoveListenerTakesTheMostRecentEqualRegistration) {
    ping.AddListener(&a, &Recorder::OnA);
    ping.AddListener(&b, &Recorder::OnA);
    ping.AddListener(&a, &Recorder::OnA);
    ping.RemoveListener(&a, &Recorder::OnA);
    ping.Invoke();
    EXPECT_EQ(log, (Log{"a.A", "b.A"}));
}

TEST_F(EventBusTest, RemoveListenerNeedsTheSameReceiverAndTheSameMethod) {
    ping.AddListener(&a, &Recorder::OnA);
    ping.RemoveListener(&b, &Recorder::OnA);  // other receiver
    ping.RemoveListener(&a, &Recorder::OnB);  // other method
    EXPECT_EQ(ping.ListenerCount(), 1);

    DerivedRecorder d{"d", log};
    ping.AddListener(&d, &Recorder::OnB);
    ping.RemoveListener(static_cast<Recorder*>(&d), &Recorder::OnB);  // same object, seen as base
    ping.Invoke();
    EXPECT_EQ(log, (Log{"a.A", "d.B"}));
}

TEST_F(EventBusTest, RemoveAllListenersDropsEveryonesHandlers) {
    ping.AddListener(&a, &Recorder::OnA);
    ping.AddListener(&b, &Recorder::OnB);
    ping.RemoveAllListeners();
    EXPECT_EQ(ping.ListenerCount(), 0);
    ping.Invoke();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, ChangesDuringInvokeTakeEffectFromTheNextInvoke) {
    struct Case {
        const char* name;
        void (Recorder::*change)();
        Log first;
        Log second;
    };
    const Case cases[] = {
        // b is added by a: not called in the running Invoke.
        {"add", &Recorder::AddPartnerA, {}, {"b.A"}},
        // b is removed by a: still called in the running Invoke.
        {"remove", &Recorder::RemovePartnerA, {"b.A"}, {}},
        // a clears the event: b still runs this time.
        {"clear", &Recorder::ClearAll, {"b.A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::ResetForTests();
        log.clear();
        a.partner = &b;
        ping.AddListener(&a, c.change);
        if (c.change != &Recorder::AddPartnerA) {
            ping.AddListener(&b, &Recorder::OnA);
        }
        ping.Invoke();
        EXPECT_EQ(log, c.first);
        log.clear();
        ping.RemoveListener(&a, c.change);
        ping.Invoke();
        EXPECT_EQ(log, c.second);
    }
}

TEST_F(EventBusTest, ThrowingHandlerStopsTheInvokeAndReachesThePublisher) {
    ping.AddListener(&a, &Recorder::OnA);
    ping.AddListener(&b, &Recorder::Throw);
    ping.AddListener(&a, &Recorder::OnB);
    EXPECT_THROW(ping.Invoke(), std::runtime_error);
    EXPECT_EQ(log, (Log{"a.A"}));
    // The list itself is unharmed.
    EXPECT_EQ(ping.ListenerCount(), 3);
}

TEST_F(EventBusTest, DestroyedReceiverIsSkippedAndDropped) {
    auto gone = std::make_unique<Recorder>("gone", log);
    ping.AddListener(&a, &Recorder::OnA);
    ping.AddListener(gone.get(), &Recorder::OnA);
    ping.AddListener(&b, &Recorder::OnA);
    gone.reset();
    EXPECT_EQ(ping.ListenerCount(), 2);
    ping.Invoke();
    EXPECT_EQ(log, (Log{"a.A", "b.A"}));
    // Dropped: removing a live handler afterwards leaves exactly the other live one.
    ping.RemoveListener(&a, &Recorder::OnA);
    log.clear();
    ping.Invoke();
    EXPECT_EQ(log, (Log{"b.A"}));
}

TEST_F(EventBusTest, DestroyedComponentIsSkippedAfterTheFrameThatDestroysIt) {
    Orlek::Engine::Runtime runtime;
    int calls = 0;
    auto* object = Orlek::Engine::GameObject::Create("controller");
    ping.AddListener(object->AddComponent<PingListener>(calls), &PingListener::OnPing);
    Orlek::Engine::Destroy(object);
    ping.Invoke();  // destruction waits for the end of the frame
    runtime.Step(0.02f);
    ping.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ping.ListenerCount(), 0);
}

TEST_F(EventBusTest, ReceiverOutsideTheEngineIsSkippedOnceDestroyed) {
    auto service = std::make_unique<Service>(log);
    ping.AddListener(service.get(), &Service::OnPing);
    ping.Invoke();
    // A moved-to service is another receiver: the old registration does not follow it.
    Service moved = std::move(*service);
    service.reset();
    ping.Invoke();
    EXPECT_EQ(log, (Log{"service"}));
    EXPECT_EQ(ping.ListenerCount(), 0);
}

TEST_F(EventBusTest, ResetForTestsClearsHandlersButKeepsInstances) {
    ping.AddListener(&a, &Recorder::OnA);
    EventManager::ResetForTests();
    EXPECT_EQ(EventManager::GetEventObject<PingEvent>(), &ping);
    EXPECT_EQ(ping.ListenerCount(), 0);
}

}  // namespace
