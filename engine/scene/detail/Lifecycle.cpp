// The lifecycle: waking, enabling, disabling and destroying components and objects.
#include "engine/scene/detail/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine::detail {

namespace {

Runtime::Internals& In() {
    return Runtime::Current().internals();
}

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    // A parent is listed before its children, and inactive objects are included.
    out.push_back(&object);
    for (Transform* child : object.transform()->children()) {
        CollectSubtree(*child->gameObject(), out);
    }
}

bool RunsEarlier(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) {
        return a->executionOrder() < b->executionOrder();
    }
    // Each attached component takes its own number from the counter, so equal execution orders
    // fall back to creation order.
    return Lifecycle::Sequence(*a) < Lifecycle::Sequence(*b);
}

}  // namespace

void ErrorCollector::Keep(std::exception_ptr error) {
    if (!first_) {
        first_ = error;
        return;
    }
    // An exception_ptr gives no direct access to its message, so the error is thrown again here
    // just to log it.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("further error in the same frame: ") + e.what());
    } catch (...) {
        Log::Error("further unknown error in the same frame");
    }
}

void ErrorCollector::Rethrow() {
    if (first_) {
        // The kept error is cleared before the throw, leaving the collector empty.
        std::rethrow_exception(std::exchange(first_, nullptr));
    }
}

void Lifecycle::Attached(Component& component) {
    Runtime::Internals& in = In();
    component.sequence_ = in.nextSequence++;
    if (component.gameObject_->destroying_) {
        // Added while its object is being destroyed: it goes with the object, unwoken.
        component.destroyed_ = true;
        return;
    }
    // Called at once even inside a batch, so it comes before Awake, which may be put off until the
    // batch closes.
    component.OnAttached();
    in.components.push_back(&component);
    // The component was added at the end of the list, which may not be its place in execution
    // order.
    in.orderDirty = true;
    if (in.batchDepth > 0) {
        component.inBatch_ = true;
        in.batch.push_back(&component);
        return;
    }
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    // A batched component is left for EndBatch, and a destroyed one gets no more callbacks from
    // here.
    if (component.inBatch_ || component.destroyed_) {
        return;
    }
    GameObject& object = *component.gameObject_;
    if (!component.awake_ && object.activeInHierarchy_) {
        // Set before the call, so a Refresh set off from inside Awake does not wake the component
        // twice. Waking depends on the active object alone: a component with enabled_ off still
        // gets Awake, but no OnEnable.
        component.awake_ = true;
        component.Awake();
    }
    // Worked out after Awake, which may itself have disabled or destroyed the component or
    // deactivated its object.
    const bool wanted = component.awake_ && component.enabled_ && object.activeInHierarchy_ &&
                        !component.destroyed_;
    if (wanted == component.activeAndEnabled_) {
        return;
    }
    // Stored before the callback, so a nested Refresh compares against the new state and does not
    // repeat the same call.
    component.activeAndEnabled_ = wanted;
    Runtime::Internals& in = In();
    if (wanted) {
        if (!component.started_) {
            // Start is only queued here, not called, so OnEnable runs ahead of it.
            in.pendingStart.push_back(&component);
        }
        component.OnEnable();
    } else {
        in.routines.StopAll(&component);
        component.OnDisable();
    }
}

void Lifecycle::RefreshHierarchy(GameObject& root) {
    std::vector<GameObject*> changed;
    auto recompute = [&changed](auto& self, GameObject& object) -> void {
        const Transform* parent = object.transform_.parent();
        const bool active =
            object.activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
        // A child's flag depends only on its own activeSelf_ and its parent's flag, so where an
        // object does not change the subtree below it needs no visit. Deactivating a root thus
        // stops at a child that was already switched off.
        if (active == object.activeInHierarchy_) {
            return;
        }
        object.activeInHierarchy_ = active;
        changed.push_back(&object);
        for (Transform* child : object.transform_.children()) {
            self(self, *child->gameObject());
        }
    };
    recompute(recompute, root);
    // Flags first, callbacks after: a callback sees the whole subtree in its new state.
    ErrorCollector errors;
    for (GameObject* object : changed) {
        for (Component* component : object->components()) {
            errors.Run([component] { Refresh(*component); });
        }
    }
    errors.Rethrow();
}

void Lifecycle::BeginBatch() {
    ++In().batchDepth;
}

