// The composed still picture: the commands that have held still, drawn once into a texture that
// each repaint copies instead of drawing them again.
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/RectBands.h"

namespace Orlek::Engine {

bool SdlRenderer::ComposeStill(const DrawList& frame, const std::vector<bool>& held,
                               const SDL_Rect& area, std::vector<RasterSize>& used,
                               const std::vector<bool>* changed) {
    // The sizes the still sprites are drawn at belong to what the picture shows.
    StaticContents contents;
    contents.clearColor = frame.clearColor;
    for (size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) {
            continue;
        }
        const DrawCommand& command = frame.commands[i];
        if (const auto* quad = std::get_if<QuadCommand>(&command);
            quad != nullptr && quad->sprite) {
            const bool same = changed != nullptr && i < changed->size() && !(*changed)[i] &&
                              i < raster_.size() && raster_[i].w > 0;
            const RasterSize now = SizeFor(*quad);
            used[i] = same ? raster_[i] : now;
        }
        contents.commands.push_back(command);
        contents.sizes.emplace_back(used[i].w, used[i].h);
    }
    if (static_.Holds(contents)) {
        return true;
    }
    // Still things that keep changing are cheaper drawn straight; compose once they hold.
    if (!static_.HeldStill(contents)) {
        return false;
    }
    if (background_) {
        // Composed only from exact rasters; until they are all made the layers draw directly.
        bool ready = true;
        for (size_t i = 0; i < held.size(); ++i) {
            const auto* quad = held[i] ? std::get_if<QuadCommand>(&frame.commands[i]) : nullptr;
            SDL_Color flat;
            if (quad != nullptr && quad->sprite && !textures_.FlatColour(*quad->sprite, flat) &&
                textures_.Find(*quad->sprite, used[i].w, used[i].h) == nullptr) {
                textures_.Request(*quad->sprite, used[i].w, used[i].h, true);
                ready = false;
            }
        }
        if (!ready) {
            return false;
        }
    }
    if (static_.texture() == nullptr) {
        DropSpareCopy();  // one whole output's worth at a time
    }
    SDL_Texture* target = static_.Target(renderer_, outputW_, outputH_, outputFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        composeStatic_ = false;
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A first picture opaque over nearly all the output (the sky) hides the clear beneath its
    // inside: clearing only around it spares a pass over the whole output.
    SDL_Rect hidden{0, 0, 0, 0};
    const auto first = std::find(held.begin(), held.end(), true);
    if (const auto* quad = first != held.end()
                               ? std::get_if<QuadCommand>(&frame.commands[first - held.begin()])
                               : nullptr) {
        const SDL_Rect cover = CoverOf(*quad, used[first - held.begin()]);
        if (SDL_IntersectRect(&cover, &area, &hidden) != SDL_TRUE) {
            hidden = SDL_Rect{0, 0, 0, 0};
        }
    }
    if (hidden.w > 0 && hidden.h > 0) {
        ClearAround(area, frame.clearColor, hidden);
    } else {
        ClearOutput(area, frame.clearColor);
    }
    SDL_RenderSetClipRect(renderer_, &area);
    for (size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) {
            continue;
        }
        if (const auto* quad = std::get_if<QuadCommand>(&frame.commands[i])) {
            RasterSize ignored;
            DrawQuad(*quad, &used[i], &ignored);
        } else if (const auto* text = std::get_if<TextCommand>(&frame.commands[i])) {
            text_.Draw(*text, box_);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    static_.Composed(std::move(contents));
    return true;
}

void SdlRenderer::ClearAround(const SDL_Rect& area, Color clear, const SDL_Rect& hidden) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& band : BandsAround({0, 0, outputW_, outputH_}, hidden)) {
        // The bars black, the area in the clear colour, as ClearOutput fills them.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &band);
        SDL_Rect inside;
        if (SDL_IntersectRect(&band, &area, &inside) == SDL_TRUE) {
            SDL_SetRenderDrawColor(renderer_, Color::ToByte(clear.r), Color::ToByte(clear.g),
                                   Color::ToByte(clear.b), 255);
            SDL_RenderFillRect(renderer_, &inside);
        }
    }
}

void SdlRenderer::PrepareStillTarget() {
    // Made, and its memory touched, a frame before the first composition: a whole output's
    // worth of fresh pages costs milliseconds, which a popup's first frame cannot spare. SDL
    // zeroes a new texture's pixels, which touches them; the composition clears them all, so
    // clearing them here too would only be another pass over the whole output.
    DropSpareCopy();  // one whole output's worth at a time
    SDL_Texture* target = static_.Target(renderer_, outputW_, outputH_, outputFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        composeStatic_ = false;
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
}

}  // namespace Orlek::Engine
