// What a tap could reach, for keyboard focus and mouse hover: the objects that take a tap at
// their own centre, their place on screen, and tapping one without a pointer.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

class GameObject;

/// Where the object shows on screen (design points, y up): an interface box, a world
/// collider's rectangle or a sprite's bounds; false when it has none.
bool ScreenRectOf(const GameObject& object, Rect& out);

/// The object that would take a tap at `screenPoint` (a button, a clickable world object),
/// or nullptr: the receiver of the hit, not the picture that was hit.
GameObject* TapReceiverAt(Vector2 screenPoint);

/// Every object, in hierarchy order, that a tap at its centre reaches right now: covered,
/// hidden and non-interactable ones are left out.
std::vector<GameObject*> TapTargets();

/// Presses and releases on `target` at once, as a quick tap at its centre would.
void TapObject(GameObject& target);

/// The object `from` is nearest to in `direction` (unit axis, y up) among `targets`, or
/// nullptr when none lies that way.
GameObject* NearestInDirection(const std::vector<GameObject*>& targets, const GameObject& from,
                               Vector2 direction);

}  // namespace Orlek::Engine
