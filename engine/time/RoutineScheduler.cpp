// Resuming routines: one pass per frame, in start order, stopped ones freed between resumes.
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/detail/Lifecycle.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {
// Summed float frame times drift a little; a wait due within this margin is due.
constexpr double kDueEpsilon = 1e-5;
}  // namespace

// Entries live on the heap because the promise points at `state`; its address must hold while the
// vector grows.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine routine;
    detail::RoutineState state;
    bool stopped = false;
    bool running = false;
};

// Constructor and destructor are defined here, where Entry is a complete type, as the vector of
// unique_ptr needs.
RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

namespace {

bool Due(const detail::RoutineState& state) {
    if (Time::frameCount() <= state.frame) {
        return false;  // never twice in the frame it waited in
    }
    switch (state.wait) {
        case detail::RoutineWait::None:
        case detail::RoutineWait::Frame:
            return true;
        case detail::RoutineWait::Seconds:
            // A wait of 0.5 s begun at 1.0 s is due at 1.5 s, and a clock reading 1.499995 already
            // counts.
            return Time::timeAsDouble() + kDueEpsilon >= state.until;
        case detail::RoutineWait::Until:
            return !state.predicate || state.predicate();
    }
    return true;
}

// Resumes the innermost routine of the chain; returns its error once the chain has ended.
std::exception_ptr Resume(detail::RoutineState& state) {
    // The old wait is cleared before resuming, since the routine may record its next wait during
    // resume() and clearing afterwards would erase it.
    state.wait = detail::RoutineWait::None;
    state.predicate = nullptr;
    state.current.resume();
    return state.done ? state.error : nullptr;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    if (!routine || routine.done()) {
        return {};
    }
    auto owned = std::make_unique<Entry>();
    Entry& entry = *owned;
    entry.id = nextId_++;
    entry.owner = owner;
    entry.routine = std::move(routine);
    entry.state.current = entry.routine.handle();
    // Must be set before the first resume: each co_await copies this pointer into its awaiter.
    entry.routine.handle().promise().state = &entry.state;
    entries_.push_back(std::move(owned));

    entry.running = true;
    // While ticking_ is above zero nothing is compacted, so a routine that stops itself does not
    // have its frame destroyed while running. It is a count because routines may start others from
    // inside a pass.
    ++ticking_;
    std::exception_ptr error;
    try {
        error = Resume(entry.state);
    } catch (...) {
        // Errors are held until the flags and ticking_ are restored, then rethrown below.
        error = std::current_exception();
    }
    entry.running = false;
    --ticking_;
    // A routine that finished or was stopped during its first run gets an empty handle, as there
    // is nothing left to stop.
    const bool ended = entry.state.done || entry.stopped;
    const RoutineHandle result{ended ? 0 : entry.id};
    if (ended) {
        entry.stopped = true;
        if (ticking_ == 0) {
            Compact();
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return result;
}

// Stopping only marks the entry; its frame is freed by Compact, at once when no routine is being
// resumed and otherwise later. An empty handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id && handle.valid()) {
            entry->stopped = true;
        }
    }
    if (ticking_ == 0) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    bool any = false;
    for (auto& entry : entries_) {
        // A null owner is ignored, so routines started without an owner are not stopped as a
        // group.
        if (entry->owner == owner && owner != nullptr && !entry->stopped) {
            entry->stopped = true;
            any = true;
        }
    }
    if (any && ticking_ == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.valid() && std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
               return entry->id == handle.id && !entry->stopped && !entry->state.done;
           });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return !e->stopped && !e->state.done; }));
}

void RoutineScheduler::Tick() {
    detail::ErrorCollector errors;
    ++ticking_;
    const std::size_t count = entries_.size();  // routines started during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        // A resumed routine may start another and make entries_ reallocate. The reference stays
        // valid because it names the heap object, and the loop uses an index for the same reason.
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.state.done) {
            continue;
        }
        bool due = false;
        // A WaitUntil predicate is caller code and may throw; `due` starts false, so the routine
        // is not resumed in that case.
        errors.Run([&] { due = Due(entry.state); });
        if (!due) {
            continue;
        }
        entry.running = true;
        errors.Run([&] {
            if (std::exception_ptr error = Resume(entry.state)) {
                // Marked before the rethrow so that Compact removes the failed routine.
                entry.stopped = true;
                std::rethrow_exception(error);
            }
        });
        entry.running = false;
        if (entry.state.done) {
            entry.stopped = true;
        }
    }
    --ticking_;
    if (ticking_ == 0) {
        Compact();
    }
    // Comes last, so that an error leaves only after ticking_ is lowered and ended routines are
    // removed.
    errors.Rethrow();
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_) {
        entry->stopped = true;
    }
    if (ticking_ == 0) {
        Compact();
    }
}

// Dead entries leave entries_ before any is destroyed, so destructors that call back find a
// consistent list. The raised ticking_ keeps those calls from compacting again; what they stop
// waits for the next Compact. The stable partition preserves start order.
void RoutineScheduler::Compact() {
    // Destroying a frame runs its locals' destructors, which may stop more routines.
    std::vector<std::unique_ptr<Entry>> dead;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& entry) { return !entry->stopped; });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    ++ticking_;
    dead.clear();
    --ticking_;
}

}  // namespace Orlek::Engine