void Lifecycle::EndBatch() {
    Runtime::Internals& in = In();
    // An inner close only lowers the count; the components wait for the outermost one.
    if (--in.batchDepth > 0) {
        return;
    }
    // Moved out first, because callbacks below may attach components or open a new batch, which
    // then fills an empty list.
    std::vector<Component*> batch = std::move(in.batch);
    in.batch.clear();
    std::stable_sort(batch.begin(), batch.end(), RunsEarlier);
    // All marks are cleared before the first callback, since Refresh skips marked components. If
    // one Awake causes a later component to be refreshed early, its own turn then finds nothing
    // left to do.
    for (Component* component : batch) {
        component->inBatch_ = false;
    }
    ErrorCollector errors;
    for (Component* component : batch) {
        errors.Run([component] { Refresh(*component); });
    }
    errors.Rethrow();
}

void Lifecycle::DestroyNow(const std::vector<Object*>& objects) {
    Runtime::Internals& in = In();
    std::vector<GameObject*> roots;
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    for (Object* object : objects) {
        if (object == nullptr || !object->alive()) {
            continue;
        }
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            if (gameObject->destroying_) {
                continue;
            }
            roots.push_back(gameObject);
            std::vector<GameObject*> subtree;
            CollectSubtree(*gameObject, subtree);
            for (GameObject* member : subtree) {
                // When a child is listed ahead of its parent, it is already marked here and enters
                // doomedObjects only once.
                if (!member->destroying_) {
                    member->destroying_ = true;
                    doomedObjects.push_back(member);
                }
            }
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            if (!component->destroyed_ && !component->gameObject_->destroying_) {
                doomedComponents.push_back(component);
            }
        } else {
            Log::Warning("Destroy: a Transform goes only with its GameObject; ignored");
        }
    }
    // A component whose object is doomed later in the list goes with the object.
    std::erase_if(doomedComponents, [](const Component* c) { return c->gameObject_->destroying_; });

    std::vector<Component*> all;
    for (GameObject* object : doomedObjects) {
        for (const auto& component : object->components_) {
            all.push_back(component.get());
        }
    }
    all.insert(all.end(), doomedComponents.begin(), doomedComponents.end());
    // Marked before any callback runs, so Refresh ignores the whole doomed set and no OnDisable
    // can wake or enable one of its members again.
    for (Component* component : all) {
        component->destroyed_ = true;
    }

    ErrorCollector errors;
    for (Component* component : all) {
        if (component->activeAndEnabled_) {
            // Cleared by hand, because Refresh no longer acts on a destroyed component.
            component->activeAndEnabled_ = false;
            in.routines.StopAll(component);
            errors.Run([component] { component->OnDisable(); });
        }
    }
    // A second pass, so every OnDisable has run before the first OnDestroy. Components that never
    // woke get no OnDestroy.
    for (Component* component : all) {
        if (component->awake_) {
            errors.Run([component] { component->OnDestroy(); });
        }
    }

    // Callbacks may have added children or components; they go too, without callbacks.
    std::vector<GameObject*> everything;
    for (GameObject* root : roots) {
        CollectSubtree(*root, everything);
    }
    // Takes each root out of its surviving parent or its scene's root list, which would otherwise
    // keep a pointer to a freed transform. Links inside the subtree need no undoing, as both ends
    // go.
    for (GameObject* root : roots) {
        root->transform_.Detach();
    }
    std::set<Scene*> scenes;
    for (GameObject* object : everything) {
        object->destroying_ = true;
        for (const auto& component : object->components_) {
            component->destroyed_ = true;
            component->MarkDead();
            // Stopped again, because the callbacks above may have started new routines.
            in.routines.StopAll(component.get());
        }
        object->transform_.MarkDead();
        object->MarkDead();
        scenes.insert(object->scene_);
    }
    for (Component* component : doomedComponents) {
        component->MarkDead();
        in.routines.StopAll(component);
    }

    // These lists hold plain pointers and the test reads the component, so they are purged before
    // the owners below free the memory.
    auto dead = [](const Component* c) { return !c->alive(); };
    std::erase_if(in.components, dead);
    std::erase_if(in.pendingStart, dead);
    std::erase_if(in.batch, dead);
    std::erase_if(in.phase, dead);

    for (Component* component : doomedComponents) {
        std::erase_if(component->gameObject_->components_,
                      [component](const auto& owned) { return owned.get() == component; });
    }
    // The owning pointers go last; erasing them frees the objects. The set makes sure that a scene
    // shared by several objects is swept once.
    for (Scene* scene : scenes) {
        std::erase_if(scene->objects_, [](const auto& owned) { return !owned->alive(); });
    }
    // Thrown only now, so a failing callback cannot leave the destruction half done.
    errors.Rethrow();
}

}  // namespace Orlek::Engine::detail
