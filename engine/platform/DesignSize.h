// The design space for a screen of any shape: the portrait 1080 x 1920 picture, grown in one
// direction so that it has the screen's own shape (a tall phone gets a taller design, a tablet
// a wider one) and fills the screen without bars.
#pragma once

#include "engine/math/Vector.h"

namespace Orlek::Engine {

/// The design size (points) of a `pixelW` x `pixelH` output: at least 1080 x 1920, same shape.
Vector2 DesignSizeFor(float pixelW, float pixelH);

}  // namespace Orlek::Engine
