// The player's data folder: SDL's preference path unless the command line names one.
#include "engine/backend/sdl/PlayerDataFolder.h"

#include <SDL.h>

#include <filesystem>

namespace Orlek::Engine {

std::string PlayerDataFolder(const std::string& chosen, const char* organisation,
                             const char* game) {
    if (!chosen.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(chosen, ec);
        return chosen;
    }
    // SDL_GetPrefPath needs no SDL_Init, so the folder is known before any window opens.
    char* pref = SDL_GetPrefPath(organisation, game);
    if (pref == nullptr) {
        return ".";
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

}  // namespace Orlek::Engine
