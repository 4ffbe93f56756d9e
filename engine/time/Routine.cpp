// Coroutine plumbing of routines: nesting by symmetric transfer, errors carried to the caller.
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace detail {

// The frame number keeps the scheduler from resuming the routine in the frame where it began
// waiting. `until` matters to Seconds waits only.
void BeginWait(RoutineState& state, RoutineWait kind, double seconds) {
    state.wait = kind;
    state.frame = Time::frameCount();
    state.until = Time::timeAsDouble() + seconds;
}

}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (promise.continuation) {
        // Back to the routine that awaited this one; it rethrows our error if any.
        promise.state->current = promise.continuation;
        return promise.continuation;
    }
    // The outermost routine has nobody to return to, so it leaves its result in the shared state,
    // and the no-op handle hands control back to whoever called resume().
    if (promise.state != nullptr) {
        promise.state->done = true;
        promise.state->error = promise.error;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.continuation = parent;
    promise.state = parent.promise().state;
    // The child shares its parent's state, so its waits land there and the next resume goes
    // straight to the innermost routine.
    promise.state->current = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

// The awaiter owns the child taken by Release(), so destroying a suspended parent's frame also
// frees its nested routines.
Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) {
        child.destroy();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace Orlek::Engine
