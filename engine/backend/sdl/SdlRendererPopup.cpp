// A popup growing in over its dimming: what it dims is kept in a copy, repainted where it
// changes, and each frame the popup's place is taken back from the copy and the popup drawn
// whole over it, instead of repainting most of the picture through every layer of the scene.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/RectBands.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace Orlek::Engine {

size_t SdlRenderer::DimmedCommands(const DrawList& frame) const {
    for (size_t i = frame.commands.size(); i-- > 0;) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        if (quad != nullptr && quad->color.a > 0.0f && Color::ToByte(quad->color.a) < 255 &&
            CoversArea(*quad)) {
            return i + 1;
        }
    }
    return 0;
}

SDL_Rect SdlRenderer::PopupReach(const std::vector<DrawCommand>& commands, size_t start,
                                 bool pictures) const {
    SDL_Rect reach{0, 0, 0, 0};
    for (size_t i = start; i < commands.size(); ++i) {
        // What draws nothing reaches nothing (the clear guard over a popup growing in).
        const auto* quad = std::get_if<QuadCommand>(&commands[i]);
        const auto* text = std::get_if<TextCommand>(&commands[i]);
        if ((quad != nullptr && quad->color.a <= 0.0f) ||
            (text != nullptr && (pictures || text->color.a <= 0.0f || text->text.empty()))) {
            continue;
        }
        const SDL_Rect r = Reach(commands[i]);
        if (reach.w <= 0 || reach.h <= 0) {
            reach = r;
        } else if (r.w > 0 && r.h > 0) {
            SDL_UnionRect(&reach, &r, &reach);
        }
    }
    return reach;
}

void SdlRenderer::StartFrame() {
    BeginFrame();
    ++frame_;
    // Sizes seen in an animation are forgotten once it has moved on.
    if (frame_ % 120 == 0) {
        std::erase_if(sizesSeen_,
                      [this](const auto& e) { return e.second.lastFrame + 2 < frame_; });
    }
}

