// The two routines behind TaskUtils.
#include "core/TaskUtils.h"

#include <utility>

namespace Orlek::Core {

namespace {

// The action is taken by value: the coroutine frame keeps it alive until it runs.
Engine::Routine RunAfter(std::function<void()> action, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    action();
}

Engine::Routine RunNextFrame(std::function<void()> action) {
    co_await Engine::NextFrame{};
    action();
}

}  // namespace

Engine::RoutineHandle TaskUtils::Schedule(Engine::Component* owner, std::function<void()> action,
                                          float delayedSeconds) {
    if (owner == nullptr || !action) {
        return {};
    }
    // A NaN delay would never come due; treat it, like a negative one, as "as soon as possible".
    if (!(delayedSeconds > 0.0f)) {
        delayedSeconds = 0.0f;
    }
    return owner->StartRoutine(RunAfter(std::move(action), delayedSeconds));
}

Engine::RoutineHandle TaskUtils::ScheduleInNextFrame(Engine::Component* owner,
                                                     std::function<void()> action) {
    if (owner == nullptr || !action) {
        return {};
    }
    return owner->StartRoutine(RunNextFrame(std::move(action)));
}

}  // namespace Orlek::Core
