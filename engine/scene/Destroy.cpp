// Destroy queues; the frame flushes the queue after rendering.
#include "engine/scene/Destroy.h"

#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {
// Filters destroy requests and routes them to the lifecycle. Null, dead objects and Transforms are
// dropped; the others are marked and queued, stored with a due time, or destroyed at once outside
// a frame.
bool Destroyable(Object* object) {
    if (object == nullptr || !object->alive()) {
        return false;
    }
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Warning("Destroy: a Transform goes only with its GameObject; ignored");
        return false;
    }
    return true;
}
}  // namespace

void Destroy(Object* object) {
    // The pending check keeps an object from entering the queue twice.
    if (!Destroyable(object) || object->destroyPending()) {
        return;
    }
    detail::Lifecycle::MarkPending(*object);
    Runtime::Current().internals().destroyQueue.emplace_back(object);
}

void Destroy(Object* object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    if (Destroyable(object)) {
        // The due time is absolute: a delay of 2 at game time 10 is stored as 12. The object is
        // not marked pending, so a plain Destroy can still queue it earlier.
        Runtime::Current().internals().delayedDestroys.emplace_back(
            Time::timeAsDouble() + delaySeconds, object);
    }
}

void DestroyImmediate(Object* object) {
    if (!Destroyable(object)) {
        return;
    }
    if (Runtime::Current().inFrame()) {
        // Code still running on the object in this frame keeps it until the queue is flushed.
        Destroy(object);
        return;
    }
    detail::Lifecycle::DestroyNow({object});
}

}  // namespace Orlek::Engine
