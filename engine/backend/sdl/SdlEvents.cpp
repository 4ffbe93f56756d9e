// SDL_Event -> engine input. Touch arrives as fingers; SDL's mouse copies of touches are ignored.
#include "engine/backend/sdl/SdlEvents.h"

#include <algorithm>

namespace Orlek::Engine {

// Drains SDL's event queue once per call and sorts what it finds into three places: pointer
// events, key events and a set of flags for the window loop. Pump fetches the events and Handle
// sorts them one by one; mouse and finger positions pass through ToScreen on the way to the
// pointer queue. The letterbox comes in with each call, so the object itself keeps only the window
// and the design height. The two hints stop SDL from making mouse events out of touches and
// touches out of mouse events, which would report one press twice.
SdlEvents::SdlEvents(SDL_Window* window, float designHeight)
    : window_(window), designHeight_(designHeight) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Goes from window points to drawable pixels, then to the design, then flips y. In a window 800
// points wide with 1600 pixels, x 400 becomes pixel 800 before the letterbox is applied. Without a
// window all four sizes stay 1, so the input is taken as pixels.
Vector2 SdlEvents::ToScreen(float windowX, float windowY, const Letterbox& box) const {
    // Window coordinates are points; the letterbox is in drawable pixels (HiDPI).
    int ww = 1;
    int wh = 1;
    int pw = 1;
    int ph = 1;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    }
    // The max keeps a window that reports a size of 0 from dividing by zero.
    const float px = windowX * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    const float py = windowY * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
    float dx = 0.0f;
    float dy = 0.0f;
    box.ToDesign(px, py, dx, dy);
    // A press on the black bars lands on the picture's nearest edge, so that a full-screen
    // "tap anywhere" layer hears it too.
    if (box.scale > 0.0f) {
        // The box is measured in pixels, so dividing by the scale gives its design size: 1600
        // pixels at scale 2 limit dx to 0..800.
        dx = std::clamp(dx, 0.0f, box.width / box.scale);
        dy = std::clamp(dy, 0.0f, box.height / box.scale);
    }
    // Design y grows downwards and screen y upwards: with a design height of 600, 100 from the top
    // becomes 500.
    return {dx, designHeight_ - dy};
}

bool GameKeyOf(const SDL_Keysym& keysym, KeyEvent& out) {
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    // Combinations with Ctrl, Alt or the GUI key are refused, so a shortcut never acts as a plain
    // key; Shift is passed on with the key instead.
    if ((keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return false;
    }
    Key key = Key::Escape;
    // Scancodes name the key's place on the keyboard, so these keys work the same in every layout.
    switch (keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
            key = Key::Escape;
            break;
        case SDL_SCANCODE_AC_BACK:
            key = Key::Back;
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER:
            key = Key::Enter;
            break;
        case SDL_SCANCODE_SPACE:
            key = Key::Space;
            break;
        case SDL_SCANCODE_TAB:
            key = Key::Tab;
            break;
        case SDL_SCANCODE_LEFT:
            key = Key::Left;
            break;
        case SDL_SCANCODE_RIGHT:
            key = Key::Right;
            break;
        case SDL_SCANCODE_UP:
            key = Key::Up;
            break;
        case SDL_SCANCODE_DOWN:
            key = Key::Down;
            break;
        default:
            // Letters follow the keyboard layout (Z sits elsewhere on a German keyboard).
            if (keysym.sym == SDLK_z) {
                key = Key::Z;
            } else if (keysym.sym == SDLK_r) {
                key = Key::R;
            } else {
                return false;
            }
            break;
    }
    // Written only on success; after a false return the caller's event is unchanged.
    out = {key, shift};
    return true;
}

void SdlEvents::Handle(const SDL_Event& event, PointerQueue& queue, KeyQueue& keys,
                       const Letterbox& box, WindowEvents& out) {
    // Set before the switch, so events that are otherwise ignored count too.
    out.any = true;
    switch (event.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                // On another monitor the pixels per point (HiDPI) may differ.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    // SDL may send both size events for one change; setting a flag twice does no
                    // harm.
                    out.resized = true;
                    out.exposed = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    out.exposed = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.focusLost = true;
                    // The two focus flags exclude each other and the latest event wins: lost then
                    // gained within one Pump leaves only focusGained.
                    out.focusGained = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.focusGained = true;
                    out.focusLost = false;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    out.moved = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    queue.Push({PointerAction::Leave, 0, {}});
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button counts, and pointer id 0 stands for the mouse.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                queue.Push(
                    {event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, 0,
                     ToScreen(static_cast<float>(event.button.x),
                              static_cast<float>(event.button.y), box)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Without a button held this is hover: it moves no drag, it shows what a click hits.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                queue.Push({PointerAction::Move, 0,
                            ToScreen(static_cast<float>(event.motion.x),
                                     static_cast<float>(event.motion.y), box)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions arrive as fractions of the window, so they are scaled to points for
            // ToScreen: 0.25 of 800 gives 200.
            int ww = 1;
            int wh = 1;
            if (window_ != nullptr) {
                SDL_GetWindowSize(window_, &ww, &wh);
            }
            const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                         : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                      : PointerAction::Move;
            // The + 1 keeps fingers clear of the mouse's id 0: finger 0 becomes 1 and finger 2345
            // becomes 346.
            queue.Push({action, static_cast<int>(event.tfinger.fingerId % 1000) + 1,
                        ToScreen(event.tfinger.x * static_cast<float>(ww),
                                 event.tfinger.y * static_cast<float>(wh), box)});
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keysym& keysym = event.key.keysym;
            KeyEvent key;
            // Tested before GameKeyOf, which turns down anything held with Ctrl.
            if ((keysym.mod & KMOD_CTRL) != 0 &&
                (keysym.sym == SDLK_q || keysym.scancode == SDL_SCANCODE_ESCAPE)) {
                out.quit = true;
            } else if (keysym.scancode == SDL_SCANCODE_F11) {
                // Held down it repeats; only the press itself toggles.
                if (event.key.repeat == 0) {
                    // Flipped rather than set, so two presses within one Pump cancel out.
                    out.toggleFullscreen = !out.toggleFullscreen;
                }
            } else if (GameKeyOf(keysym, key)) {
                // Repeats are not filtered here, so a held game key is pushed again with each
                // repeat.
                keys.Push(key);
            }
            break;
        }
        default:
            break;
    }
}

WindowEvents SdlEvents::Pump(PointerQueue& queue, KeyQueue& keys, const Letterbox& box,
                             int waitMs) {
    WindowEvents out;
    SDL_Event event;
    // Waits for one event at most; the loop below then takes whatever else is queued without
    // blocking. After a timeout event holds nothing to handle, hence the test for 1.
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs) == 1) {
        Handle(event, queue, keys, box, out);
    }
    while (SDL_PollEvent(&event) == 1) {
        Handle(event, queue, keys, box, out);
    }
    return out;
}

}  // namespace Orlek::Engine
