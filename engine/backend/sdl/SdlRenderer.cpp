// DrawList painting: black bars, the design area cleared, then quads and text in order.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>

#include "engine/render/RasterPreparation.h"

namespace Orlek::Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, float designW, float designH)
    : renderer_(renderer),
      designW_(designW),
      designH_(designH),
      textures_(renderer),
      text_(renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SetOutputSize(w, h);
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::SetOutputSize(int pixelW, int pixelH) {
    fullFrames_ = 2;
    static_.Drop();
    beneathVeil_.reset();
    veiled_ = false;
    veil_.clear();
    outputW_ = pixelW;
    outputH_ = pixelH;
    box_ =
        Letterbox::Fit(designW_, designH_, static_cast<float>(pixelW), static_cast<float>(pixelH));
}

float SdlRenderer::RasterScale(float drawScale) {
    if (drawScale <= 0.0f) {
        return 1.0f;
    }
    const float steps = std::ceil(std::log2(drawScale) * 4.0f - 0.01f);
    return std::exp2(steps / 4.0f);
}

SDL_Texture* SdlRenderer::TextureFor(const QuadCommand& quad) {
    return TextureFor(quad, nullptr, nullptr);
}

void SdlRenderer::SetBackgroundRasterising(bool enabled) {
    background_ = enabled;
    if (enabled) {
        textures_.EnableBackground();
    }
}

bool SdlRenderer::RasterArrived(size_t index) {
    const auto* quad = std::get_if<QuadCommand>(&last_.commands[index]);
    if (quad == nullptr || !quad->sprite || index >= standInWanted_.size()) {
        return true;
    }
    const RasterSize want = standInWanted_[index];
    return textures_.Find(*quad->sprite, want.w, want.h) != nullptr;
}

void SdlRenderer::BeginFrame() {
    textures_.BeginFrame();
    text_.BeginFrame();
    if (!background_) {
        RasterPreparation::Take();
        return;
    }
    textures_.Collect();
    // Prepared pictures at half their size on this output: enough to stand in for the
    // frame or two until the exact raster is ready, at a quarter of the memory.
    for (const auto& sprite : RasterPreparation::Take()) {
        const int w =
            std::max(1, static_cast<int>(std::lround(sprite->width() * box_.scale * 0.5f)));
        const int h =
            std::max(1, static_cast<int>(std::lround(sprite->height() * box_.scale * 0.5f)));
        textures_.Request(*sprite, w, h, false, true);
    }
}

SDL_Texture* SdlRenderer::ReadyTexture(const QuadCommand& quad, RasterSize size, RasterSize* used) {
    const Sprite& sprite = *quad.sprite;
    if (SDL_Texture* exact = textures_.Find(sprite, size.w, size.h)) {
        return exact;
    }
    int w = 0;
    int h = 0;
    if (!sizeSettled_) {
        // A size on the move is drawn from a raster there is, scaled; only the size it
        // settles at is worth a raster of its own.
        if (SDL_Texture* near = textures_.Nearest(sprite, size.w, size.h, w, h)) {
            if (used != nullptr) {
                *used = {w, h};
            }
            return near;
        }
    }
    textures_.Request(sprite, size.w, size.h, true);
    standInFor_ = size;
    // Made at once (a PNG, or no worker after all).
    if (SDL_Texture* made = textures_.Find(sprite, size.w, size.h)) {
        return made;
    }
    if (textures_.Failed(sprite)) {
        return nullptr;  // nothing will arrive: no stand-in to replace
    }
    standIn_ = true;
    SDL_Texture* near = textures_.Nearest(sprite, size.w, size.h, w, h);
    if (used != nullptr) {
        // Nothing drawn is nothing to keep: a later partial repaint must not ask for the
        // wanted raster on the frame path.
        *used = near != nullptr ? RasterSize{w, h} : RasterSize{};
    }
    return near;
}

SdlRenderer::RasterSize SdlRenderer::ExactSize(const QuadCommand& quad) const {
    const float fullW = quad.fullW > 0.0f ? quad.fullW : quad.dst.w / std::max(quad.uv.w, 1e-4f);
    const float fullH = quad.fullH > 0.0f ? quad.fullH : quad.dst.h / std::max(quad.uv.h, 1e-4f);
    return {std::max(1, static_cast<int>(std::lround(fullW * box_.scale))),
            std::max(1, static_cast<int>(std::lround(fullH * box_.scale)))};
}

SdlRenderer::RasterSize SdlRenderer::SizeFor(const QuadCommand& quad) {
    const Sprite& sprite = *quad.sprite;
    const RasterSize exactSize = ExactSize(quad);
    const int exactW = exactSize.w;
    const int exactH = exactSize.h;
    SizeSeen& seen = sizesSeen_[{sprite.path(), exactW, exactH}];
    if (seen.lastFrame != frame_) {
        seen.frames = seen.lastFrame + 1 == frame_ ? seen.frames + 1 : 1;
        seen.lastFrame = frame_;
    }
    RasterSize size{exactW, exactH};
    sizeSettled_ = seen.frames >= kStableFrames;
    if (!sizeSettled_) {
        const float nativeW = std::max(sprite.width(), 1.0f) * box_.scale;
        const float nativeH = std::max(sprite.height(), 1.0f) * box_.scale;
        const float raster = RasterScale(
            std::max(static_cast<float>(exactW) / nativeW, static_cast<float>(exactH) / nativeH));
        size = {static_cast<int>(std::lround(nativeW * raster)),
                static_cast<int>(std::lround(nativeH * raster))};
    }
    return size;
}

SDL_Texture* SdlRenderer::TextureFor(const QuadCommand& quad, const RasterSize* keep,
                                     RasterSize* used) {
    // Unchanged and only partly repainted: the same picture, or the repaint would show a seam.
    const bool kept = keep != nullptr && keep->w > 0;
    const RasterSize size = kept ? *keep : SizeFor(quad);
    if (used != nullptr) {
        *used = size;
    }
    if (background_ && !kept) {
        return ReadyTexture(quad, size, used);
    }
    return textures_.Get(*quad.sprite, size.w, size.h);
}

void SdlRenderer::BlendFill(const SDL_FRect& dst, SDL_Color colour) {
    SDL_Surface* surface = directSurface_ ? directSurface_() : nullptr;
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888 ||
        SDL_MUSTLOCK(surface) || surface->w != outputW_ || surface->h != outputH_ ||
        SDL_GetRenderTarget(renderer_) != nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // SDL's blended fill, pixel for pixel, in a loop the compiler can vectorise: the same
    // rounding of the rectangle and the same arithmetic on each channel.
    SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y),
                  std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (SDL_IntersectRect(&bounds, &clip, &bounds) != SDL_TRUE) {
            return;
        }
    }
    if (SDL_IntersectRect(&rect, &bounds, &rect) != SDL_TRUE) {
        return;
    }
    SDL_RenderFlush(renderer_);
    // Per channel: what is there times (255 - a) / 255, plus the colour times a / 255, both
    // rounded down; x / 255 is (x + 1 + (x >> 8)) >> 8 for every product of two bytes.
    const uint32_t a = colour.a;
    const uint32_t inva = 255u - a;
    const uint32_t r = colour.r * a / 255u;
    const uint32_t g = colour.g * a / 255u;
    const uint32_t b = colour.b * a / 255u;
    const auto blendChannel = [inva](uint32_t there, uint32_t add) {
        const uint32_t x = inva * there;
        return ((x + 1u + (x >> 8)) >> 8) + add;
    };
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i one = _mm_set1_epi16(1);
    const auto s16 = [](uint32_t v) { return static_cast<short>(v); };
    const __m128i add = _mm_set_epi16(0, s16(r), s16(g), s16(b), 0, s16(r), s16(g), s16(b));
    const __m128i noTop = _mm_set1_epi32(0x00ffffff);
    const auto blend8 = [&](__m128i channels) {
        const __m128i x = _mm_mullo_epi16(channels, keep);
        const __m128i q =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(q, add);
    };
