// Window and renderer set-up. Without a GPU, OpenGL runs on llvmpipe at twice the CPU cost of
// SDL's software renderer, so "auto" keeps OpenGL only when the GL driver is a real one.
#include "engine/backend/sdl/SdlWindow.h"

#include <cstring>

namespace Orlek::Engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

bool GlIsSoftware() {
    using GetString = const unsigned char* (*)(unsigned);
    auto* fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (fn == nullptr) {
        return true;
    }
    const unsigned char* name = fn(kGlRenderer);
    if (name == nullptr) {
        return true;
    }
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
           std::strstr(text, "Software") != nullptr || std::strstr(text, "swrast") != nullptr;
}

// Where the window opens: the remembered place when it still lies on a display (the player
// may have unplugged that monitor), else centred.
void Placement(const WindowOptions& options, int& x, int& y) {
    x = SDL_WINDOWPOS_CENTERED;
    y = SDL_WINDOWPOS_CENTERED;
    if (!options.x || !options.y) {
        return;
    }
    const SDL_Rect wanted{*options.x, *options.y, options.width, options.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display;
        SDL_Rect overlap;
        if (SDL_GetDisplayBounds(i, &display) == 0 &&
            SDL_IntersectRect(&wanted, &display, &overlap) == SDL_TRUE && overlap.w >= 64 &&
            overlap.h >= 64) {
            x = *options.x;
            y = *options.y;
            return;
        }
    }
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : libraries_(true) {
    if (!libraries_.ok()) {
        error_ = libraries_.error();
        return;
    }
    if (options.renderer == RendererChoice::Software) {
        Open(options, true);
        return;
    }
    if (Open(options, false)) {
        if (options.renderer == RendererChoice::Auto && GlIsSoftware()) {
            painter_.reset();
            renderer_.reset();
            window_.reset();
            Open(options, true);
        }
        return;
    }
    if (options.renderer == RendererChoice::Auto) {
        Open(options, true);
    }
}

SdlWindow::~SdlWindow() {
    painter_.reset();
    renderer_.reset();
    window_.reset();
}

bool SdlWindow::Open(const WindowOptions& options, bool software) {
    // Without this hint the software renderer quietly presents through OpenGL under Xvfb.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "opengl");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!software) {
        flags |= SDL_WINDOW_OPENGL;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    int x = 0;
    int y = 0;
    Placement(options, x, y);
    window_.reset(
        SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags));
    if (!window_) {
        error_ = std::string("window: ") + SDL_GetError();
        return false;
    }
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        error_ = std::string(software ? "software" : "OpenGL") + " renderer: " + SDL_GetError();
        window_.reset();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        rendererName_ = info.name;
    }
    painter_ =
        std::make_unique<SdlRenderer>(renderer_.get(), options.designWidth, options.designHeight);
    // The software renderer's window surface keeps its pixels; a GL back buffer does not.
    painter_->SetPartialRedraw(software);
    if (software) {
        // The software renderer draws into the window's surface.
        painter_->SetDirectSurface(
            [window = window_.get()] { return SDL_GetWindowSurface(window); });
        // A partial repaint updates only its rectangles of the window.
        painter_->SetPartPresenter([window = window_.get(), renderer = renderer_.get()](
                                       const std::vector<SDL_Rect>& parts) {
            if (parts.empty()) {
                return;
            }
            if (SDL_UpdateWindowSurfaceRects(window, parts.data(),
                                             static_cast<int>(parts.size())) != 0) {
                SDL_RenderPresent(renderer);
            }
        });
    }
    // The composed still picture is copied as is, so it takes the window's own format.
    if (const Uint32 format = SDL_GetWindowPixelFormat(window_.get());
        format != SDL_PIXELFORMAT_UNKNOWN) {
        painter_->SetOutputFormat(format);
    }
    error_.clear();
    return true;
}

bool SdlWindow::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) {
        return;
    }
    SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshSize();
}

void SdlWindow::RefreshSize() {
    if (!renderer_ || !painter_) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    painter_->SetOutputSize(w, h);
}

}  // namespace Orlek::Engine
