// Keeps an interface object over a point of a world object (the boat's load display).
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

/// After every update, moves this object to the screen point of `target`'s `localPoint` and
/// scales it with `target`.
class UIFollowWorld : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 localPoint;  ///< in the target's local space

    void LateUpdate() override;
};

}  // namespace Orlek::Tessaly
