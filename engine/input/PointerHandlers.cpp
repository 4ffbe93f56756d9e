// Delivering pointer events to handler components, bubbling up to the parents.
#include "engine/input/PointerHandlers.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

namespace {

// Finds which object should hear a pointer event and calls its handlers. The public calls differ
// only in the handler interface they name: Deliver asks Receiver for the nearest object, from the
// target upwards, with a usable handler, then calls the handlers HandlersOn lists there. No state
// is kept between calls, so each event searches the hierarchy as it stands at that moment.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    // An inactive object yields an empty list, so the search moves on to its parent.
    if (!object.activeInHierarchy()) {
        return handlers;
    }
    for (Component* component : object.components()) {
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            if (component->isActiveAndEnabled()) {
                handlers.push_back(handler);
            }
        }
    }
    return handlers;
}

template <class Handler>
GameObject* Receiver(GameObject* target) {
    // A null target skips the loop and gives nullptr, so callers may pass a missed hit.
    for (Transform* at = target != nullptr ? target->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        if (!HandlersOn<Handler>(*at->gameObject()).empty()) {
            return at->gameObject();
        }
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* Deliver(GameObject* target, Call call) {
    GameObject* receiver = Receiver<Handler>(target);
    if (receiver != nullptr) {
        // The receiver is settled before the first call, so the event does not climb further even
        // if a handler disables the rest.
        for (Handler* handler : HandlersOn<Handler>(*receiver)) {
            // A handler may disable or destroy the next one; it then no longer hears.
            if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) {
                call(*handler);
            }
        }
    }
    return receiver;
}

}  // namespace

GameObject* PointerDispatch::Down(GameObject* target, const PointerEventData& event) {
    return Deliver<IPointerDownHandler>(target,
                                        [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

GameObject* PointerDispatch::Up(GameObject* target, const PointerEventData& event) {
    return Deliver<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
}

GameObject* PointerDispatch::Click(GameObject* target, const PointerEventData& event) {
    return Deliver<IPointerClickHandler>(target,
                                         [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

// The receiver queries run the same search as delivery but call no handler, so asking has no side
// effects.
GameObject* PointerDispatch::DownReceiver(GameObject* target) {
    return Receiver<IPointerDownHandler>(target);
}

GameObject* PointerDispatch::ClickReceiver(GameObject* target) {
    return Receiver<IPointerClickHandler>(target);
}

}  // namespace Orlek::Engine
