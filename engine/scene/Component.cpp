// Component state changes, routed through the lifecycle.
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine {

// Turns changes on a component into work for the rest of the engine. A new enabled flag leads to a
// lifecycle refresh, a new order only marks the shared order as dirty, and routines start in the
// current Runtime with this component as their owner.
Component::Component() = default;

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Refresh receives only the component, so enabled_ must hold its new value by now.
    detail::Lifecycle::Refresh(*this);
}

void Component::SetExecutionOrder(int order) {
    if (executionOrder_ != order) {
        executionOrder_ = order;
        Runtime::Current().internals().orderDirty = true;
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component whose enabled_ is true is still refused while its object is inactive.
    if (!activeAndEnabled_) {
        Log::Warning("StartRoutine on '" + name() + "' of '" + gameObject_->name() +
                     "': the component is not active, the routine is dropped");
        return {};
    }
    return Runtime::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().routines().StopAll(this);
}

}  // namespace Orlek::Engine
