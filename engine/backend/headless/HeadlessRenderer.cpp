// Headless drawing. RGB888 surfaces are measurably faster than ARGB8888 in software blending.
#include "engine/backend/headless/HeadlessRenderer.h"

#include <SDL_image.h>

namespace Orlek::Engine {

// Draws frames into memory through SDL's software renderer and reads pixels back from that same
// memory. The constructor builds a chain in which each link needs the one before: libraries,
// surface, renderer, painter. The first failure leaves its reason in error_ and painter_ null,
// which is what ok() tests. Drawing and screenshots go through the painter, while PixelAt,
// SamePixels and the size need just the surface.
HeadlessRenderer::HeadlessRenderer(int pixelW, int pixelH, float designW, float designH)
    : libraries_(false) {
    if (!libraries_.ok()) {
        error_ = libraries_.error();
        return;
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) {
        error_ = std::string("headless surface: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = std::string("headless renderer: ") + SDL_GetError();
        return;
    }
    painter_ = std::make_unique<SdlRenderer>(renderer_.get(), designW, designH);
    painter_->SetPartialRedraw(true);
    // The callback holds a bare pointer, so the painter must be gone before surface_ is freed.
    painter_->SetDirectSurface([surface = surface_.get()] { return surface; });
}

// The painter's textures belong to the renderer, so they go first.
HeadlessRenderer::~HeadlessRenderer() {
    painter_.reset();
    // The renderer draws into surface_, which the member destructors free after this body,
    // followed by libraries_.
    renderer_.reset();
}

void HeadlessRenderer::Render(const DrawList& frame) {
    if (painter_) {
        painter_->Render(frame);
    }
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    if (!painter_) {
        error = "screenshot '" + path + "': no renderer: " + error_;
        return false;
    }
    return painter_->SaveScreenshot(path, error);
}

Letterbox HeadlessRenderer::letterbox() const {
    return painter_ ? painter_->letterbox() : Letterbox{};
}

// Gives 0 outside the picture or without a surface, the same value as a black pixel.
uint32_t HeadlessRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof(value));
    // Masks off the unused top byte: 0xff123456 comes back as 0x123456.
    return value & 0xffffffu;
}

bool HeadlessRenderer::SamePixels(const HeadlessRenderer& other) const {
    // Two outputs without surfaces count as different, not as equal.
    if (!surface_ || !other.surface_ || surface_->w != other.surface_->w ||
        surface_->h != other.surface_->h) {
        return false;
    }
    for (int y = 0; y < surface_->h; ++y) {
        const auto* a = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const auto* b =
            static_cast<const uint8_t*>(other.surface_->pixels) + y * other.surface_->pitch;
        for (int x = 0; x < surface_->w; ++x) {
            // The unused fourth byte of RGB888 carries nothing.
            if (SDL_memcmp(a + x * 4, b + x * 4, 3) != 0) {
                return false;
            }
        }
    }
    return true;
}

int HeadlessRenderer::width() const {
    return surface_ ? surface_->w : 0;
}
int HeadlessRenderer::height() const {
    return surface_ ? surface_->h : 0;
}

}  // namespace Orlek::Engine
