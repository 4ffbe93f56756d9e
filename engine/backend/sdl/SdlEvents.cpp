// SDL_Event -> engine input. Touch arrives as fingers; SDL's mouse copies of touches are ignored.
#include "engine/backend/sdl/SdlEvents.h"

namespace Orlek::Engine {

SdlEvents::SdlEvents(SDL_Window* window, float designHeight)
    : window_(window), designHeight_(designHeight) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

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
    const float px = windowX * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    const float py = windowY * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
    float dx = 0.0f;
    float dy = 0.0f;
    box.ToDesign(px, py, dx, dy);
    return {dx, designHeight_ - dy};
}

void SdlEvents::Handle(const SDL_Event& event, PointerQueue& queue, const Letterbox& box,
                       WindowEvents& out) {
    out.any = true;
    switch (event.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    out.resized = true;
                    out.exposed = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    out.exposed = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                queue.Push(
                    {event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, 0,
                     ToScreen(static_cast<float>(event.button.x),
                              static_cast<float>(event.button.y), box)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID &&
                (event.motion.state & SDL_BUTTON_LMASK) != 0) {
                queue.Push({PointerAction::Move, 0,
                            ToScreen(static_cast<float>(event.motion.x),
                                     static_cast<float>(event.motion.y), box)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int ww = 1;
            int wh = 1;
            if (window_ != nullptr) {
                SDL_GetWindowSize(window_, &ww, &wh);
            }
            const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                         : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                      : PointerAction::Move;
            queue.Push({action, static_cast<int>(event.tfinger.fingerId % 1000) + 1,
                        ToScreen(event.tfinger.x * static_cast<float>(ww),
                                 event.tfinger.y * static_cast<float>(wh), box)});
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && (event.key.keysym.mod & KMOD_CTRL) != 0) {
                out.quit = true;
            }
            break;
        default:
            break;
    }
}

WindowEvents SdlEvents::Pump(PointerQueue& queue, const Letterbox& box, int waitMs) {
    WindowEvents out;
    SDL_Event event;
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs) == 1) {
        Handle(event, queue, box, out);
    }
    while (SDL_PollEvent(&event) == 1) {
        Handle(event, queue, box, out);
    }
    return out;
}

}  // namespace Orlek::Engine
