// Executable folder through SDL, which needs no SDL_Init for it.
#include "engine/backend/sdl/ExecutableFolder.h"

#include <SDL.h>

namespace Orlek::Engine {

std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    std::string folder = base;
    SDL_free(base);
    return folder;
}

}  // namespace Orlek::Engine
