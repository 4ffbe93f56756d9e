// Display check.
#include "engine/backend/sdl/DisplayCheck.h"

#include <cstdlib>

namespace Orlek::Engine {

namespace {

// A variable that is set but empty counts as unset, so an empty DISPLAY gives the same answer as
// none.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplay() {
    // Only presence counts: no connection to the named display is tried.
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) {
        return {};
    }
    return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a "
           "desktop, without a window with --headless, or under a virtual display with "
           "xvfb-run -a tessaly";
}

}  // namespace Orlek::Engine
