// Base class of behaviour attached to a GameObject, and the one description of the lifecycle.
//
// Lifecycle (every component, every build):
//  - Awake: once, when the component first is on an object that is active in the hierarchy.
//    AddComponent calls it at once; inside a scene or template builder it waits until the builder
//    has returned, so the builder can wire fields first. Within one batch, components run in
//    executionOrder (lower first), then in the order they were added.
//  - OnEnable: right after Awake, and each time the component becomes enabled and active in
//    the hierarchy again. OnDisable: each time it stops being so (SetEnabled(false),
//    SetActive(false) on it or a parent, re-parenting under an inactive parent, destruction).
//    All routines of a component end when it is disabled.
//  - Start: once, before the component's first FixedUpdate or Update, at the start of the
//    frame's fixed or update phase after it was enabled.
//  - A frame: input -> FixedUpdate (zero or more fixed steps of 0.02 s) -> Update -> routines ->
//    tweens -> LateUpdate -> render -> deferred destroys -> scene switch. Each phase runs the
//    active, enabled, started components in executionOrder, then creation order. One disabled
//    during a phase is skipped at once; a new one waits for its Start, which runs before the
//    next fixed step or Update phase (so in the next frame when added in Update or later).
//  - Destroy: queued; at the end of the frame the component gets OnDisable (if enabled) and
//    OnDestroy (if it was awake), then references to it read empty and it is freed.
#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Orlek::Engine {

class GameObject;
class Transform;

/// Behaviour attached to a GameObject; override the lifecycle hooks you need.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Called once before anything else (see the lifecycle above).
    virtual void Awake() {}
    /// Called when the component becomes enabled and active in the hierarchy.
    virtual void OnEnable() {}
    /// Called once before the first FixedUpdate or Update.
    virtual void Start() {}
    /// Called every frame.
    virtual void Update() {}
    /// Called at each fixed step.
    virtual void FixedUpdate() {}
    /// Called every frame after all Updates, routines and tweens.
    virtual void LateUpdate() {}
    /// Called when the component stops being enabled and active.
    virtual void OnDisable() {}
    /// Called once when the component or its object is destroyed (if it was awake).
    virtual void OnDestroy() {}

    /// The object this component is attached to.
    GameObject* gameObject() const { return gameObject_; }
    /// The transform of that object.
    Transform* transform() const;

    /// The component's own enabled flag.
    bool enabled() const { return enabled_; }
    /// Enables or disables the component (OnEnable/OnDisable as the state changes).
    void SetEnabled(bool enabled);
    /// True while enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    /// Lower runs first in every phase; default 0.
    int executionOrder() const { return executionOrder_; }
    /// Sets the execution order (takes effect from the next phase).
    void SetExecutionOrder(int order);

    /// Starts `routine` on this component; it runs at once up to its first wait.
    /// An inactive component cannot run routines: the routine is dropped and the handle empty.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this component (no effect if already ended).
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine of this component.
    void StopAllRoutines();

    /// The first component of type T on the same object.
    template <class T>
    T* GetComponent() const;

protected:
    /// Called once as soon as the component is attached, before Awake (engine components
    /// use it to set up their object).
    virtual void OnAttached() {}

private:
    friend struct detail::Lifecycle;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    std::uint64_t sequence_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool inBatch_ = false;
    bool destroyed_ = false;
};

}  // namespace Orlek::Engine

// Components are used with their objects; the template bodies above live there.
#include "engine/scene/GameObject.h"
