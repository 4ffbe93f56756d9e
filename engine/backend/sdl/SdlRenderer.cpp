// DrawList painting: black bars, the design area cleared, then quads and text in order.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <memory>

#include "engine/backend/sdl/BlockRecycler.h"
#include "engine/backend/sdl/CpuFeatures.h"
#include "engine/render/RasterPreparation.h"

namespace Orlek::Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

#if defined(__x86_64__) && defined(__GNUC__)
// BlendFill's blend of 16-bit channels: what is there times `keep` / 255, rounded down, plus `add`.
__attribute__((target("avx2"))) inline __m256i BlendChannelsAvx2(__m256i channels, __m256i keep,
                                                                 __m256i add) {
    const __m256i x = _mm256_mullo_epi16(channels, keep);
    const __m256i q = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
    return _mm256_add_epi16(q, add);
}

// BlendFill's blend eight pixels at a time, where the processor has AVX2 (a popup's dimming
// over the whole output); returns how many of the `n` pixels it blended.
__attribute__((target("avx2"))) int BlendFillAvx2(uint32_t* row, int n, uint32_t inva, uint32_t r,
                                                  uint32_t g, uint32_t b) {
    const short sr = static_cast<short>(r);
    const short sg = static_cast<short>(g);
    const short sb = static_cast<short>(b);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(inva));
    const __m256i add =
        _mm256_setr_epi16(sb, sg, sr, 0, sb, sg, sr, 0, sb, sg, sr, 0, sb, sg, sr, 0);
    const __m256i noTop = _mm256_set1_epi32(0x00ffffff);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const __m256i lo = BlendChannelsAvx2(_mm256_unpacklo_epi8(px, zero), keep, add);
        const __m256i hi = BlendChannelsAvx2(_mm256_unpackhi_epi8(px, zero), keep, add);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x),
                            _mm256_and_si256(_mm256_packus_epi16(lo, hi), noTop));
    }
    return x;
}

#endif

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, float designW, float designH)
    : renderer_(renderer),
      designW_(designW),
      designH_(designH),
      textures_(renderer),
      text_(renderer) {
    BlockRecycler::Install();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SetOutputSize(w, h);
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::SetOutputSize(int pixelW, int pixelH) {
    LeavePopupLayer();
    fullFrames_ = 2;
    static_.Drop();
    beneathVeil_.reset();
    spareCopy_.reset();
    veiled_ = false;
    veil_.clear();
    outputW_ = pixelW;
    outputH_ = pixelH;
    // The still picture, the copies and the output hold this many bytes each.
    BlockRecycler::SetWholeBytes(static_cast<size_t>(std::max(pixelW, 0)) *
                                 static_cast<size_t>(std::max(pixelH, 0)) * 4);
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
    // A flat picture is drawn as a fill once known to be one, with no raster to wait for.
    if (SDL_Color flat; quad->angle == 0.0f && textures_.FlatColour(*quad->sprite, flat)) {
        return true;
    }
    const RasterSize want = standInWanted_[index];
    // A picture found to be one colour is drawn as a fill: nothing more is to come for it.
    SDL_Color flat;
    return (quad->angle == 0.0f && textures_.FlatColour(*quad->sprite, flat)) ||
           textures_.Find(*quad->sprite, want.w, want.h) != nullptr;
}

void SdlRenderer::BeginFrame() {
    textures_.BeginFrame();
    text_.BeginFrame();
    // What the cache and the texts dropped goes back to the system, after a frame that painted
    // little where it can wait for one.
    heapTrim_.Frame(lastPainted_ <= static_cast<long long>(outputW_) * outputH_ / 8);
    if (!background_) {
        RasterPreparation::Take();
        return;
    }
    // The frame a cover goes paints everything: rasters that came meanwhile are made textures
    // in the next one.
    if (!uncovering_) {
        textures_.Collect();
    }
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

SdlRenderer::SizeSeen& SdlRenderer::Seen(const std::string& path, int w, int h) {
    const TextureCache::KeyView key{path, w, h};
    if (const auto found = sizesSeen_.find(key); found != sizesSeen_.end()) {
        return found->second;
    }
    return sizesSeen_.try_emplace(TextureCache::Key{path, w, h}).first->second;
}

SdlRenderer::RasterSize SdlRenderer::SizeFor(const QuadCommand& quad) {
    const Sprite& sprite = *quad.sprite;
    const RasterSize exactSize = ExactSize(quad);
    const int exactW = exactSize.w;
    const int exactH = exactSize.h;
    SizeSeen& seen = Seen(sprite.path(), exactW, exactH);
    if (seen.lastFrame != frame_) {
        seen.frames = seen.lastFrame + 1 == frame_ ? seen.frames + 1 : 1;
        seen.lastFrame = frame_;
    }
    RasterSize size{exactW, exactH};
    sizeSettled_ = seen.frames >= kStableFrames || settleSizes_;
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
    // SDL's blended fill, pixel for pixel, in a loop the compiler can vectorise: the same
    // rounding of the rectangle and the same arithmetic on each channel.
    SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y),
                  std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
    SDL_Surface* surface = DirectTarget(rect);
    if (surface == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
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
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2()) {
            x = BlendFillAvx2(row, rect.w, inva, r, g, b);
        }
#endif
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
        } else if (software_ && plainCopies_ && !unscaled && DrawStretched(texture, src, dst)) {
            return;
        } else if (software_ && plainCopies_ && unscaled && DrawBlended(texture, src, dst)) {
            return;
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
    if (quad.angle == 0.0f && software_ && plainCopies_ && unscaled && whole && shownW == tw &&
        shownH == th && DrawMirrorBlended(quad, texture, dst, flip)) {
        return;
    }
    if (quad.angle == 0.0f && software_ && plainCopies_ && unscaled &&
        (whole || (shownW == src.w && shownH == src.h))) {
        const int copyW = whole ? shownW : tw;
        const int copyH = whole ? shownH : th;
        if (SDL_Texture* mirrored =
                textures_.Flipped(*quad.sprite, texture, flip, copyW, copyH, whole)) {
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
    if (quad.angle == 0.0f && software_ && plainCopies_ && !unscaled &&
        DrawStretchedMirror(quad, texture, src, dst, flip)) {
        return;
    }
    const SDL_FPoint centre{dst.w * quad.pivotX, dst.h * quad.pivotY};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    // A presented back buffer is undefined, so the last frame is drawn again and read back,
    // with every picture at the size it is due (no stand-ins): its own, as a frame that holds
    // still draws it, whichever frames drew it before (a picture a popup keeps as drawn, or
    // left out while its raster was made, is not counted seen at its size every frame).
    textures_.Flush();
    LeavePopupLayer();
    const bool background = background_;
    background_ = false;
    // Under a veil last_ is the picture beneath it: its copy is kept, and the veil goes on top.
    SDL_Surface* const veiled = veiled_ ? DirectOutput() : nullptr;
    settleSizes_ = true;
    Draw(last_);
    settleSizes_ = false;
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
