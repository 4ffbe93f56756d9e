// The engine instance and its frame: the fixed order every phase runs in.
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine {

namespace {

// Drives the engine one frame at a time and keeps track of which engine is current. Step makes its
// engine current, starts newly enabled components ahead of the fixed and Update phases, and puts
// each callback's errors into one collector. Objects queued for destruction stay alive until the
// phases and the render hook are done, which lets the phases work on plain component pointers. The
// scene switch comes last, and only then is a collected error rethrown.
Runtime* current = nullptr;

bool RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) {
        return a->executionOrder() < b->executionOrder();
    }
    // Equal execution orders fall back to the sequence number, so the order does not depend on how
    // the list was arranged before.
    return detail::Lifecycle::Sequence(*a) < detail::Lifecycle::Sequence(*b);
}

void SortByOrder(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), RunsBefore);
}

// Starts every component that became enabled since the last pass, in execution order.
void RunStarts(Runtime::Internals& in, detail::ErrorCollector& errors) {
    if (in.pendingStart.empty()) {
        return;
    }
    // Components enabled by a Start wait for the next pass (the next phase).
    std::vector<Component*> due = std::move(in.pendingStart);
    in.pendingStart.clear();
    SortByOrder(due);
    for (Component* component : due) {
        // A component disabled since it was queued is skipped and leaves the list here, so it
        // starts only if it is queued again.
        if (!detail::Lifecycle::Started(*component) && component->isActiveAndEnabled()) {
            // Marked before the call, so a Start that throws is not repeated and the component
            // still takes part in later phases.
            detail::Lifecycle::SetStarted(*component);
            errors.Run([component] { component->Start(); });
        }
    }
}

template <class Call>
void RunPhase(Runtime::Internals& in, detail::ErrorCollector& errors, Call call) {
    if (in.orderDirty) {
        SortByOrder(in.components);
        in.orderDirty = false;
    }
    // Callbacks may change in.components, so the loop runs over a copy; a component added
    // meanwhile joins at the next phase.
    in.phase.assign(in.components.begin(), in.components.end());
    for (Component* component : in.phase) {
        // Nothing is freed during a phase, so the snapshot stays valid.
        if (component->isActiveAndEnabled() && detail::Lifecycle::Started(*component)) {
            errors.Run([&] { call(*component); });
        }
    }
}

void FlushDestroys(Runtime::Internals& in, double now, detail::ErrorCollector& errors) {
    // Moves due entries to the back and keeps both groups in order. At now = 2.0, the times 1.5,
    // 3.0, 2.0 become 3.0 | 1.5, 2.0: an entry due exactly now is destroyed.
    auto due = std::stable_partition(in.delayedDestroys.begin(), in.delayedDestroys.end(),
                                     [now](const auto& entry) { return entry.first > now; });
    for (auto it = due; it != in.delayedDestroys.end(); ++it) {
        in.destroyQueue.push_back(it->second);
    }
    in.delayedDestroys.erase(due, in.delayedDestroys.end());

    // OnDestroy may destroy more; keep going until the queue stays empty.
    while (!in.destroyQueue.empty()) {
        // Takes the whole batch out first, so whatever OnDestroy queues lands in a fresh list for
        // the next round.
        std::vector<Ref<Object>> queue = std::move(in.destroyQueue);
        in.destroyQueue.clear();
        std::vector<Object*> objects;
        for (const Ref<Object>& ref : queue) {
            if (Object* object = ref.Get()) {
                objects.push_back(object);
            }
        }
        errors.Run([&] { detail::Lifecycle::DestroyNow(objects); });
    }
}

}  // namespace

// The previous engine is remembered before the body replaces it, so the destructor can put it
// back.
Runtime::Runtime() : previous_(current), internals_(std::make_unique<Internals>()) {
    current = this;
}

