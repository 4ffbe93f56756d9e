// A fade over the whole picture: the picture beneath is kept in a copy, repainted where it
// changes, and the veil blended over it again each frame.
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace Orlek::Engine {

size_t SdlRenderer::VeilStart(const DrawList& frame) const {
    size_t start = frame.commands.size();
    while (start > 0) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[start - 1]);
        if (quad == nullptr || quad->color.a <= 0.0f || Color::ToByte(quad->color.a) == 255 ||
            !CoversArea(*quad)) {
            break;
        }
        --start;
    }
    return start == 0 ? frame.commands.size() : start;
}

SDL_Surface* SdlRenderer::DirectOutput() const {
    SDL_Surface* surface = directSurface_ ? directSurface_() : nullptr;
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888 ||
        SDL_MUSTLOCK(surface) || surface->w != outputW_ || surface->h != outputH_ ||
        SDL_GetRenderTarget(renderer_) != nullptr) {
        return nullptr;
    }
    return surface;
}

void SdlRenderer::CopyPixels(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& part) {
    SDL_Rect inside;
    const SDL_Rect bounds{0, 0, std::min(from->w, to->w), std::min(from->h, to->h)};
    if (SDL_IntersectRect(&part, &bounds, &inside) != SDL_TRUE) {
        return;
    }
    const auto rowBytes = static_cast<size_t>(inside.w) * 4;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        std::memcpy(static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(y) * to->pitch +
                        static_cast<size_t>(inside.x) * 4,
                    static_cast<const uint8_t*>(from->pixels) +
                        static_cast<size_t>(y) * from->pitch + static_cast<size_t>(inside.x) * 4,
                    rowBytes);
    }
}

void SdlRenderer::RestoreBeneath(SDL_Surface* output) {
    SDL_RenderFlush(renderer_);
    CopyPixels(beneathVeil_.get(), output, {0, 0, outputW_, outputH_});
}

void SdlRenderer::KeepBeneath(SDL_Surface* output, Painted painted,
                              const std::vector<SDL_Rect>& parts) {
    SDL_RenderFlush(renderer_);
    if (painted == Painted::Whole) {
        CopyPixels(output, beneathVeil_.get(), {0, 0, outputW_, outputH_});
        return;
    }
    for (const SDL_Rect& part : parts) {
        CopyPixels(output, beneathVeil_.get(), part);
    }
}

void SdlRenderer::BlendVeil() {
    // Clipped to the design area, as a whole repaint draws it.
    const SDL_Rect area = Area();
    SDL_RenderSetClipRect(renderer_, &area);
    for (const DrawCommand& command : veil_) {
        RasterSize ignored;
        DrawQuad(std::get<QuadCommand>(command), nullptr, &ignored);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::HoldIdleVeilCopy() {
    // Fades come with scene changes: the copy (a whole output's worth) is held for a while
    // after one, for the next scene's cover (a start scene lasts a few seconds), whose first
    // frame would else make that much fresh memory; then let go. A popup layer meanwhile
    // takes it over for its own copy. Under a cover it is kept for the fade in that follows.
    if (covering_ || !beneathVeil_) {
        idleVeilFrames_ = 0;
        return;
    }
    if (++idleVeilFrames_ > kIdleVeilFrames) {
        beneathVeil_.reset();
        idleVeilFrames_ = 0;
    }
}

bool SdlRenderer::MakeVeilCopy() {
    beneathVeil_ = TakeCopy();
    veiled_ = false;  // the copy holds nothing yet
    idleVeilFrames_ = 0;
    return beneathVeil_ != nullptr;
}

bool SdlRenderer::PaintsBeneathCover(const DrawList& frame, size_t covered) const {
    // Only where the last frame showed neither a cover nor a fade nor a popup's layer (a scene
    // coming in), and with nothing but fills from the cover on, which a veil blends: the
    // cover, and what is drawn over it (a hover ring round what was under the pointer).
    if (!partialRedraw_ || veiled_ || popupLayer_ || !beneath_.commands.empty() ||
        DirectOutput() == nullptr) {
        return false;
    }
    for (size_t i = covered; i < frame.commands.size(); ++i) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        if (quad == nullptr || quad->sprite) {
            return false;
        }
    }
    return true;
}

SdlRenderer::Surface SdlRenderer::TakeCopy(bool touched) {
    if (spareCopy_ && spareCopy_->w == outputW_ && spareCopy_->h == outputH_) {
        return std::move(spareCopy_);
    }
    spareCopy_.reset();
    ++copiesMade_;
    if (touched || outputW_ <= 0 || outputH_ <= 0) {
        // SDL clears a new surface, which touches every page of it: milliseconds at 1080x1920.
        return Surface(
            SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_RGB888));
    }
    // Allocated as SDL allocates a surface's pixels, so that a still picture's let go serve.
    const int pitch = outputW_ * 4;
    void* pixels = SDL_SIMDAlloc(static_cast<size_t>(pitch) * static_cast<size_t>(outputH_));
    if (pixels == nullptr) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormatFrom(pixels, outputW_, outputH_, 32, pitch,
                                                           SDL_PIXELFORMAT_RGB888);
    if (copy == nullptr) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    copy->userdata = pixels;  // freed with it
    return Surface(copy);
}

void SdlRenderer::LetGoCopy(Surface& copy) {
    if (copy && copy->w == outputW_ && copy->h == outputH_) {
        spareCopy_ = std::move(copy);
        spareSince_ = renders_;
    }
    copy.reset();
}

