// Which object a pointer is over: the top-most one that takes input, interface before world.
#pragma once

#include "engine/math/Vector.h"

namespace Orlek::Engine {

class GameObject;

/// The object under a screen point (design points, y up) that takes input, or nullptr.
/// Interface widgets (raycast targets, top-most first) come before world colliders (the one
/// drawn on top first); inactive objects and those under a non-interactable button are skipped.
GameObject* HitTest(Vector2 screenPoint);

}  // namespace Orlek::Engine
