// The one place where SDL events become engine input (pointer events, quit, window changes).
#pragma once

#include <SDL.h>

#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Letterbox.h"

namespace Orlek::Engine {

/// What the window loop should do after the events of one frame.
struct WindowEvents {
    bool quit = false;
    bool resized = false;           ///< the drawable size changed
    bool exposed = false;           ///< the window must be drawn again even if nothing changed
    bool any = false;               ///< any event arrived
    bool toggleFullscreen = false;  ///< F11
    bool moved = false;             ///< the window moved on the desktop
    bool focusLost = false;         ///< the window lost the keyboard focus or was minimised
    bool focusGained = false;       ///< it has the focus again
};

/// The game key for an SDL key, if the game plays with it (Ctrl+Q and F11 belong to the
/// window, not the game).
bool GameKeyOf(const SDL_Keysym& keysym, KeyEvent& out);

/// Turns SDL events into pointer and key events; positions go through the letterbox into the
/// design.
class SdlEvents {
public:
    /// `window` for window-to-pixel scaling (HiDPI); `designHeight` flips y to screen points.
    SdlEvents(SDL_Window* window, float designHeight);
    /// Handles every waiting event; waits up to `waitMs` for the first when it is above 0.
    WindowEvents Pump(PointerQueue& queue, KeyQueue& keys, const Letterbox& box, int waitMs);
    /// One event (exposed for tests).
    void Handle(const SDL_Event& event, PointerQueue& queue, KeyQueue& keys, const Letterbox& box,
                WindowEvents& out);

private:
    Vector2 ToScreen(float windowX, float windowY, const Letterbox& box) const;

    SDL_Window* window_;
    float designHeight_;
};

}  // namespace Orlek::Engine
