// Destroying objects: queued and carried out at one point at the end of the frame.
#pragma once

#include "engine/scene/Object.h"

namespace Orlek::Engine {

/// Queues a GameObject (with its subtree) or a Component for destruction at the end of the frame.
/// Null, already destroyed objects and Transforms are ignored.
void Destroy(Object* object);
/// Destroys `object` once `delaySeconds` of game time have passed.
void Destroy(Object* object, float delaySeconds);
/// Destroys at once outside a frame (teardown, tests); inside a frame it acts as Destroy.
void DestroyImmediate(Object* object);

}  // namespace Orlek::Engine
