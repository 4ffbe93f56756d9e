// Runs started routines once per frame and ends them with their owner.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace Orlek::Engine {

class Component;

/// The running routines of one engine, in start order.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` up to its first wait and keeps it if it has not ended; `owner` may be null.
    /// An error thrown before the first wait leaves this call.
    RoutineHandle Start(Routine routine, const Component* owner);
    /// Stops one routine (a running one ends at its next wait).
    void Stop(RoutineHandle handle);
    /// Stops every routine owned by `owner`.
    void StopAll(const Component* owner);
    /// True while the routine has neither ended nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    /// Number of live routines.
    std::size_t runningCount() const;

    /// Resumes every routine whose wait is over; a routine's error is rethrown after it is removed.
    void Tick();
    /// Stops everything.
    void Clear();

private:
    struct Entry;
    void Compact();
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace Orlek::Engine