void SdlRenderer::PrepareUncoverTargets() {
    if (!partialRedraw_) {
        return;
    }
    idleVeilFrames_ = 0;  // a copy held since the last fade now serves the one to come
    // The fade's copy first: it takes the popup layer's copy, let go as the cover came.
    if (DirectOutput() != nullptr &&
        (!beneathVeil_ || beneathVeil_->w != outputW_ || beneathVeil_->h != outputH_)) {
        MakeVeilCopy();
    }
    // The still picture is composed in the fade's second frame; its texture's fresh pages
    // would take a third of that frame.
    if (composeStatic_ && !popupLayer_ && static_.texture() == nullptr) {
        PrepareStillTarget();
    }
}

void SdlRenderer::PrepareUncover(const DrawList& frame, size_t covered) {
    // A scene comes in under a cover and fades in: the first veiled frame paints the whole
    // picture beneath, and making a whole output's worth of fresh memory, the rasters and
    // the texts there on top of it would take it over the frame budget.
    if (!partialRedraw_) {
        return;
    }
    // Texts are made in a cover's first frame, and after it those that hold still: a text
    // changing under a long cover is not rendered for nothing every frame.
    bool textsHeld = true;
    for (size_t i = 0; i < covered; ++i) {
        const DrawCommand& command = frame.commands[i];
        if (const auto* quad = std::get_if<QuadCommand>(&command); quad && quad->sprite) {
            // Sizes that have settled (KeepSeen counted them) are what the fade in draws.
            const RasterSize exact = ExactSize(*quad);
            const auto seen = sizesSeen_.find({quad->sprite->path(), exact.w, exact.h});
            SDL_Color flat;
            if (background_ && seen != sizesSeen_.end() && seen->second.frames >= kStableFrames &&
                !textures_.FlatColour(*quad->sprite, flat)) {
                textures_.Request(*quad->sprite, exact.w, exact.h, true);
            }
        } else if (std::holds_alternative<TextCommand>(command)) {
            textsHeld =
                textsHeld && i < beneath_.commands.size() && beneath_.commands[i] == command;
        }
    }
    // The fade's copy and the still picture's texture are made once the covered frame is
    // drawn (PrepareUncoverTargets), when the popup layer has let its copy go.
    if (textsHeld || beneath_.commands.empty()) {
        for (size_t i = 0; i < covered; ++i) {
            if (const auto* text = std::get_if<TextCommand>(&frame.commands[i])) {
                text_.Prepare(*text, box_);
            }
        }
    }
}

void SdlRenderer::RenderVeiled(const DrawList& frame, size_t veil, SDL_Surface* output) {
    // A fade over the whole picture changes every pixel each frame, but what is beneath it
    // mostly holds: a copy of that picture is kept, repainted on the output where it changes
    // as usual, and each frame is that picture with the veil blended over it again.
    if (!beneathVeil_ || beneathVeil_->w != outputW_ || beneathVeil_->h != outputH_) {
        if (!MakeVeilCopy()) {
            veiled_ = false;
            Invalidate();
            PaintChanges(frame, true, nullptr, nullptr);
            return;
        }
    }
    idleVeilFrames_ = 0;
    underVeil_.AssignFirst(frame, veil);
    // Unveiled, the output already shows what last_ describes; veiled, it is taken back from
    // the copy, only when something beneath is to be painted.
    bool restored = !veiled_;
    // A popup growing in beneath the fade (the next scene's first popup) is drawn as the popup
    // layer draws it, over a kept copy of what it dims, onto the picture taken back from the
    // fade's copy: not repainted through every layer of the scene each frame.
    const size_t dimmed = DimmedCommands(underVeil_);
    if (veiled_ && dimmed > 0 && dimmed < underVeil_.commands.size()) {
        RestoreBeneath(output);
        restored = true;
        popupUnderVeil_ = true;
        popupParts_.clear();
        const bool layered = RenderPopupLayer(underVeil_);
        popupUnderVeil_ = false;
        if (layered) {
            KeepBeneath(output, Painted::Parts, popupParts_);
            veil_.assign(frame.commands.begin() + static_cast<std::ptrdiff_t>(veil),
                         frame.commands.end());
            BlendVeil();
            SDL_RenderPresent(renderer_);
            lastPainted_ = static_cast<long long>(outputW_) * outputH_;
            return;
        }
    }
    const bool restoredAhead = restored && veiled_;
    const auto restore = [&](bool whole) {
        // A whole repaint covers every pixel (bars included) by itself.
        if (!restored && !whole) {
            RestoreBeneath(output);
        }
        restored = true;
    };
    std::vector<SDL_Rect> parts;
    const Painted painted = PaintChanges(underVeil_, false, &parts, restore);
    if (!veiled_) {
        KeepBeneath(output, Painted::Whole, parts);
    } else if (painted != Painted::Nothing) {
        KeepBeneath(output, painted, parts);
    }
    veiled_ = true;
    const bool sameVeil = std::equal(veil_.begin(), veil_.end(),
                                     frame.commands.begin() + static_cast<std::ptrdiff_t>(veil),
                                     frame.commands.end());
    if (painted == Painted::Nothing && sameVeil && !restoredAhead) {
        lastPainted_ = 0;
        return;
    }
    restore(false);
    if (!sameVeil) {
        veil_.assign(frame.commands.begin() + static_cast<std::ptrdiff_t>(veil),
                     frame.commands.end());
    }
    BlendVeil();
    SDL_RenderPresent(renderer_);
    lastPainted_ = static_cast<long long>(outputW_) * outputH_;
}

}  // namespace Orlek::Engine