Runtime::~Runtime() {
    // Teardown makes this engine current, so callbacks that ask for Current() reach the one being
    // destroyed even if another was current.
    Runtime* outer = current;
    current = this;
    // An exception leaving a destructor would end the process, so errors are logged and the
    // remaining cleanup still runs.
    try {
        internals_->scenes.UnloadAll();
    } catch (const std::exception& error) {
        Log::Error(std::string("engine teardown: ") + error.what());
    } catch (...) {
        Log::Error("engine teardown: unknown error");
    }
    internals_->routines.Clear();
    internals_->tweens.Clear();
    internals_.reset();
    current = outer == this ? previous_ : outer;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        throw std::logic_error("no engine Runtime exists; create one first");
    }
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::Step(float dt) {
    Internals& in = *internals_;
    // A nested Step would refill in.phase while the outer RunPhase is still looping over it.
    if (in.inFrame) {
        throw std::logic_error("Runtime::Step called from inside a frame");
    }
    struct FrameScope {
        Runtime& runtime;
        Runtime* outer;
        explicit FrameScope(Runtime& r) : runtime(r), outer(current) {
            current = &r;
            r.internals_->inFrame = true;
        }
        // Runs also when Rethrow leaves Step with an exception; otherwise inFrame would stay set
        // and every later Step would be refused.
        ~FrameScope() {
            runtime.internals_->inFrame = false;
            runtime.clock_.SetInFixedStep(false);
            current = outer;
        }
    } scope(*this);

    detail::ErrorCollector errors;
    // Comes before the input hook, so that input is handled with this frame's time.
    clock_.BeginFrame(dt);
    if (in.inputHook) {
        errors.Run(in.inputHook);
    }

    const int fixedSteps = clock_.TakeFixedSteps();
    for (int step = 0; step < fixedSteps; ++step) {
        // Repeated for each fixed step, so a component enabled in one step is started before the
        // next FixedUpdate.
        RunStarts(in, errors);
        clock_.SetInFixedStep(true);
        RunPhase(in, errors, [](Component& c) { c.FixedUpdate(); });
        clock_.SetInFixedStep(false);
    }
    // Needed even after fixed steps, and when there were none. This is the frame's last start
    // pass: a component enabled during Update misses this LateUpdate and starts in the next Step.
    RunStarts(in, errors);
    RunPhase(in, errors, [](Component& c) { c.Update(); });
    errors.Run([&] { in.routines.Tick(); });
    errors.Run([&] { in.tweens.Update(clock_.deltaTime(), clock_.frameCount()); });
    RunPhase(in, errors, [](Component& c) { c.LateUpdate(); });
    if (in.renderHook) {
        errors.Run(in.renderHook);
    }
    FlushDestroys(in, clock_.time(), errors);
    errors.Run([&] { in.scenes.ProcessSwitch(); });
    // Throwing any earlier would skip the destroys and the scene switch.
    errors.Rethrow();
}

void Runtime::Step() {
    Step(internals_->driver->NextFrameDelta());
}

void Runtime::StepFrames(int frames, float dt) {
    // An error rethrown by one frame ends the run, and the remaining frames are not stepped.
    for (int frame = 0; frame < frames; ++frame) {
        Step(dt);
    }
}

bool Runtime::inFrame() const {
    return internals_->inFrame;
}

void Runtime::SetClockDriver(std::unique_ptr<IClockDriver> driver) {
    // Null selects the manual driver, so Step() can use the driver without a check.
    internals_->driver = driver ? std::move(driver) : std::make_unique<ManualClockDriver>();
}

void Runtime::SetInputHook(std::function<void()> hook) {
    internals_->inputHook = std::move(hook);
}

void Runtime::SetRenderHook(std::function<void()> hook) {
    internals_->renderHook = std::move(hook);
}

SceneManager& Runtime::scenes() {
    return internals_->scenes;
}
RoutineScheduler& Runtime::routines() {
    return internals_->routines;
}
TweenManager& Runtime::tweens() {
    return internals_->tweens;
}
TemplateRegistry& Runtime::templates() {
    return internals_->templates;
}
RandomGenerator& Runtime::random() {
    return internals_->random;
}
DeviceState& Runtime::device() {
    return internals_->device;
}

}  // namespace Orlek::Engine