bool SdlRenderer::RenderPopupLayer(const DrawList& frame) {
    const size_t n = frame.commands.size();
    if (!popupUnderVeil_ && veiled_ && partialRedraw_ && VeilStart(frame) < n) {
        return false;  // still fading: RenderVeiled draws the layer beneath the veil, if any
    }
    if (!popupUnderVeil_ && veiled_ && popupLayer_ && !covering_ && partialRedraw_) {
        // The fade went while its popup grows on: the layer goes on over the picture beneath
        // the veil, shown whole again.
        if (SDL_Surface* shown = DirectOutput()) {
            RestoreBeneath(shown);
            veiled_ = false;
            veil_.clear();
            LetGoCopy(beneathVeil_);
            underVeil_.commands.clear();
            underVeil_.still.clear();
            popupPresentWhole_ = true;
        }
    }
    const size_t dimmed = partialRedraw_ ? DimmedCommands(frame) : 0;
    const auto popupStart = frame.commands.begin() + static_cast<std::ptrdiff_t>(dimmed);
    // The popup grows, shrinks or moves while a good part of the pictures it shows move; a
    // button pulsing in it is repainted as usual.
    const size_t lastDimmed = popupLayer_ ? 0 : DimmedCommands(last_);
    const SDL_Rect outputRect{0, 0, outputW_, outputH_};
    const auto moves = [&](const std::vector<DrawCommand>& before, size_t from) {
        const size_t count = before.size() - from;
        if (count != n - dimmed) {
            return true;
        }
        size_t shown = 0;
        size_t moved = 0;
        for (size_t i = 0; i < count; ++i) {
            const auto* quad = std::get_if<QuadCommand>(&frame.commands[dimmed + i]);
            const auto* was = std::get_if<QuadCommand>(&before[from + i]);
            const SDL_Rect r = quad != nullptr ? Reach(*quad) : SDL_Rect{};
            if (quad == nullptr || quad->color.a <= 0.0f ||
                SDL_HasIntersection(&r, &outputRect) != SDL_TRUE) {
                continue;
            }
            ++shown;
            moved += was == nullptr || !(was->dst == quad->dst) ? 1 : 0;
        }
        return moved > 0 && moved * 4 >= shown;
    };
    bool changed = true;  // or it has just come
    if (popupLayer_) {
        changed = moves(popup_, 0);
    } else if (lastDimmed > 0 && dimmed > 0) {
        changed = moves(last_.commands, lastDimmed);
    }
    popupMoves_ = dimmed > 0 && dimmed < n && changed ? popupMoves_ + 1 : 0;
    // Once it holds, the copy stays while only what lies apart from the popup changes, so that
    // sharpening it draws the popup again over the copy rather than most of the picture. The
    // popup is left as it was drawn, as a partial repaint leaves it; whatever else changes
    // (in it, beneath it, a raster it waits for) is repainted as usual.
    const bool holding = popupLayer_ && !changed && n - dimmed == popup_.size();
    bool still = holding;
    for (size_t i = 0; still && i < popup_.size(); ++i) {
        still = popup_[i] == frame.commands[dimmed + i];
    }
    // A popup that has settled at its size is drawn again, over the copy, once the rasters of
    // its own size are in, rather than kept from the steps and stand-ins of its last frames.
    const bool settled = still && !popupSharpen_ && PopupRastersReady();
    // Something changing beneath a popup that holds is repainted as usual, in its part only,
    // rather than the popup drawn whole again over it.
    bool beneathUnder = holding && !still;
    if (still) {
        const SDL_Rect shown = PopupReach(popup_, 0, false);
        beneathUnder = last_.commands.size() != dimmed;
        for (size_t i = 0; i < dimmed && !beneathUnder; ++i) {
            if (!(frame.commands[i] == last_.commands[i])) {
                const SDL_Rect now = Reach(frame.commands[i]);
                const SDL_Rect before = Reach(last_.commands[i]);
                beneathUnder = SDL_HasIntersection(&now, &shown) == SDL_TRUE ||
                               SDL_HasIntersection(&before, &shown) == SDL_TRUE;
            }
        }
    }
    // While it waits for them, what changes beneath it is repainted in the copy and the popup
    // drawn again over just that, as it was drawn: leaving would have the normal path draw the
    // popup at its size once they are in through every layer beneath it.
    const bool waiting = still && !settled && popupSteps_ > 0;
    beneathUnder = beneathUnder && !waiting;
    // Under a fade only for what is beneath its veil (RenderVeiled), nor once a cover has made
    // the fade's copy: the fade's own cover is no popup's dimming, whatever is drawn over it.
    // A copy held idle since the last fade is no such copy.
    const bool fadeAhead = beneathVeil_ && (covering_ || idleVeilFrames_ == 0);
    // A popup shown last frame that changes (a hover ring comes over it) while the changes
    // beneath spread all over (confetti) is repainted whole with them: a copy would only be
    // written, and the still picture it takes the place of made again after.
    bool overSpread = false;
    if (!popupLayer_ && popupMoves_ >= 1 && lastDimmed > 0 && dimmed > 0 && dimmed < n) {
        popupBeneath_.AssignFirst(frame, dimmed);
        overSpread = ChangesSpread(popupBeneath_);
    }
    SDL_Surface* output =
        (popupMoves_ >= 1 || holding) && !beneathUnder && !overSpread &&
                (popupUnderVeil_ || (!veiled_ && !fadeAhead && VeilStart(frame) == n)) &&
                frame.clearColor == last_.clearColor
            ? DirectOutput()
            : nullptr;
    if (output == nullptr) {
        LeavePopupLayer();
        if (popupPresentWhole_) {
            popupPresentWhole_ = false;
            Invalidate();  // the veil went from the whole output
        }
        return false;
    }
    const bool entering = !popupLayer_;
    if (entering) {
        // What the last frame showed of its popup is beneath this frame's dimming now.
        popup_.clear();
    }
    const SDL_Rect shownBefore = PopupReach(popup_, 0, false);
    // A dimming that has just come is blended over what the output shows: the same pixels as
    // painting everything beneath it again, for a pass over the output.
    const bool dimmingCame = entering && lastDimmed == 0;
    const size_t beneath = dimmingCame ? dimmed - 1 : dimmed;
    popupBeneath_.AssignFirst(frame, beneath);
    // While changes all over the scene beneath (a shower of confetti) repaint it whole frame
    // after frame, the copy would only be written, never read (two passes over the output a
    // frame): from the second such frame on it is let go, and the still picture is kept in its
    // place. A frame that changes less makes the copy again from a whole repaint.
    popupSpread_ = ChangesSpread(popupBeneath_) ? popupSpread_ + 1 : 0;
    const bool copyLess = popupSpread_ > 1;
    const bool copyAgain = !copyLess && !entering && !beneathPopup_;
    if (copyLess) {
        beneathPopup_.reset();
    }
    // Without a copy, what the popup's card will hide is not painted beneath it (unless a
    // whole repaint is due anyway): the frame is begun first, for the card's raster this
    // frame to be known.
    const uint64_t framesBefore = frame_;
    std::vector<SDL_Rect> around;
    if (copyLess && fullFrames_ == 0) {
        StartFrame();
        frameStarted_ = true;
        around = AroundPopupCard(frame, dimmed);
    }
    if ((copyLess && around.empty()) || copyAgain) {
        fullFrames_ = std::max(fullFrames_, 1);
    }
    std::vector<SDL_Rect> parts;
    Painted painted = Painted::Whole;
    if (!around.empty()) {
        const std::vector<bool> all(popupBeneath_.commands.size(), true);
        DrawParts(popupBeneath_, &around, &all);
        last_ = popupBeneath_;
        lastPainted_ = static_cast<long long>(outputW_) * outputH_;
    } else {
        painted = PaintChanges(popupBeneath_, false, &parts, nullptr);
    }
    frameStarted_ = false;
    if (frame_ == framesBefore) {
        // Nothing beneath was painted: the frame counts for the popup's sizes, and the
        // pictures beneath count as seen at theirs, as a partial repaint counts those it keeps.
        StartFrame();
        for (const DrawCommand& command : popupBeneath_.commands) {
            if (const auto* quad = std::get_if<QuadCommand>(&command); quad && quad->sprite) {
                SizeFor(*quad);
            }
        }
    }
    const SDL_Rect area = Area();
    if (dimmingCame) {
        const auto& dimming = std::get<QuadCommand>(frame.commands[dimmed - 1]);
        SDL_RenderSetClipRect(renderer_, &area);
        RasterSize ignored;
        DrawQuad(dimming, nullptr, &ignored);
        SDL_RenderSetClipRect(renderer_, nullptr);
        const size_t kept = last_.commands.size();
        raster_.resize(kept);
        standInAt_.resize(kept, false);
        standInWanted_.resize(kept);
        last_.still.resize(kept, false);
        last_.commands.push_back(dimming);
        last_.still.push_back(dimmed - 1 < frame.still.size() && frame.still[dimmed - 1]);
        raster_.emplace_back();
        standInAt_.push_back(false);
        standInWanted_.emplace_back();
    }
    if (!copyLess && (entering || copyAgain)) {
        // The copy takes the composed still picture's place, in memory too; it is composed
        // again once the popup holds.
        static_.Drop();
        if (!popupUnderVeil_ && !veiled_ && beneathVeil_ && beneathVeil_->w == outputW_ &&
            beneathVeil_->h == outputH_) {
            beneathPopup_ = std::move(beneathVeil_);  // held after a fade: no fresh memory
        } else {
            beneathPopup_ = TakeCopy(false);  // written whole below
        }
        if (!beneathPopup_) {
            LeavePopupLayer();
            Invalidate();
            return false;
        }
    }
    popupLayer_ = true;
    SDL_RenderFlush(renderer_);
    if (copyLess) {
        // The output shows all that is beneath the popup, just painted.
        parts.assign(1, SDL_Rect{0, 0, outputW_, outputH_});
    } else if (entering || painted == Painted::Whole) {
        CopyPixels(output, beneathPopup_.get(), {0, 0, outputW_, outputH_});
        parts.assign(1, SDL_Rect{0, 0, outputW_, outputH_});
    } else if (painted == Painted::Parts) {
        for (const SDL_Rect& part : parts) {
            CopyPixels(output, beneathPopup_.get(), part);
        }
    } else {
        parts.clear();
    }
    // Where the popup was and is now, from the copy; then the popup, every command whole as
    // a whole repaint draws it.
    SDL_Rect shown = PopupReach(frame.commands, dimmed, false);
    if (shownBefore.w > 0 && shownBefore.h > 0) {
        SDL_UnionRect(&shown, &shownBefore, &shown);
    }
    const bool touched = std::any_of(parts.begin(), parts.end(), [&shown](const SDL_Rect& part) {
        return SDL_HasIntersection(&part, &shown) == SDL_TRUE;
    });
    if (holding && !popupSharpen_ && !settled && !touched) {
        KeepPopup();
        PresentPopupParts(parts);
        return true;
    }
    if (waiting && !popupSharpen_ && painted == Painted::Parts) {
        SDL_RenderFlush(renderer_);
        for (const SDL_Rect& part : parts) {
            SDL_Rect clip;
            if (SDL_IntersectRect(&part, &area, &clip) != SDL_TRUE ||
                SDL_HasIntersection(&part, &shown) != SDL_TRUE) {
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &clip);
            for (size_t i = 0; i < popup_.size(); ++i) {
                if (const auto* quad = std::get_if<QuadCommand>(&popup_[i])) {
                    if (popupRaster_[i].w > 0 || !quad->sprite) {
                        RasterSize ignored;
                        DrawQuad(*quad, &popupRaster_[i], &ignored);
                    }
                } else if (const auto* text = std::get_if<TextCommand>(&popup_[i])) {
                    text_.Draw(*text, box_);
                }
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        KeepPopup();
        PresentPopupParts(parts);
        return true;
    }
    if (!copyLess) {
        // The opaque inside of the popup's card is drawn over whatever lies there: only what
        // is around it is taken back from the copy (and what lies outside the design area).
        std::vector<SDL_Rect> aroundCard = AroundPopupCard(frame, dimmed);
        if (aroundCard.empty()) {
            CopyPixels(beneathPopup_.get(), output, shown);
        } else {
            const std::vector<SDL_Rect> bars = BandsAround({0, 0, outputW_, outputH_}, area);
            aroundCard.insert(aroundCard.end(), bars.begin(), bars.end());
        }
        for (const SDL_Rect& band : aroundCard) {
            if (SDL_Rect part; SDL_IntersectRect(&band, &shown, &part) == SDL_TRUE) {
                CopyPixels(beneathPopup_.get(), output, part);
            }
        }
    }
    parts.push_back(shown);
    SDL_RenderSetClipRect(renderer_, &area);
    popup_.assign(popupStart, frame.commands.end());
    popupRaster_.assign(popup_.size(), RasterSize{});
    popupStandInAt_.assign(popup_.size(), false);
    popupStandInWanted_.assign(popup_.size(), RasterSize{});
    popupStill_.assign(popup_.size(), false);
    for (size_t i = 0; i < popup_.size(); ++i) {
        popupStill_[i] = dimmed + i < frame.still.size() && frame.still[dimmed + i];
        if (const auto* quad = std::get_if<QuadCommand>(&popup_[i])) {
            standIn_ = false;
            DrawQuad(*quad, nullptr, &popupRaster_[i]);
            if (standIn_) {
                popupStandInAt_[i] = true;
                popupStandInWanted_[i] = standInFor_;
            }
            if (quad->sprite && popupRaster_[i].w > 0) {
                textures_.Touch(*quad->sprite, popupRaster_[i].w, popupRaster_[i].h);
            }
        } else if (const auto* text = std::get_if<TextCommand>(&popup_[i])) {
            text_.Draw(*text, box_);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    popupStandIns_ =
        static_cast<int>(std::count(popupStandInAt_.begin(), popupStandInAt_.end(), true));
    popupWanted_.assign(popup_.size(), RasterSize{});
    popupSteps_ = 0;
    for (size_t i = 0; i < popup_.size(); ++i) {
        popupSteps_ += PopupWants(i).w > 0 ? 1 : 0;
    }
    PresentPopupParts(parts);
    return true;
}

SdlRenderer::RasterSize SdlRenderer::PopupWants(size_t i) const {
    // A picture drawn from a raster of another size than its own (a step of the pop-in, the
    // nearest size there was, a stand-in) and whose own can be made.
    const auto* quad = std::get_if<QuadCommand>(&popup_[i]);
    SDL_Color flat;
    if (!background_ || quad == nullptr || !quad->sprite || quad->color.a <= 0.0f ||
        textures_.Failed(*quad->sprite) || textures_.FlatColour(*quad->sprite, flat)) {
        return {};
    }
    const RasterSize exact = ExactSize(*quad);
    const RasterSize drawn = popupRaster_[i];
    return drawn.w == exact.w && drawn.h == exact.h && !popupStandInAt_[i] ? RasterSize{} : exact;
}

bool SdlRenderer::PopupRastersReady() {
    if (popupSteps_ == 0) {
        return false;
    }
    bool ready = true;
    for (size_t i = 0; i < popup_.size(); ++i) {
        const RasterSize want = PopupWants(i);
        if (want.w <= 0) {
            continue;
        }
        const auto& quad = std::get<QuadCommand>(popup_[i]);
        if (textures_.Find(*quad.sprite, want.w, want.h) == nullptr) {
            textures_.Request(*quad.sprite, want.w, want.h, true);
            popupWanted_[i] = want;
            ready = false;
        } else {
            textures_.Touch(*quad.sprite, want.w, want.h);
        }
    }
    return ready;
}

void SdlRenderer::KeepPopup() {
    // Kept as drawn: its rasters and texts stay, and the pictures it shows count as seen, those
    // left out while their raster is made too: else the frame it comes in draws them from a step.
    for (size_t i = 0; i < popup_.size(); ++i) {
        if (const auto* quad = std::get_if<QuadCommand>(&popup_[i]); quad && quad->sprite) {
            if (quad->color.a > 0.0f && quad->dst.w > 0.0f && quad->dst.h > 0.0f) {
                SizeFor(*quad);  // as DrawQuad counts it
            }
            if (popupRaster_[i].w > 0) {
                textures_.Touch(*quad->sprite, popupRaster_[i].w, popupRaster_[i].h);
            }
        } else if (const auto* text = std::get_if<TextCommand>(&popup_[i]);
                   text != nullptr && text_.keepDue()) {
            text_.Keep(*text, box_);
        }
    }
}

void SdlRenderer::ForgetPopupRasters(const DrawList& frame) {
    // A closed popup's panel would be held the idle frames beside what comes next (a level
    // starting again, with its own popup; a character's new sizes): it goes with the popup.
    const size_t dimmed = DimmedCommands(frame);
    if (dimmed == 0 && popupFiles_.empty()) {
        return;
    }
    std::set<std::string> shown;
    for (size_t i = dimmed; dimmed > 0 && i < frame.commands.size(); ++i) {
        if (const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]); quad && quad->sprite) {
            shown.insert(quad->sprite->path());
        }
    }
    std::set<std::string> gone;
    std::set_difference(popupFiles_.begin(), popupFiles_.end(), shown.begin(), shown.end(),
                        std::inserter(gone, gone.end()));
    if (!gone.empty()) {
        for (const DrawCommand& command : frame.commands) {
            if (const auto* quad = std::get_if<QuadCommand>(&command); quad && quad->sprite) {
                gone.erase(quad->sprite->path());  // still drawn, beneath
            }
        }
        for (const std::string& path : gone) {
            textures_.DropLarge(path);
        }
    }
    popupFiles_ = std::move(shown);
}

void SdlRenderer::PresentPopupParts(const std::vector<SDL_Rect>& parts) {
    if (popupUnderVeil_) {
        popupParts_ = parts;  // kept in the fade's copy, and the fade blended over, by the caller
        return;
    }
    if (popupPresentWhole_) {
        popupPresentWhole_ = false;
        lastPainted_ = static_cast<long long>(outputW_) * outputH_;
        SDL_RenderPresent(renderer_);
        return;
    }
    const SDL_Rect outputRect{0, 0, outputW_, outputH_};
    long long pixels = 0;
    std::vector<SDL_Rect> presented;
    for (const SDL_Rect& part : parts) {
        if (SDL_Rect inside; SDL_IntersectRect(&part, &outputRect, &inside) == SDL_TRUE) {
            presented.push_back(inside);
            pixels += static_cast<long long>(inside.w) * inside.h;
        }
    }
    lastPainted_ = pixels;
    if (presented.empty()) {
        return;
    }
    if (presentParts_) {
        SDL_RenderFlush(renderer_);
        presentParts_(presented);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void SdlRenderer::LeavePopupLayer() {
    if (!popupLayer_) {
        return;
    }
    // The output shows last_ with the popup drawn whole over it, as a whole repaint of both.
    popupLayer_ = false;
    const size_t beneath = last_.commands.size();
    last_.commands.insert(last_.commands.end(), popup_.begin(), popup_.end());
    last_.still.resize(beneath, false);
    last_.still.insert(last_.still.end(), popupStill_.begin(), popupStill_.end());
    raster_.resize(beneath);
    raster_.insert(raster_.end(), popupRaster_.begin(), popupRaster_.end());
    standInAt_.resize(beneath, false);
    standInAt_.insert(standInAt_.end(), popupStandInAt_.begin(), popupStandInAt_.end());
    standInWanted_.resize(beneath);
    standInWanted_.insert(standInWanted_.end(), popupStandInWanted_.begin(),
                          popupStandInWanted_.end());
    standIns_ = static_cast<int>(std::count(standInAt_.begin(), standInAt_.end(), true));
    popupStandIns_ = 0;
    popupSteps_ = 0;
    popupWanted_.clear();
    popup_.clear();
    popupRaster_.clear();
    popupStandInAt_.clear();
    popupStandInWanted_.clear();
    popupStill_.clear();
    popupBeneath_.commands.clear();
    popupBeneath_.still.clear();
    LetGoCopy(beneathPopup_);
    popupSpread_ = 0;
}

std::vector<SDL_Rect> SdlRenderer::AroundPopupCard(const DrawList& frame, size_t dimmed) {
    // The largest opaque inside of an unturned, unmirrored, untinted picture of the popup, as
    // this frame draws it: from the raster it is drawn from, less a margin for the filter's
    // reach (a pixel of the raster, scaled) and rounding.
    const SDL_Rect area = Area();
    SDL_Rect hidden{0, 0, 0, 0};
    const auto whole = [](float channel) { return Color::ToByte(channel) == 255; };
    for (size_t i = dimmed; software_ && i < frame.commands.size(); ++i) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        SDL_Color flat;
        if (quad == nullptr || !quad->sprite || quad->angle != 0.0f || quad->flipX || quad->flipY ||
            !whole(quad->color.r) || !whole(quad->color.g) || !whole(quad->color.b) ||
            !whole(quad->color.a) || textures_.FlatColour(*quad->sprite, flat)) {
            continue;
        }
        RasterSize used;
        SDL_Texture* texture = TextureFor(*quad, nullptr, &used);
        int tw = 0;
        int th = 0;
        if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) {
            continue;
        }
        const SDL_Rect solid = textures_.Solid(*quad->sprite, tw, th);
        const SDL_Rect src{
            static_cast<int>(std::lround(quad->uv.x * static_cast<float>(tw))),
            static_cast<int>(std::lround(quad->uv.y * static_cast<float>(th))),
            std::max(1, static_cast<int>(std::lround(quad->uv.w * static_cast<float>(tw)))),
            std::max(1, static_cast<int>(std::lround(quad->uv.h * static_cast<float>(th))))};
        SDL_Rect shown;
        if (SDL_IntersectRect(&solid, &src, &shown) != SDL_TRUE) {
            continue;
        }
        float x = 0.0f;
        float y = 0.0f;
        box_.ToOutput(quad->dst.x, quad->dst.y, x, y);
        const float sx = quad->dst.w * box_.scale / static_cast<float>(src.w);
        const float sy = quad->dst.h * box_.scale / static_cast<float>(src.h);
        const float mx = std::ceil(std::max(sx, 1.0f)) + 2.0f;
        const float my = std::ceil(std::max(sy, 1.0f)) + 2.0f;
        const int left =
            static_cast<int>(std::ceil(x + static_cast<float>(shown.x - src.x) * sx + mx));
        const int top =
            static_cast<int>(std::ceil(y + static_cast<float>(shown.y - src.y) * sy + my));
        const int right = static_cast<int>(
            std::floor(x + static_cast<float>(shown.x + shown.w - src.x) * sx - mx));
        const int bottom = static_cast<int>(
            std::floor(y + static_cast<float>(shown.y + shown.h - src.y) * sy - my));
        const SDL_Rect cover{left, top, right - left, bottom - top};
        SDL_Rect inside;
        if (cover.w > 0 && cover.h > 0 && SDL_IntersectRect(&cover, &area, &inside) == SDL_TRUE &&
            static_cast<long long>(inside.w) * inside.h >
                static_cast<long long>(hidden.w) * hidden.h) {
            hidden = inside;
        }
    }
    // Worth it only when it hides a good part of the picture; then the bands around it.
    if (8LL * hidden.w * hidden.h < static_cast<long long>(area.w) * area.h) {
        return {};
    }
    return BandsAround(area, hidden);
}

bool SdlRenderer::ChangesSpread(const DrawList& frame) const {
    // As the repaint would find them: more changes than it keeps apart, over most of the area.
    if (!partialRedraw_ || frame.clearColor != last_.clearColor) {
        return false;
    }
    const CommandPairing pairing = PairCommands(frame, last_);
    SDL_Rect spread{0, 0, 0, 0};
    size_t changes = 0;
    const auto add = [&](const DrawCommand& command) {
        const SDL_Rect r = Reach(command);
        if (r.w <= 0 || r.h <= 0) {
            return;
        }
        ++changes;
        if (spread.w <= 0) {
            spread = r;
        } else {
            SDL_UnionRect(&spread, &r, &spread);
        }
    };
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        if (!pairing.same[i]) {
            add(frame.commands[i]);
            if (pairing.before[i] >= 0) {
                add(last_.commands[static_cast<size_t>(pairing.before[i])]);
            }
        }
    }
    for (size_t j = 0; j < last_.commands.size(); ++j) {
        if (!pairing.paired[j]) {
            add(last_.commands[j]);
        }
    }
    const SDL_Rect area = Area();
    SDL_Rect inside;
    if (changes <= kMaxParts || SDL_IntersectRect(&spread, &area, &inside) != SDL_TRUE) {
        return false;
    }
    return 2LL * inside.w * inside.h > static_cast<long long>(area.w) * area.h;
}

}  // namespace Orlek::Engine
