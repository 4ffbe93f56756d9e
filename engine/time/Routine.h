// Routines: C++20 coroutines run by the frame loop, waiting on game time or frames.
//
//   Routine Blink(Ref<Image> image) {
//       for (int i = 0; i < 3; ++i) {
//           co_await WaitForSeconds{0.5f};
//           image->SetEnabled(!image->enabled());
//       }
//       co_await NextFrame{};
//       co_await Fade(image);  // nested routines run in place and may throw to the caller
//   }
//
// Pass what a routine needs as parameters (they live in the coroutine frame). A lambda's
// captures live in the lambda object, not in the frame, so a capturing lambda must outlive
// the routine it starts.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Orlek::Engine {

/// Suspends the routine until `seconds` of game time have passed (never in the same frame).
struct WaitForSeconds {
    float seconds = 0.0f;
};

/// Suspends the routine until the next frame.
struct NextFrame {};

/// Suspends the routine until `predicate` returns true (checked once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
};

/// Identifies a started routine so that it can be stopped; empty when default-constructed.
struct RoutineHandle {
    std::uint64_t id = 0;
    /// True for a handle of a routine that was started.
    bool valid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {

enum class RoutineWait { None, Frame, Seconds, Until };

/// The state of one started chain of routines, shared by the nested ones.
struct RoutineState {
    std::coroutine_handle<> current;  // innermost suspended routine
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::function<bool()> predicate;
    std::exception_ptr error;
    bool done = false;
};

/// Records a wait in the state (reads the engine clock).
void BeginWait(RoutineState& state, RoutineWait kind, double seconds);

}  // namespace detail

/// A coroutine run by the frame loop; start it with Component::StartRoutine or co_await it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    template <detail::RoutineWait Kind>
    struct WaitAwaiter {
        detail::RoutineState* state;
        double seconds;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) { detail::BeginWait(*state, Kind, seconds); }
        void await_resume() noexcept {}
    };

    struct UntilAwaiter {
        detail::RoutineState* state;
        std::function<bool()> predicate;
        bool await_ready() { return !predicate || predicate(); }
        void await_suspend(std::coroutine_handle<>) {
            state->predicate = std::move(predicate);
            detail::BeginWait(*state, detail::RoutineWait::Until, 0.0);
        }
        void await_resume() noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~NestedAwaiter();
        NestedAwaiter(Handle h) : child(h) {}  // NOLINT(google-explicit-constructor)
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter<detail::RoutineWait::Seconds> await_transform(WaitForSeconds wait) {
            return {state, wait.seconds};
        }
        WaitAwaiter<detail::RoutineWait::Frame> await_transform(NextFrame) { return {state, 0.0}; }
        UntilAwaiter await_transform(WaitUntil wait) { return {state, std::move(wait.predicate)}; }
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when it holds a coroutine.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// True once the coroutine ran to its end.
    bool done() const { return !handle_ || handle_.done(); }

    /// The coroutine (for the scheduler).
    Handle handle() const { return handle_; }
    /// Gives up ownership of the coroutine (for nesting).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace Orlek::Engine