#endif
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<size_t>(y) * surface->pitch) +
                    rect.x;
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = blend8(_mm_unpacklo_epi8(px, zero));
            const __m128i hi = blend8(_mm_unpackhi_epi8(px, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                             _mm_and_si128(_mm_packus_epi16(lo, hi), noTop));
        }
#endif
        for (; x < rect.w; ++x) {
            const uint32_t p = row[x];
            row[x] = (blendChannel((p >> 16) & 0xffu, r) << 16) |
                     (blendChannel((p >> 8) & 0xffu, g) << 8) | blendChannel(p & 0xffu, b);
        }
    }
}

void SdlRenderer::DrawQuad(const QuadCommand& quad, const RasterSize* keep, RasterSize* used) {
    if (quad.color.a <= 0.0f || quad.dst.w <= 0.0f || quad.dst.h <= 0.0f) {
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    box_.ToOutput(quad.dst.x, quad.dst.y, x, y);
    const SDL_FRect dst{x, y, quad.dst.w * box_.scale, quad.dst.h * box_.scale};
    if (!quad.sprite) {
        BlendFill(dst, {Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                        Color::ToByte(quad.color.b), Color::ToByte(quad.color.a)});
        return;
    }
    if (SDL_Color flat; quad.angle == 0.0f && textures_.FlatColour(*quad.sprite, flat)) {
        // One colour all over: a blended fill, cheaper than a copy and with no raster to hold.
        if (used != nullptr) {
            *used = keep != nullptr && keep->w > 0 ? *keep : SizeFor(quad);
        }
        const auto tint = [](Uint8 channel, float factor) {
            return static_cast<Uint8>(std::lround(static_cast<float>(channel) * factor));
        };
        BlendFill(dst, {tint(flat.r, quad.color.r), tint(flat.g, quad.color.g),
                        tint(flat.b, quad.color.b), tint(flat.a, quad.color.a)});
        return;
    }
    SDL_Texture* texture = TextureFor(quad, keep, used);
    if (texture == nullptr) {
        return;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{
        static_cast<int>(std::lround(quad.uv.x * static_cast<float>(tw))),
        static_cast<int>(std::lround(quad.uv.y * static_cast<float>(th))),
        std::max(1, static_cast<int>(std::lround(quad.uv.w * static_cast<float>(tw)))),
        std::max(1, static_cast<int>(std::lround(quad.uv.h * static_cast<float>(th))))};
    // Near 1:1 copies stay sharp and cheap; real scaling is filtered.
    const float sx = dst.w / static_cast<float>(src.w);
    const float sy = dst.h / static_cast<float>(src.h);
    const bool unscaled = std::abs(sx - 1.0f) < 0.01f && std::abs(sy - 1.0f) < 0.01f;
    SDL_SetTextureScaleMode(texture, unscaled ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                           Color::ToByte(quad.color.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(quad.color.a));
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // A picture drawn far larger than the output (hostile art) is cut to the visible part first:
    // the software renderer would otherwise scale it whole, which takes seconds a frame.
    const float outW = static_cast<float>(outputW_);
    const float outH = static_cast<float>(outputH_);
    if (quad.angle == 0.0f && outW > 0.0f && outH > 0.0f && dst.w * dst.h > 16.0f * outW * outH) {
        const float x0 = std::max(dst.x, 0.0f);
        const float y0 = std::max(dst.y, 0.0f);
        const float x1 = std::min(dst.x + dst.w, outW);
        const float y1 = std::min(dst.y + dst.h, outH);
        if (x1 <= x0 || y1 <= y0) {
            return;
        }
        const float ux = static_cast<float>(src.w) / dst.w;
        const float uy = static_cast<float>(src.h) / dst.h;
        // A flipped picture shows the mirrored part of its texture at the same place.
        const float left = quad.flipX ? dst.x + dst.w - x1 : x0 - dst.x;
        const float top = quad.flipY ? dst.y + dst.h - y1 : y0 - dst.y;
        const SDL_Rect part{src.x + static_cast<int>(left * ux), src.y + static_cast<int>(top * uy),
                            std::max(1, static_cast<int>(std::ceil((x1 - x0) * ux))),
                            std::max(1, static_cast<int>(std::ceil((y1 - y0) * uy)))};
        const SDL_FRect shown{x0, y0, static_cast<float>(part.w) / ux,
                              static_cast<float>(part.h) / uy};
        SDL_RenderCopyExF(renderer_, texture, &part, &shown, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (quad.angle == 0.0f && flip == 0) {
        // An opaque picture unmodulated and unscaled is copied, not blended: the same pixels,
        // a few times faster (the sky, the near bank, the water).
        const bool unmodulated =
            Color::ToByte(quad.color.r) == 255 && Color::ToByte(quad.color.g) == 255 &&
            Color::ToByte(quad.color.b) == 255 && Color::ToByte(quad.color.a) == 255;
        const bool plain = software_ && plainCopies_ && unscaled && unmodulated &&
                           static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h &&
                           textures_.Opaque(*quad.sprite, texture);
        if (plain) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        if (plain) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    // SDL's software flip mirrors the whole picture on every draw, however little of it is
    // repainted; unscaled, the mirrored part of a mirrored copy shows the same pixels.
    // The copy is stretched to the drawn size when the whole raster is drawn (SDL stretches
    // nearest pixel, then flips); a part of it only when drawn at the raster's size.
    const int shownW = static_cast<int>(dst.w);
    const int shownH = static_cast<int>(dst.h);
    const bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
    if (quad.angle == 0.0f && software_ && plainCopies_ && unscaled &&
        (whole || (shownW == src.w && shownH == src.h))) {
        const int copyW = whole ? shownW : tw;
        const int copyH = whole ? shownH : th;
        if (SDL_Texture* mirrored = textures_.Flipped(*quad.sprite, texture, flip, copyW, copyH)) {
            SDL_SetTextureScaleMode(mirrored, SDL_ScaleModeNearest);
            SDL_SetTextureColorMod(mirrored, Color::ToByte(quad.color.r),
                                   Color::ToByte(quad.color.g), Color::ToByte(quad.color.b));
            SDL_SetTextureAlphaMod(mirrored, Color::ToByte(quad.color.a));
            const SDL_Rect part =
                whole ? SDL_Rect{0, 0, copyW, copyH}
                      : SDL_Rect{quad.flipX ? tw - src.x - src.w : src.x,
                                 quad.flipY ? th - src.y - src.h : src.y, src.w, src.h};
            SDL_RenderCopyF(renderer_, mirrored, &part, &dst);
            return;
        }
    }
    const SDL_FPoint centre{dst.w * quad.pivotX, dst.h * quad.pivotY};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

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
    constexpr size_t kMaxParts = 8;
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

DrawRect SdlRenderer::InkBounds(const DrawCommand& command) {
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
    SDL_Texture* target = static_.Target(renderer_, outputW_, outputH_, outputFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        composeStatic_ = false;
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    ClearOutput(area, frame.clearColor);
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

void SdlRenderer::PrepareStillTarget() {
    // Made, and its memory touched, a frame before the first composition: a whole output's
    // worth of fresh pages costs milliseconds, which a popup's first frame cannot spare.
    SDL_Texture* target = static_.Target(renderer_, outputW_, outputH_, outputFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        composeStatic_ = false;
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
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
    BeginFrame();
    ++frame_;
    // Sizes seen in an animation are forgotten once it has moved on.
    if (frame_ % 120 == 0) {
        std::erase_if(sizesSeen_,
                      [this](const auto& e) { return e.second.lastFrame + 2 < frame_; });
    }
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
    if (composeStatic_) {
        held = ComposableCommands(frame, last_, reach);
        if (!held.empty() && static_.texture() == nullptr) {
            PrepareStillTarget();
        }
    }
    const bool composed = !held.empty() && ComposeStill(frame, held, area, used, changed);
    for (const SDL_Rect& part : parts) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (composed) {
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
            const bool same =
                changed != nullptr && i < changed->size() && !(*changed)[i] && i < raster_.size();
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
    // Whatever is on screen stays cached, drawn this frame or not (kept or composed).
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
        if (quad != nullptr && quad->sprite && used[i].w > 0) {
            textures_.Touch(*quad->sprite, used[i].w, used[i].h);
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

void SdlRenderer::Render(const DrawList& frame) {
    // Under an opaque fill over the whole picture (a full-screen advert over the running game)
    // nothing shows: those commands are neither painted nor compared, so what moves beneath
    // costs nothing. Their rasters stay cached and their sizes settled, so that when the
    // cover goes the picture beneath is drawn as it would have been, the still part composed.
    const size_t covered = CoveredCommands(frame);
    if (covered == 0) {
        if (!beneath_.commands.empty()) {
            Uncover();
        }
        RenderVisible(frame);
        return;
    }
    for (size_t i = 0; i < covered; ++i) {
        if (const auto* quad = std::get_if<QuadCommand>(&frame.commands[i]);
            quad != nullptr && quad->sprite) {
            KeepSeen(*quad);
        }
    }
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
}

void SdlRenderer::KeepSeen(const QuadCommand& quad) {
    // As SizeFor counts it, for the frame about to be drawn (DrawParts counts it in).
    const RasterSize exact = ExactSize(quad);
    SizeSeen& seen = sizesSeen_[{quad.sprite->path(), exact.w, exact.h}];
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
    const size_t veil = partialRedraw_ ? VeilStart(frame) : frame.commands.size();
    SDL_Surface* output = veil < frame.commands.size() || veiled_ ? DirectOutput() : nullptr;
    if (output == nullptr && veiled_) {
        // The output went (resized): the picture beneath went with it.
        veiled_ = false;
        Invalidate();
    }
    if (output == nullptr) {
        PaintChanges(frame, true, nullptr, nullptr);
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
    PaintChanges(frame, false, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    lastPainted_ = static_cast<long long>(outputW_) * outputH_;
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

void SdlRenderer::RenderVeiled(const DrawList& frame, size_t veil, SDL_Surface* output) {
    // A fade over the whole picture changes every pixel each frame, but what is beneath it
    // mostly holds: a copy of that picture is kept, repainted on the output where it changes
    // as usual, and each frame is that picture with the veil blended over it again.
    if (!beneathVeil_ || beneathVeil_->w != outputW_ || beneathVeil_->h != outputH_) {
        beneathVeil_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_RGB888));
        if (!beneathVeil_) {
            veiled_ = false;
            Invalidate();
            PaintChanges(frame, true, nullptr, nullptr);
            return;
        }
        veiled_ = false;  // the copy holds nothing yet
    }
    underVeil_.clearColor = frame.clearColor;
    underVeil_.commands.assign(frame.commands.begin(),
                               frame.commands.begin() + static_cast<std::ptrdiff_t>(veil));
    underVeil_.still.assign(
        frame.still.begin(),
        frame.still.begin() + static_cast<std::ptrdiff_t>(std::min(veil, frame.still.size())));
    // Unveiled, the output already shows what last_ describes; veiled, it is taken back from
    // the copy, only when something beneath is to be painted.
    bool restored = !veiled_;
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
    if (painted == Painted::Nothing && sameVeil) {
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
        for (size_t i = 0; i < frame.commands.size(); ++i) {
            const int j = pairing.before[i];
            const bool upgrade = j >= 0 && static_cast<size_t>(j) < standInAt_.size() &&
                                 standInAt_[static_cast<size_t>(j)] &&
                                 RasterArrived(static_cast<size_t>(j));
            if (pairing.same[i] && !upgrade) {
                changed[i] = false;
                continue;
            }
            DrawRect dirty;
            bool any = false;
            Unite(dirty, InkBounds(frame.commands[i]), any);
            if (j >= 0) {
                Unite(dirty, InkBounds(last_.commands[static_cast<size_t>(j)]), any);
            }
            if (any) {
                parts.push_back(OutputRect(dirty));
            }
        }
        for (size_t j = 0; j < last_.commands.size(); ++j) {
            if (!pairing.paired[j]) {
                DrawRect dirty;
                bool any = false;
                Unite(dirty, InkBounds(last_.commands[j]), any);
                if (any) {
                    parts.push_back(OutputRect(dirty));
                }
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

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    // A presented back buffer is undefined, so the last frame is drawn again and read back,
    // with every picture at the size it is due (no stand-ins).
    textures_.Flush();
    const bool background = background_;
    background_ = false;
    // Under a veil last_ is the picture beneath it: its copy is kept, and the veil goes on top.
    SDL_Surface* const veiled = veiled_ ? DirectOutput() : nullptr;
    Draw(last_);
    if (veiled != nullptr) {
        KeepBeneath(veiled, Painted::Whole, {});
        BlendVeil();
    }
    background_ = background;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> shot(
        SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_RGB888));
    if (!shot) {
        error = "screenshot '" + path + "': " + SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                             shot->pitch) != 0) {
        error = "screenshot '" + path + "': cannot read the frame: " + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        error = "screenshot '" + path + "': cannot be written: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Orlek::Engine
