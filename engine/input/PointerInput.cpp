// Pointer processing. Handlers may destroy objects mid-dispatch, so everything kept is a Ref.
#include "engine/input/PointerInput.h"

#include "engine/input/DragHandler.h"
#include "engine/input/HitTest.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {

// Works through queued pointer events and keeps one press per pointer id from Down until Up. Down
// hit tests and remembers both the object hit and the one that would take its click; Move sends
// drags to the remembered object, wherever the pointer is now; Up ends the press and may add a
// click. The mouse hover position is updated before each event is dispatched, so handlers read the
// current one.
void DeliverDrag(GameObject* target, const PointerEventData& data) {
    for (GameObject* at = target; at != nullptr; at = at->transform()->parent() != nullptr
                                                          ? at->transform()->parent()->gameObject()
                                                          : nullptr) {
        bool handled = false;
        for (Component* c : at->components()) {
            if (auto* drag = dynamic_cast<IPointerDragHandler*>(c);
                drag != nullptr && c->isActiveAndEnabled()) {
                drag->OnPointerDrag(data);
                handled = true;
            }
        }
        // All enabled drag handlers on one object hear the move, but its parents do not once one
        // has.
        if (handled) {
            return;
        }
    }
}

// Shared by the whole process rather than owned by a PointerInput, which is why the constructor
// clears it.
std::optional<Vector2> hoverPosition;

}  // namespace

std::optional<Vector2> HoverPosition() {
    return hoverPosition;
}

void SetHoverPosition(std::optional<Vector2> position) {
    hoverPosition = position;
}

PointerInput::PointerInput() {
    SetHoverPosition(std::nullopt);
}

void PointerInput::Process() {
    // The queue is emptied before the first event is handled, so events pushed by a handler wait
    // for the next call.
    for (const PointerEvent& event : queue_.TakeAll()) {
        Handle(event);
    }
}

GameObject* PointerInput::pressed(int pointerId) const {
    auto it = presses_.find(pointerId);
    // Also nullptr when the press landed on nothing or its object has since been destroyed.
    return it == presses_.end() ? nullptr : it->second.hit.Get();
}

void PointerInput::Handle(const PointerEvent& event) {
    // A non-zero id means touch, which has no resting position to show hover for.
    if (event.action == PointerAction::Leave || event.pointerId != 0) {
        SetHoverPosition(std::nullopt);
    } else {
        SetHoverPosition(event.position);
    }
    switch (event.action) {
        // Presses survive the mouse leaving, so a later Move or Up still reaches the pressed
        // object.
        case PointerAction::Leave:
            break;
        case PointerAction::Down: {
            GameObject* hit = HitTest(event.position);
            Press press;
            press.data.position = event.position;
            press.data.pressPosition = event.position;
            press.data.pointerId = event.pointerId;
            press.data.pressTime = Time::timeAsDouble();
            press.hit = hit;
            if (hit != nullptr) {
                press.receiver = PointerDispatch::ClickReceiver(hit);
            }
            // Stored before delivery so that a Down handler calling pressed() sees this press. A
            // second Down with the same id replaces the first.
            presses_[event.pointerId] = press;
            if (hit != nullptr) {
                PointerDispatch::Down(hit, press.data);
            }
            break;
        }
        case PointerAction::Move: {
            auto it = presses_.find(event.pointerId);
            if (it != presses_.end() && it->second.hit) {
                it->second.data.position = event.position;
                DeliverDrag(it->second.hit.Get(), it->second.data);
            }
            break;
        }
        case PointerAction::Up: {
            auto it = presses_.find(event.pointerId);
            if (it == presses_.end()) {
                break;
            }
            // Copied and erased before any handler runs, so pressed() no longer reports it during
            // Up or Click.
            Press press = it->second;
            presses_.erase(it);
            press.data.position = event.position;
            if (GameObject* down = press.hit.Get()) {
                PointerDispatch::Up(down, press.data);
            }
            // A click needs the release over the same receiver that took the press.
            GameObject* receiver = press.receiver.Get();
            // The Up handlers may have destroyed the receiver, so it is read from its Ref only
            // after they ran.
            if (receiver == nullptr) {
                break;
            }
            GameObject* over = HitTest(event.position);
            // Comparing receivers rather than hits lets a press on a button's icon and a release
            // on its label count as a click.
            if (over != nullptr && PointerDispatch::ClickReceiver(over) == receiver) {
                PointerDispatch::Click(receiver, press.data);
            }
            break;
        }
    }
}

}  // namespace Orlek::Engine
