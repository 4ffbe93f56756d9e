// Turns the loaded scenes into one frame's draw list.
#pragma once

#include "engine/render/DrawList.h"

namespace Orlek::Engine {

/// The running engine's picture: world through the main camera, then the interface.
DrawList BuildFrame();

}  // namespace Orlek::Engine
