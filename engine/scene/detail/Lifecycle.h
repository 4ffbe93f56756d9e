// Engine-private: the one place that calls lifecycle hooks and changes liveness.
#pragma once

#include <exception>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine::detail {

/// Friend of the scene classes; all state changes of the lifecycle go through here.
struct Lifecycle {
    /// A component was just attached to its object.
    static void Attached(Component& component);
    /// Brings a component's callbacks in line with its enabled and active state.
    static void Refresh(Component& component);
    /// Recomputes activeInHierarchy under `object` and refreshes the affected components.
    static void RefreshHierarchy(GameObject& object);

    /// Opens a construction batch (builders): Awake/OnEnable wait until it closes.
    static void BeginBatch();
    /// Closes a batch; the outermost close wakes its components in execution order.
    static void EndBatch();

    /// Destroys objects now: OnDisable, OnDestroy, references cleared, memory freed.
    static void DestroyNow(const std::vector<Object*>& objects);
    /// Marks an object as queued for destruction.
    static void MarkPending(Object& object) { object.destroyPending_ = true; }
    /// True once Start has been called.
    static bool Started(const Component& c) { return c.started_; }
    /// Records that Start is being called.
    static void SetStarted(Component& c) { c.started_ = true; }
    /// Creation order, the tie-break of equal execution orders.
    static std::uint64_t Sequence(const Component& c) { return c.sequence_; }
};

/// Runs callbacks one after another and keeps the first error to rethrow later, so that one
/// failing component does not leave the others half-updated.
class ErrorCollector {
public:
    template <class F>
    void Run(F&& f) {
        try {
            f();
        } catch (...) {
            Keep(std::current_exception());
        }
    }
    /// Keeps `error` if it is the first; logs later ones.
    void Keep(std::exception_ptr error);
    /// Rethrows the first error, if any, and forgets it.
    void Rethrow();
    /// True when an error is kept.
    bool HasError() const { return static_cast<bool>(first_); }

private:
    std::exception_ptr first_;
};

/// Runs `build` inside a construction batch; components wake once it has returned.
template <class Build>
void RunInBatch(Build&& build) {
    Lifecycle::BeginBatch();
    try {
        build();
    } catch (...) {
        Lifecycle::EndBatch();
        throw;
    }
    Lifecycle::EndBatch();
}

}  // namespace Orlek::Engine::detail
