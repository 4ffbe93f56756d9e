// SDL library start-up; SDL_image and SDL_ttf keep their own counts, SDL_Init counts subsystems.
#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Orlek::Engine {

namespace {
// SDL_image's quit is not counted, so several users (a test's renderers) share one start.
int imageUsers = 0;
}  // namespace

SdlLibraries::SdlLibraries(bool video) : video_(video) {
    if (video && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("SDL video could not start: ") + SDL_GetError();
        video_ = false;
        return;
    }
    if (imageUsers == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image could not start: ") + IMG_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        if (imageUsers == 0) {
            IMG_Quit();
        }
        return;
    }
    ++imageUsers;
    ok_ = true;
}

SdlLibraries::~SdlLibraries() {
    if (ok_) {
        TTF_Quit();
        if (--imageUsers == 0) {
            IMG_Quit();
        }
    }
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    // The last user shuts SDL down fully: that also frees its per-thread error text and the
    // desktop bus connection video opened, which nothing else releases.
    if (ok_ && imageUsers == 0) {
        SDL_Quit();
    }
}

}  // namespace Orlek::Engine
