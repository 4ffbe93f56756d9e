// What a frame repaints: the reach of each command, the pairing with the last frame's commands,
// the changed parts (joined where they overlap), what an opaque cover hides, the partial present
// and the sharpening once the picture holds still.
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/backend/sdl/BlockRecycler.h"

namespace Orlek::Engine {

DrawRect SdlRenderer::Bounds(const DrawCommand& command, float designW) {
    if (const auto* quad = std::get_if<QuadCommand>(&command)) {
        if (quad->angle == 0.0f) {
            return quad->dst;
        }
        // The corners turned about the pivot, either way round (a swinging title would
        // otherwise repaint the circle it could reach), with a little room for the rotated
        // raster's rounding.
        const float cx = quad->dst.x + quad->dst.w * quad->pivotX;
        const float cy = quad->dst.y + quad->dst.h * quad->pivotY;
        const float radians = quad->angle * 3.14159265f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float left = -quad->dst.w * quad->pivotX;
        const float right = left + quad->dst.w;
        const float up = -quad->dst.h * quad->pivotY;
        const float down = up + quad->dst.h;
        float x0 = cx;
        float x1 = cx;
        float y0 = cy;
        float y1 = cy;
        for (const float turn : {s, -s}) {
            for (const float px : {left, right}) {
                for (const float py : {up, down}) {
                    const float x = cx + px * c - py * turn;
                    const float y = cy + px * turn + py * c;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        constexpr float kRoom = 2.0f;
        return {x0 - kRoom, y0 - kRoom, x1 - x0 + 2.0f * kRoom, y1 - y0 + 2.0f * kRoom};
    }
    const auto& text = std::get<TextCommand>(command);
    // Lines may overflow the box: allow for every line break and wrap it could make.
    const float size = std::max(text.fontSize, 1.0f);
    float lines = 1.0f;
    for (const char c : text.text) {
        lines += c == '\n' ? 1.0f : 0.0f;
    }
    if (text.wrap && text.box.w > 0.0f) {
        lines += static_cast<float>(text.text.size()) * size * 0.7f / text.box.w;
    }
    const float height = lines * size * 1.4f * std::max(text.lineSpacing, 1.0f);
    const float x0 = text.wrap ? text.box.x - size : 0.0f;
    const float x1 = text.wrap ? text.box.x + text.box.w + size : designW;
    return {x0, text.box.y - height, x1 - x0, text.box.h + 2.0f * height};
}

namespace {

void Unite(DrawRect& into, const DrawRect& r, bool& any) {
    if (r.w <= 0.0f || r.h <= 0.0f) {
        return;
    }
    if (!any) {
        into = r;
        any = true;
        return;
    }
    const float x0 = std::min(into.x, r.x);
    const float y0 = std::min(into.y, r.y);
    const float x1 = std::max(into.x + into.w, r.x + r.w);
    const float y1 = std::max(into.y + into.h, r.y + r.h);
    into = {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& part, const SDL_Rect& cover) {
    return cover.w > 0 && cover.h > 0 && part.x >= cover.x && part.y >= cover.y &&
           part.x + part.w <= cover.x + cover.w && part.y + part.h <= cover.y + cover.h;
}

// Whether every pixel of `part` lies in one of `covers[from...]` (the card and the ribbon over
// its top edge together); gives up, saying no, after `budget` steps.
bool CoveredBy(const SDL_Rect& part, const std::vector<SDL_Rect>& covers, size_t from,
               int& budget) {
    for (size_t k = from; k < covers.size(); ++k) {
        const SDL_Rect& cover = covers[k];
        if (!Overlaps(part, cover)) {
            continue;
        }
        if (--budget < 0) {
            return false;
        }
        // What lies outside this cover, in up to four bands, must lie in the others.
        const int x0 = std::max(part.x, cover.x);
        const int x1 = std::min(part.x + part.w, cover.x + cover.w);
        const int y0 = std::max(part.y, cover.y);
        const int y1 = std::min(part.y + part.h, cover.y + cover.h);
        const SDL_Rect bands[4] = {{part.x, part.y, part.w, y0 - part.y},
                                   {part.x, y1, part.w, part.y + part.h - y1},
                                   {part.x, y0, x0 - part.x, y1 - y0},
                                   {x1, y0, part.x + part.w - x1, y1 - y0}};
        return std::all_of(std::begin(bands), std::end(bands), [&](const SDL_Rect& band) {
            return band.w <= 0 || band.h <= 0 || CoveredBy(band, covers, k + 1, budget);
        });
    }
    return false;
}

}  // namespace

SDL_Rect SdlRenderer::OutputRect(const DrawRect& dirty) const {
    const int x0 = static_cast<int>(std::floor(box_.offsetX + dirty.x * box_.scale)) - 2;
    const int y0 = static_cast<int>(std::floor(box_.offsetY + dirty.y * box_.scale)) - 2;
    const int x1 = static_cast<int>(std::ceil(box_.offsetX + (dirty.x + dirty.w) * box_.scale)) + 2;
    const int y1 = static_cast<int>(std::ceil(box_.offsetY + (dirty.y + dirty.h) * box_.scale)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::MergeOverlapping(std::vector<SDL_Rect>& parts) {
    // Parts are drawn one after the other, so a pixel in two of them would be blended twice:
    // overlapping parts become one. Beyond a handful, one part is cheaper than many.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < parts.size() && !merged; ++a) {
            for (size_t b = a + 1; b < parts.size(); ++b) {
                if (SDL_HasIntersection(&parts[a], &parts[b]) == SDL_TRUE) {
                    SDL_UnionRect(&parts[a], &parts[b], &parts[a]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                    break;
                }
            }
        }
        if (!merged && parts.size() > kMaxParts) {
            for (size_t b = 1; b < parts.size(); ++b) {
                SDL_UnionRect(&parts[0], &parts[b], &parts[0]);
            }
            parts.resize(1);
        }
    }
}

SDL_Rect SdlRenderer::CoverOf(const QuadCommand& quad, RasterSize raster) const {
    const SDL_Rect none{0, 0, 0, 0};
    const auto whole = [](float channel) { return Color::ToByte(channel) == 255; };
    if (!software_ || !quad.sprite || quad.angle != 0.0f || quad.flipX || quad.flipY ||
        raster.w <= 0 || raster.h <= 0 || !whole(quad.color.r) || !whole(quad.color.g) ||
        !whole(quad.color.b) || !whole(quad.color.a)) {
        return none;
    }
    if (SDL_Color flat; textures_.FlatColour(*quad.sprite, flat)) {
        return none;
    }
    const SDL_Rect solid = textures_.Solid(*quad.sprite, raster.w, raster.h);
    if (solid.w <= 0 || solid.h <= 0) {
        return none;
    }
    // The part of the raster drawn, and where, as DrawQuad works them out; only a 1:1 copy
    // puts the raster's opaque pixels down as they are.
    float x = 0.0f;
    float y = 0.0f;
    box_.ToOutput(quad.dst.x, quad.dst.y, x, y);
    const float w = quad.dst.w * box_.scale;
    const float h = quad.dst.h * box_.scale;
    const SDL_Rect src{
        static_cast<int>(std::lround(quad.uv.x * static_cast<float>(raster.w))),
        static_cast<int>(std::lround(quad.uv.y * static_cast<float>(raster.h))),
        std::max(1, static_cast<int>(std::lround(quad.uv.w * static_cast<float>(raster.w)))),
        std::max(1, static_cast<int>(std::lround(quad.uv.h * static_cast<float>(raster.h))))};
    if (static_cast<int>(w) != src.w || static_cast<int>(h) != src.h ||
        std::abs(w / static_cast<float>(src.w) - 1.0f) >= 0.01f ||
        std::abs(h / static_cast<float>(src.h) - 1.0f) >= 0.01f) {
        return none;
    }
    SDL_Rect shown;
    if (SDL_IntersectRect(&solid, &src, &shown) != SDL_TRUE) {
        return none;
    }
    // SDL puts the copy at the position cut to whole pixels (either way of a fraction).
    constexpr int kRoom = 2;
    const SDL_Rect cover{static_cast<int>(std::floor(x)) + shown.x - src.x + kRoom,
                         static_cast<int>(std::floor(y)) + shown.y - src.y + kRoom,
                         shown.w - 2 * kRoom, shown.h - 2 * kRoom};
    return cover.w > 0 && cover.h > 0 ? cover : none;
}

DrawRect SdlRenderer::InkBounds(const DrawCommand& command) {
    // What draws nothing puts no ink anywhere (a clear picture over the whole screen taking the
    // taps while a tutorial step shows).
    if (const auto* quad = std::get_if<QuadCommand>(&command);
        quad != nullptr && (quad->color.a <= 0.0f || quad->dst.w <= 0.0f || quad->dst.h <= 0.0f)) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    // A moving text repaints where its lines are, not every line it could wrap into.
    if (const auto* text = std::get_if<TextCommand>(&command)) {
        if (DrawRect extent; text_.Extent(*text, box_, extent)) {
            return extent;
        }
    }
    return Bounds(command, designW_);
}

SDL_Rect SdlRenderer::Reach(const DrawCommand& command) const {
    const DrawRect d = Bounds(command, designW_);
    return {static_cast<int>(std::floor(box_.offsetX + d.x * box_.scale)) - 1,
            static_cast<int>(std::floor(box_.offsetY + d.y * box_.scale)) - 1,
            static_cast<int>(std::ceil(d.w * box_.scale)) + 3,
            static_cast<int>(std::ceil(d.h * box_.scale)) + 3};
}

void SdlRenderer::ClearOutput(const SDL_Rect& area, Color clear) {
    const Uint8 r = Color::ToByte(clear.r);
    const Uint8 g = Color::ToByte(clear.g);
    const Uint8 b = Color::ToByte(clear.b);
    if (area.x == 0 && area.y == 0 && area.w == outputW_ && area.h == outputH_) {
        // No bars: one pass over the pixels.
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlRenderer::Draw(const DrawList& frame, const SDL_Rect* clip,
                       const std::vector<bool>* changed) {
    if (clip == nullptr) {
        DrawParts(frame, nullptr, changed);
        return;
    }
    const std::vector<SDL_Rect> clips{*clip};
    DrawParts(frame, &clips, changed);
}

void SdlRenderer::DrawParts(const DrawList& frame, const std::vector<SDL_Rect>* clips,
                            const std::vector<bool>* changed) {
    std::vector<RasterSize> used(frame.commands.size());
    std::vector<bool> standIn(frame.commands.size(), false);
    std::vector<RasterSize> wanted(frame.commands.size());
    if (!frameStarted_) {
        StartFrame();
    }
    frameStarted_ = false;
    const SDL_Rect area = Area();
    const bool clipped = clips != nullptr;
    // The parts to repaint, within the design area; they do not overlap.
    std::vector<SDL_Rect> parts;
    if (!clipped) {
        parts.push_back(area);
    } else {
        for (const SDL_Rect& clip : *clips) {
            SDL_Rect part;
            if (SDL_IntersectRect(&clip, &area, &part) == SDL_TRUE) {
                parts.push_back(part);
            }
        }
        if (parts.empty()) {
            standInAt_.clear();
            standIns_ = 0;
            return;
        }
    }
    std::vector<SDL_Rect> reach(frame.commands.size());
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        reach[i] = Reach(frame.commands[i]);
    }
    std::vector<bool> held;
    if (composeStatic_ && (!popupLayer_ || !beneathPopup_)) {
        held = ComposableCommands(frame, last_, reach);
        if (!held.empty() && static_.texture() == nullptr) {
            if (stillTargetLater_ && !clipped) {
                stillTargetDue_ = true;  // made after this frame (see RenderVisible)
            } else {
                PrepareStillTarget();
            }
        }
    }
    const bool composed = !held.empty() && ComposeStill(frame, held, area, used, changed);
    if (clipped && changed != nullptr) {
        // A kept picture is drawn with the raster it was drawn with, so one drawn from a
        // stand-in still waits for its own: else the stand-in stays for good (a blurred bank
        // scaled up in every repaint round the pulsing button).
        for (size_t i = 0; i < frame.commands.size() && i < changed->size(); ++i) {
            if (!(*changed)[i] && i < standInAt_.size() && standInAt_[i] &&
                i < standInWanted_.size()) {
                standIn[i] = true;
                wanted[i] = standInWanted_[i];
            }
        }
    }
    const auto kept = [&](size_t i) {
        return clipped && changed != nullptr && i < changed->size() && !(*changed)[i] &&
               i < raster_.size();
    };
    // Unchanged pictures whose opaque inside hides what lies beneath them: a part wholly
    // inside one is painted from that picture up.
    std::vector<std::pair<size_t, SDL_Rect>> covers;
    if (clipped) {
        // A cover lies within its picture's reach: only a picture whose reach holds a whole
        // part can be one that matters here.
        const auto holdsAPart = [&parts](const SDL_Rect& r) {
            return std::any_of(parts.begin(), parts.end(),
                               [&r](const SDL_Rect& part) { return Inside(part, r); });
        };
        for (size_t i = 1; i < frame.commands.size(); ++i) {
            const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
            if (quad != nullptr && kept(i) && !(composed && held[i]) && holdsAPart(reach[i])) {
                if (const SDL_Rect cover = CoverOf(*quad, raster_[i]); cover.w > 0) {
                    covers.emplace_back(i, cover);
                }
            }
        }
    }
    std::vector<bool> skipped(frame.commands.size(), false);
    for (const SDL_Rect& part : parts) {
        size_t start = 0;
        for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
            if (Inside(part, cover->second)) {
                start = cover->first;
                break;
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (start > 0) {
            // The cover's copy replaces everything beneath it here.
        } else if (composed) {
            // The still picture, bars included, replaces the clear.
            SDL_RenderCopy(renderer_, static_.texture(), clipped ? &part : nullptr,
                           clipped ? &part : nullptr);
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, &part);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, Color::ToByte(frame.clearColor.r),
                                   Color::ToByte(frame.clearColor.g),
                                   Color::ToByte(frame.clearColor.b), 255);
            SDL_RenderFillRect(renderer_, &part);
        } else {
            ClearOutput(area, frame.clearColor);
        }
        SDL_RenderSetClipRect(renderer_, &part);
        for (size_t i = 0; i < frame.commands.size(); ++i) {
            if (composed && held[i]) {
                continue;
            }
            const DrawCommand& command = frame.commands[i];
            const bool same = kept(i);
            if (clipped) {
                if (same) {
                    used[i] = raster_[i];
                    // Kept pictures still count as seen at their size, so that a later whole
                    // repaint draws them at that size rather than at an animation step.
                    if (const auto* quad = std::get_if<QuadCommand>(&command);
                        quad && quad->sprite) {
                        SizeFor(*quad);
                    }
                }
                if (!Overlaps(reach[i], part)) {
                    continue;
                }
                if (i < start) {
                    skipped[i] = true;
                    continue;
                }
            }
            if (const auto* quad = std::get_if<QuadCommand>(&command)) {
                standIn_ = false;
                DrawQuad(*quad, clipped && same ? &raster_[i] : nullptr, &used[i]);
                if (standIn_) {
                    standIn[i] = true;
                    wanted[i] = standInFor_;
                }
            } else if (const auto* text = std::get_if<TextCommand>(&command)) {
                text_.Draw(*text, box_);
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Whatever is on screen stays cached, drawn this frame or not (kept or composed); so does
    // what moves hidden under a cover, at the size it is due, for when the cover goes.
    const bool keepTexts = clipped && text_.keepDue();
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        if (quad != nullptr && quad->sprite && skipped[i] && used[i].w <= 0) {
            const RasterSize due = SizeFor(*quad);
            textures_.Touch(*quad->sprite, due.w, due.h);
            continue;
        }
        if (quad != nullptr && quad->sprite && used[i].w > 0) {
            textures_.Touch(*quad->sprite, used[i].w, used[i].h);
        } else if (const auto* text = std::get_if<TextCommand>(&frame.commands[i]);
                   text != nullptr && keepTexts) {
            text_.Keep(*text, box_);
        }
    }
    standIns_ = static_cast<int>(std::count(standIn.begin(), standIn.end(), true));
    standInAt_ = std::move(standIn);
    standInWanted_ = std::move(wanted);
    raster_ = std::move(used);
}

SDL_Rect SdlRenderer::Area() const {
    return {static_cast<int>(box_.offsetX), static_cast<int>(box_.offsetY),
            static_cast<int>(std::lround(box_.width)), static_cast<int>(std::lround(box_.height))};
}

bool SdlRenderer::CoversArea(const QuadCommand& quad) const {
    if (quad.sprite || quad.angle != 0.0f) {
        return false;
    }
    // The area as ClearOutput fills it, and a fill's rectangle rounded as BlendFill (and SDL's
    // software fill) round it: a cover must reach every pixel of the area.
    const SDL_Rect area = Area();
    float x = 0.0f;
    float y = 0.0f;
    box_.ToOutput(quad.dst.x, quad.dst.y, x, y);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = left + static_cast<int>(quad.dst.w * box_.scale);
    const int bottom = top + static_cast<int>(quad.dst.h * box_.scale);
    return left <= area.x && top <= area.y && right >= area.x + area.w && bottom >= area.y + area.h;
}

size_t SdlRenderer::CoveredCommands(const DrawList& frame) const {
    for (size_t i = frame.commands.size(); i-- > 0;) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        if (quad != nullptr && Color::ToByte(quad->color.a) == 255 && CoversArea(*quad)) {
            return i;
        }
    }
    return 0;
}

void SdlRenderer::Render(const DrawList& frame) {
    ++renders_;
    BlockRecycler::Frame();
    ForgetPopupRasters(frame);
    if (spareCopy_ && renders_ > spareSince_ + 1) {
        spareCopy_.reset();  // let go last frame and not taken
    }
    // Under an opaque fill over the whole picture (a full-screen advert over the running game)
    // nothing shows: those commands are neither painted nor compared, so what moves beneath
    // costs nothing. Their rasters stay cached and their sizes settled, so that when the
    // cover goes the picture beneath is drawn as it would have been, the still part composed.
    const size_t covered = CoveredCommands(frame);
    // Nothing shows yet (the process's first frame): as good a time as under a cover.
    covering_ = covered > 0 || frame.commands.empty();
    if (frame.commands.empty()) {
        PrepareUncover(frame, 0);
    }
    if (covered > 0 && PaintsBeneathCover(frame, covered)) {
        // A scene comes in under its cover and fades in: its first frame is painted beneath
        // the cover and kept as a fade keeps it, so that the fade's first frame only blends.
        // A frame that brings a scene may take longer; the first frame of a fade may not.
        // Its pictures are drawn at the sizes they are laid out at, as the fade draws them.
        settleSizes_ = true;
        RenderVeiled(frame, covered, DirectOutput());
        settleSizes_ = false;
        return;
    }
    if (covered == 0) {
        uncovering_ = !beneath_.commands.empty();
        if (uncovering_) {
            Uncover();
        }
        RenderVisible(frame);
        uncovering_ = false;
        if (frame.commands.empty()) {
            PrepareUncoverTargets();
        }
        return;
    }
    for (size_t i = 0; i < covered; ++i) {
        if (const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
            quad != nullptr && quad->sprite) {
            KeepSeen(*quad);
        }
    }
    PrepareUncover(frame, covered);
    beneath_.commands.assign(frame.commands.begin(),
                             frame.commands.begin() + static_cast<std::ptrdiff_t>(covered));
    DrawList& visible = uncovered_;
    visible.clearColor = frame.clearColor;
    visible.commands.assign(frame.commands.begin() + static_cast<std::ptrdiff_t>(covered),
                            frame.commands.end());
    visible.still.clear();
    if (frame.still.size() > covered) {
        visible.still.assign(frame.still.begin() + static_cast<std::ptrdiff_t>(covered),
                             frame.still.end());
    }
    RenderVisible(visible);
    PrepareUncoverTargets();
}

void SdlRenderer::KeepSeen(const QuadCommand& quad) {
    // As SizeFor counts it, for the frame about to be drawn (DrawParts counts it in).
    const RasterSize exact = ExactSize(quad);
    SizeSeen& seen = Seen(quad.sprite->path(), exact.w, exact.h);
    const uint64_t now = frame_ + 1;
    if (seen.lastFrame != now) {
        seen.frames = seen.lastFrame + 1 == now ? seen.frames + 1 : 1;
        seen.lastFrame = now;
    }
    textures_.Touch(*quad.sprite, exact.w, exact.h);
}

void SdlRenderer::Uncover() {
    // The last frame as drawn had the covered commands beneath what showed: with them back,
    // the still scenery that held under the cover is still the same and stays composed.
    const size_t covered = beneath_.commands.size();
    DrawList whole;
    whole.clearColor = last_.clearColor;
    whole.commands = std::move(beneath_.commands);
    whole.commands.insert(whole.commands.end(), last_.commands.begin(), last_.commands.end());
    beneath_.commands.clear();
    raster_.insert(raster_.begin(), covered, RasterSize{});
    standInAt_.insert(standInAt_.begin(), covered, false);
    standInWanted_.insert(standInWanted_.begin(), covered, RasterSize{});
    last_ = std::move(whole);
}

SdlRenderer::CommandPairing SdlRenderer::PairCommands(const DrawList& now, const DrawList& before) {
    // Greedy, looking a little way ahead in both lists: a frame differs from the last in a
    // few places, and pairs that keep the order are all a partial repaint needs (pixels
    // outside the changed parts come from the same commands in the same order).
    constexpr size_t kAhead = 32;
    const size_t n = now.commands.size();
    const size_t m = before.commands.size();
    CommandPairing pairing;
    pairing.before.assign(n, -1);
    pairing.same.assign(n, false);
    pairing.paired.assign(m, false);
    const auto pair = [&pairing](size_t i, size_t j, bool same) {
        pairing.before[i] = static_cast<int>(j);
        pairing.same[i] = same;
        pairing.paired[j] = true;
    };
    size_t i = 0;
    size_t j = 0;
    while (i < n && j < m) {
        if (now.commands[i] == before.commands[j]) {
            pair(i++, j++, true);
            continue;
        }
        size_t gone = 0;  // before[j, j + gone) are not drawn any more
        for (size_t k = 1; k <= kAhead && j + k < m; ++k) {
            if (now.commands[i] == before.commands[j + k]) {
                gone = k;
                break;
            }
        }
        size_t came = 0;  // now[i, i + came) are new
        for (size_t k = 1; k <= kAhead && i + k < n; ++k) {
            if (now.commands[i + k] == before.commands[j]) {
                came = k;
                break;
            }
        }
        if (gone > 0 && (came == 0 || gone <= came)) {
            j += gone;
        } else if (came > 0) {
            i += came;
        } else {
            pair(i++, j++, false);  // the same thing, changed
        }
    }
    pairing.inPlace = n == m;
    for (size_t k = 0; k < n && pairing.inPlace; ++k) {
        pairing.inPlace = pairing.before[k] == static_cast<int>(k);
    }
    return pairing;
}

void SdlRenderer::Realign(const CommandPairing& pairing) {
    // What is kept of the last frame, in the order of the new one: what is drawn with the
    // raster it was drawn with, and what may stay composed, is looked up by position.
    const size_t n = pairing.before.size();
    DrawList aligned;
    aligned.clearColor = last_.clearColor;
    aligned.commands.reserve(n);
    std::vector<RasterSize> raster(n);
    std::vector<bool> standIn(n, false);
    std::vector<RasterSize> wanted(n);
    QuadCommand nothing;  // equal to no command: a new one is never kept
    nothing.dst.x = std::numeric_limits<float>::quiet_NaN();
    for (size_t i = 0; i < n; ++i) {
        const int found = pairing.before[i];
        if (found < 0) {
            aligned.commands.emplace_back(nothing);
            continue;
        }
        const auto j = static_cast<size_t>(found);
        aligned.commands.push_back(last_.commands[j]);
        raster[i] = j < raster_.size() ? raster_[j] : RasterSize{};
        standIn[i] = j < standInAt_.size() && standInAt_[j];
        wanted[i] = j < standInWanted_.size() ? standInWanted_[j] : RasterSize{};
    }
    last_ = std::move(aligned);
    raster_ = std::move(raster);
    standInAt_ = std::move(standIn);
    standInWanted_ = std::move(wanted);
}

void SdlRenderer::RenderVisible(const DrawList& frame) {
    const bool popupShown = popupLayer_;
    const bool stillTargetDue = std::exchange(stillTargetDue_, false);
    if (RenderPopupLayer(frame)) {
        return;
    }
    const size_t veil = partialRedraw_ ? VeilStart(frame) : frame.commands.size();
    SDL_Surface* output = veil < frame.commands.size() || veiled_ ? DirectOutput() : nullptr;
    if (output == nullptr && veiled_) {
        // The output went (resized): the picture beneath went with it.
        veiled_ = false;
        Invalidate();
    }
    if (output == nullptr) {
        HoldIdleVeilCopy();
        // The frame a popup closes in repaints everything undimmed: the still picture's texture,
        // let go for the popup's copy, is made in the next frame, not on top of that repaint
        // (its fresh pages take milliseconds); on its own when that frame paints nothing.
        stillTargetLater_ = popupShown && !popupLayer_;
        const Painted painted = PaintChanges(frame, true, nullptr, nullptr);
        stillTargetLater_ = false;
        if (stillTargetDue && painted == Painted::Nothing && composeStatic_ &&
            static_.texture() == nullptr) {
            PrepareStillTarget();  // a repaint makes it as it draws
        }
        return;
    }
    if (veil < frame.commands.size()) {
        RenderVeiled(frame, veil, output);
        return;
    }
    // The veil went: the output takes back the picture beneath it, which last_ describes.
    RestoreBeneath(output);
    veiled_ = false;
    veil_.clear();
    HoldIdleVeilCopy();
    underVeil_.commands.clear();
    underVeil_.still.clear();
    PaintChanges(frame, false, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    lastPainted_ = static_cast<long long>(outputW_) * outputH_;
}

std::vector<bool> SdlRenderer::UpgradesDue(const DrawList& frame, const CommandPairing& pairing,
                                           const std::vector<bool>& stepped) {
    // Rasters that arrive together (a new scene's scenery) replace their stand-ins over a few
    // frames, a quarter of the picture's pixels each at most (the first one whatever its
    // size): all at once would repaint most of it with the stand-ins still left, longer than
    // a frame may take. Beyond kMaxParts parts are painted as the rectangle round them all,
    // so upgrades stop there too.
    const size_t n = frame.commands.size();
    std::vector<bool> due(n, false);
    size_t parts = 0;
    for (size_t i = 0; i < n; ++i) {
        parts += !pairing.same[i] || stepped[i] ? 1 : 0;
    }
    parts += static_cast<size_t>(std::count(pairing.paired.begin(), pairing.paired.end(), false));
    const SDL_Rect area = Area();
    const long long budget = static_cast<long long>(area.w) * area.h / 4;
    long long pixels = 0;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const int j = pairing.before[i];
        const bool arrived = j >= 0 && static_cast<size_t>(j) < standInAt_.size() &&
                             standInAt_[static_cast<size_t>(j)] &&
                             RasterArrived(static_cast<size_t>(j));
        if (!arrived) {
            continue;
        }
        if (!pairing.same[i]) {
            due[i] = true;  // repainted anyway
            continue;
        }
        const SDL_Rect reach = OutputRect(InkBounds(frame.commands[i]));
        SDL_Rect shown{0, 0, 0, 0};
        const long long more = SDL_IntersectRect(&reach, &area, &shown) == SDL_TRUE
                                   ? static_cast<long long>(shown.w) * shown.h
                                   : 0;
        if (any && (parts + 1 > kMaxParts || pixels + more > budget)) {
            continue;  // the next frame's
        }
        due[i] = true;
        any = true;
        pixels += more;
        ++parts;
    }
    return due;
}

SdlRenderer::Painted SdlRenderer::PaintChanges(const DrawList& frame, bool present,
                                               std::vector<SDL_Rect>* painted,
                                               const std::function<void(bool)>& beforePainting) {
    if (!partialRedraw_ || fullFrames_ > 0 || frame.clearColor != last_.clearColor) {
        fullFrames_ = std::max(0, fullFrames_ - 1);
        if (beforePainting) {
            beforePainting(true);
        }
        Draw(frame);
        lastPainted_ = static_cast<long long>(outputW_) * outputH_;
    } else {
        // What changed: the old and new reach of every command that differs, as separate
        // parts where they lie apart (a bar filling far from a swinging title). Commands are
        // paired in order, so that one appearing or going (a splash, a bar) does not count
        // everything drawn after it as changed.
        const CommandPairing pairing = PairCommands(frame, last_);
        std::vector<SDL_Rect> parts;
        std::vector<bool> changed(frame.commands.size(), true);
        // Unchanged pictures whose opaque inside hides what lies beneath them (the card of a
        // popup), by their place in the last frame: what changes only under one stays as it is.
        std::vector<std::pair<size_t, SDL_Rect>> covers;
        std::vector<bool> stepped(frame.commands.size());
        for (size_t i = 0; i < frame.commands.size(); ++i) {
            stepped[i] = KeptAtAStep(frame.commands[i], pairing.before[i]);
        }
        const std::vector<bool> upgrades = UpgradesDue(frame, pairing, stepped);
        for (size_t i = 0; i < frame.commands.size(); ++i) {
            changed[i] = !pairing.same[i] || upgrades[i] || stepped[i];
        }
        // What each changed command and each gone one would repaint, and where it lies among
        // the last frame's commands (-1: before all of them).
        struct Candidate {
            long long below;
            SDL_Rect part;
            const QuadCommand* seen;  ///< counted seen at its size when hidden
        };
        std::vector<Candidate> candidates;
        for (size_t i = 0; i < frame.commands.size(); ++i) {
            if (!changed[i]) {
                continue;
            }
            const int j = pairing.before[i];
            DrawRect dirty;
            bool any = false;
            Unite(dirty, InkBounds(frame.commands[i]), any);
            if (j >= 0) {
                Unite(dirty, InkBounds(last_.commands[static_cast<size_t>(j)]), any);
            }
            if (!any) {
                continue;
            }
            // Pairs keep the order: a new command lies where the last paired one before it was.
            long long below = j;
            for (size_t k = i; below < 0 && k-- > 0;) {
                below = pairing.before[k];
            }
            const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
            candidates.push_back(
                {below, OutputRect(dirty), quad != nullptr && quad->sprite ? quad : nullptr});
        }
        for (size_t j = 0; j < last_.commands.size(); ++j) {
            if (!pairing.paired[j]) {
                DrawRect dirty;
                bool any = false;
                Unite(dirty, InkBounds(last_.commands[j]), any);
                if (any) {
                    candidates.push_back({static_cast<long long>(j), OutputRect(dirty), nullptr});
                }
            }
        }
        // A cover lies within its picture's reach and hides only what it overlaps: pictures
        // whose reach meets no candidate are not looked up (none at all in a frame like the
        // last, every other frame of a pulse).
        const auto meetsACandidate = [&candidates](const SDL_Rect& reach) {
            return std::any_of(candidates.begin(), candidates.end(),
                               [&reach](const Candidate& c) { return Overlaps(c.part, reach); });
        };
        for (size_t i = 0; i < frame.commands.size() && !candidates.empty(); ++i) {
            const int j = pairing.before[i];
            const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
            if (!changed[i] && quad != nullptr && static_cast<size_t>(j) < raster_.size() &&
                meetsACandidate(Reach(frame.commands[i]))) {
                if (const SDL_Rect cover = CoverOf(*quad, raster_[static_cast<size_t>(j)]);
                    cover.w > 0) {
                    covers.emplace_back(static_cast<size_t>(j), cover);
                }
            }
        }
        // Whether `part` lies inside covers drawn after the last frame's command `below`.
        std::vector<SDL_Rect> above;
        const auto hidden = [&covers, &above](long long below, const SDL_Rect& part) {
            above.clear();
            for (const auto& [place, cover] : covers) {
                if (static_cast<long long>(place) > below) {
                    above.push_back(cover);
                }
            }
            constexpr int kSteps = 64;
            int budget = kSteps;
            return CoveredBy(part, above, 0, budget);
        };
        for (const Candidate& candidate : candidates) {
            if (!hidden(candidate.below, candidate.part)) {
                parts.push_back(candidate.part);
            } else if (candidate.seen != nullptr) {
                KeepSeen(*candidate.seen);
            }
        }
        if (!pairing.inPlace) {
            Realign(pairing);
        }
        if (parts.empty()) {
            lastPainted_ = 0;
            if (&frame != &last_) {
                last_ = frame;
            }
            return Painted::Nothing;
        }
        PaintParts(frame, parts, changed, beforePainting);
        if (present) {
            PresentParts(parts);
        }
        if (&frame != &last_) {
            last_ = frame;
        }
        if (!partsPainted_) {
            return Painted::Whole;
        }
        if (painted != nullptr) {
            *painted = std::move(parts);
        }
        return Painted::Parts;
    }
    if (present) {
        SDL_RenderPresent(renderer_);
    }
    if (&frame != &last_) {
        last_ = frame;
    }
    return Painted::Whole;
}

bool SdlRenderer::KeptAtAStep(const DrawCommand& command, int before) {
    // A picture drawn while its size moved keeps that raster while it is unchanged; once the
    // size has held a while it is drawn again at its own (as Sharpen does for a still frame,
    // which a scene with a pulse never is). A stand-in waiting for its raster is left alone.
    const auto* quad = std::get_if<QuadCommand>(&command);
    const auto j = static_cast<size_t>(before);
    if (quad == nullptr || !quad->sprite || before < 0 || j >= raster_.size() ||
        raster_[j].w <= 0 || (j < standInAt_.size() && standInAt_[j])) {
        return false;
    }
    const RasterSize exact = ExactSize(*quad);
    if (raster_[j].w == exact.w && raster_[j].h == exact.h) {
        return false;
    }
    const auto seen =
        sizesSeen_.find(TextureCache::KeyView{quad->sprite->path(), exact.w, exact.h});
    return seen != sizesSeen_.end() && seen->second.lastFrame == frame_ &&
           seen->second.frames >= kHeldFrames;
}

void SdlRenderer::PaintParts(const DrawList& frame, std::vector<SDL_Rect>& parts,
                             const std::vector<bool>& changed,
                             const std::function<void(bool)>& beforePainting) {
    const long long areaPixels =
        static_cast<long long>(std::lround(box_.width)) * std::lround(box_.height);
    MergeOverlapping(parts);
    long long partPixels = 0;
    for (const SDL_Rect& part : parts) {
        partPixels += static_cast<long long>(part.w) * part.h;
    }
    partsPainted_ = partPixels * 2 <= areaPixels;
    if (beforePainting) {
        beforePainting(!partsPainted_);
    }
    if (!partsPainted_) {
        Draw(frame);
        lastPainted_ = static_cast<long long>(outputW_) * outputH_;
    } else {
        DrawParts(frame, &parts, &changed);
        lastPainted_ = partPixels;
    }
}

void SdlRenderer::PresentParts(const std::vector<SDL_Rect>& parts) {
    if (!partsPainted_ || !presentParts_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const SDL_Rect output{0, 0, outputW_, outputH_};
    std::vector<SDL_Rect> shown;
    shown.reserve(parts.size());
    for (const SDL_Rect& part : parts) {
        if (SDL_Rect inside; SDL_IntersectRect(&part, &output, &inside) == SDL_TRUE) {
            shown.push_back(inside);
        }
    }
    // The queued drawing lands in the surface first, as SDL_RenderPresent would do.
    SDL_RenderFlush(renderer_);
    presentParts_(shown);
}

void SdlRenderer::Sharpen() {
    if (popupLayer_ && background_ && popupSteps_ == 0) {
        lastPainted_ = 0;  // drawn at its own size already
        return;
    }
    if (popupLayer_) {
        // The popup at its own size over the copy, then what is beneath it as usual.
        DrawList whole = last_;
        whole.commands.insert(whole.commands.end(), popup_.begin(), popup_.end());
        whole.still.resize(last_.commands.size(), false);
        whole.still.insert(whole.still.end(), popupStill_.begin(), popupStill_.end());
        popupSharpen_ = true;
        const bool drawn = RenderPopupLayer(whole);
        popupSharpen_ = false;
        if (drawn) {
            return;
        }
    }
    if (!partialRedraw_ || fullFrames_ > 0) {
        Invalidate();
        if (!veiled_) {
            Render(last_);
            return;
        }
        DrawList whole = last_;
        whole.commands.insert(whole.commands.end(), veil_.begin(), veil_.end());
        Render(whole);
        return;
    }
    // Only the pictures last drawn from a raster of another size (an animation's step) are
    // drawn again, at their own size; a breathing character does not repaint the screen.
    std::vector<SDL_Rect> parts;
    std::vector<bool> changed(last_.commands.size(), false);
    for (size_t i = 0; i < last_.commands.size() && i < raster_.size(); ++i) {
        const auto* quad = std::get_if<QuadCommand>(&last_.commands[i]);
        if (quad == nullptr || !quad->sprite || raster_[i].w <= 0) {
            continue;
        }
        const RasterSize exact = ExactSize(*quad);
        if (raster_[i].w != exact.w || raster_[i].h != exact.h) {
            changed[i] = true;
            parts.push_back(OutputRect(Bounds(last_.commands[i], designW_)));
        }
    }
    if (parts.empty()) {
        lastPainted_ = 0;
        return;
    }
    if (SDL_Surface* output = veiled_ ? DirectOutput() : nullptr) {
        RestoreBeneath(output);
        PaintParts(last_, parts, changed);
        KeepBeneath(output, partsPainted_ ? Painted::Parts : Painted::Whole, parts);
        BlendVeil();
        SDL_RenderPresent(renderer_);
        return;
    }
    PaintParts(last_, parts, changed);
    PresentParts(parts);
}

}  // namespace Orlek::Engine
