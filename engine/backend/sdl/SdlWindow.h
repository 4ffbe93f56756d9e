// The game window: SDL window plus renderer (software, OpenGL or the best available).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowOptions.h"

namespace Orlek::Engine {

/// A resizable, HiDPI-aware window drawing the design space letterboxed.
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// False when no window or renderer could be made; `error()` says why.
    bool ok() const { return painter_ != nullptr; }
    const std::string& error() const { return error_; }
    /// The SDL renderer's name ("software", "opengl", ...).
    const std::string& rendererName() const { return rendererName_; }

    SDL_Window* sdl() const { return window_.get(); }
    SdlRenderer& painter() { return *painter_; }
    /// Re-reads the drawable size after a resize.
    void RefreshSize();
    /// Switches between the window and the desktop-filling fullscreen.
    void ToggleFullscreen();
    /// True while the window fills the desktop.
    bool fullscreen() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    bool Open(const WindowOptions& options, bool software);

    SdlLibraries libraries_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SdlRenderer> painter_;
    std::string rendererName_;
    std::string error_;
};

}  // namespace Orlek::Engine
