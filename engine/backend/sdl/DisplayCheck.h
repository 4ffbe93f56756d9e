// Whether a window can show anywhere, asked before SDL picks a video driver: without a display
// SDL may settle on one that draws nowhere, and the game would run unseen.
#pragma once

#include <string>

namespace Orlek::Engine {

/// Why no window could show (no X11 or Wayland display named), or empty when one may. An
/// explicit SDL_VIDEODRIVER is the caller's choice and always passes.
std::string MissingDisplay();

}  // namespace Orlek::Engine
