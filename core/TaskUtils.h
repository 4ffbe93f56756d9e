// Running an action later on a component's routines, so it dies with the component.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Orlek::Core {

/// Delayed and next-frame actions bound to an owner component.
class TaskUtils {
public:
    TaskUtils() = delete;

    /// Runs `action` once after `delayedSeconds` of game time, unless `owner` is disabled,
    /// destroyed or stops the routine first. Empty handle when nothing could be started.
    static Engine::RoutineHandle Schedule(Engine::Component* owner, std::function<void()> action,
                                          float delayedSeconds);

    /// Runs `action` once in the next frame, on the same terms as Schedule.
    static Engine::RoutineHandle ScheduleInNextFrame(Engine::Component* owner,
                                                     std::function<void()> action);
};

}  // namespace Orlek::Core
