// Start-up and shut-down of the SDL libraries (SDL2, SDL2_image, SDL2_ttf), counted per user.
#pragma once

#include <string>

namespace Orlek::Engine {

/// Keeps SDL, SDL_image and SDL_ttf initialised while any instance lives.
class SdlLibraries {
public:
    /// `video` also starts SDL's video and event subsystems (a window needs them).
    explicit SdlLibraries(bool video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    /// False when a library could not start; `error()` says which.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    bool video_ = false;
    std::string error_;
};

}  // namespace Orlek::Engine
