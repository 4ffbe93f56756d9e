// Off-screen drawing for headless runs and tests: SDL's software renderer on a plain surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace Orlek::Engine {

/// Renders into memory; needs no display. Pixels match the software-rendered window.
class HeadlessRenderer : public IRenderer {
public:
    /// An output of `pixelW` x `pixelH` showing the design space letterboxed.
    HeadlessRenderer(int pixelW, int pixelH, float designW = 1080.0f, float designH = 1920.0f);
    ~HeadlessRenderer() override;

    /// False when SDL could not start; `error()` says why.
    bool ok() const { return painter_ != nullptr; }
    const std::string& error() const { return error_; }

    void Render(const DrawList& frame) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    Letterbox letterbox() const override;

    /// The pixel at (x, y) of the last drawn frame, as 0xRRGGBB.
    uint32_t PixelAt(int x, int y) const;
    int width() const;
    int height() const;
    /// True when both outputs hold the very same pixels (same size, every byte of colour).
    bool SamePixels(const HeadlessRenderer& other) const;
    SdlRenderer& painter() { return *painter_; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    SdlLibraries libraries_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SdlRenderer> painter_;
    std::string error_;
};

}  // namespace Orlek::Engine
