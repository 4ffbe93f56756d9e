// Mirror images drawn scaled (reflections in the water): the stretch SDL's software flip makes,
// worked out only where it shows and blended without the flip's temporary pictures.
#include <algorithm>
#include <cmath>
#include <cstddef>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/backend/sdl/CpuFeatures.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace Orlek::Engine {

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// The SSE2 blend below, eight pixels at a time where the processor has AVX2.
#define TESSALY_AVX2 __attribute__((target("avx2"))) inline
TESSALY_AVX2 __m256i Div255Avx2(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

TESSALY_AVX2 __m256i BlendAvx2(__m256i s, __m256i d, __m256i tint) {
    const __m256i tinted = Div255Avx2(_mm256_mullo_epi16(s, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(tinted, 0xff), 0xff);
    const __m256i colour = Div255Avx2(_mm256_mullo_epi16(tinted, alpha));
    const __m256i kept =
        Div255Avx2(_mm256_mullo_epi16(_mm256_sub_epi16(_mm256_set1_epi16(255), alpha), d));
    return _mm256_add_epi16(colour, kept);
}

/// Returns how many of the `n` pixels it blended.
TESSALY_AVX2 int BlendModulatedAvx2(const Uint32* s, Uint32* d, int n, SDL_Color mod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_setr_epi16(mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a,
                                           mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a);
    const __m256i noTop = _mm256_set1_epi32(0x00ffffff);
    const __m256i opaqueBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        if (_mm256_testz_si256(sp, opaqueBits) != 0) {
            continue;  // eight clear pixels leave what is there as it is
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo =
            BlendAvx2(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), tint);
        const __m256i hi =
            BlendAvx2(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), tint);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                            _mm256_and_si256(_mm256_packus_epi16(lo, hi), noTop));
    }
    return x;
}
#undef TESSALY_AVX2

#endif

// Blends a row of `at.w` ARGB pixels onto `at` of the RGB888 output (one row high): four at a
// time by `four` (SSE2: the source's and the output's pixels in, the blended ones out), the
// rest by `one`; four clear pixels leave what is there as it is.
template <class One, class Four>
void BlendRow(const Uint32* from, SDL_Surface* output, const SDL_Rect& at, One one,
              [[maybe_unused]] Four four) {
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output->pixels) +
                                        static_cast<std::ptrdiff_t>(at.y) * output->pitch) +
              at.x;
    int x = 0;
#ifdef __SSE2__
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= at.w; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, top), _mm_setzero_si128())) ==
            0xffff) {
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), four(sp, dp));
    }
#endif
    for (; x < at.w; ++x) {
        d[x] = one(from[x], d[x]);
    }
}

}  // namespace

SDL_Surface* SdlRenderer::DirectTarget(SDL_Rect& rect) const {
    SDL_Surface* surface = DirectOutput();
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    bool inside = true;
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        inside = SDL_IntersectRect(&bounds, &clip, &bounds) == SDL_TRUE;
    }
    if (!inside || SDL_IntersectRect(&rect, &bounds, &rect) != SDL_TRUE) {
        rect.w = 0;
        rect.h = 0;
    }
    // What is queued lands first, as it would before SDL's own drawing.
    SDL_RenderFlush(renderer_);
    return surface;
}

bool SdlRenderer::DrawStretchedMirror(const QuadCommand& quad, SDL_Texture* texture,
                                      const SDL_Rect& src, const SDL_FRect& dst, int flip) {
    // SDL's software flip makes two pictures of the drawn size on every draw (the stretched
    // one and its mirror image) and blends the mirror image with a slow blitter. The same
    // stretch of the raster's own pixels, made only where it shows and blended with SDL's
    // arithmetic, gives the same pixels.
    const int w = static_cast<int>(dst.w);
    const int h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || w > TextureCache::kMaxRasterSide || h > TextureCache::kMaxRasterSide) {
        return false;
    }
    const RasterPixels* pixels = textures_.Pixels(*quad.sprite, texture);
    if (pixels == nullptr || !mirrorStretch_.Prepare(pixels->surface, src, w, h, &pixels->ink)) {
        return false;
    }
    const bool acrossFlipped = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool downFlipped = (flip & SDL_FLIP_VERTICAL) != 0;
    // Row `y` of the mirror image, columns [x0, x1), into `out`.
    const auto mirroredRow = [&](int y, int x0, int x1, Uint32* out) {
        const int from = acrossFlipped ? w - x1 : x0;
        mirrorStretch_.Row(downFlipped ? h - 1 - y : y, from, from + (x1 - x0), out);
        if (acrossFlipped) {
            std::reverse(out, out + (x1 - x0));
        }
    };
    const SDL_Color mod{Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                        Color::ToByte(quad.color.b), Color::ToByte(quad.color.a)};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (blend == SDL_BLENDMODE_BLEND) {
        // As SDL places a copy: the corner truncated, the size the stretched picture's.
        const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
        SDL_Rect at = drawn;
        if (SDL_Surface* output = DirectTarget(at)) {
            mirrorRow_.resize(static_cast<size_t>(std::max(at.w, 0)));
            for (int y = at.y; y < at.y + at.h; ++y) {
                // The stretched picture's row and columns that show here; clear ones are left.
                const int row = downFlipped ? h - 1 - (y - drawn.y) : y - drawn.y;
                const int left = at.x - drawn.x;
                int x0 = acrossFlipped ? w - (left + at.w) : left;
                int x1 = x0 + at.w;
                if (!mirrorStretch_.Inked(row, x0, x1)) {
                    continue;
                }
                mirrorStretch_.Row(row, x0, x1, mirrorRow_.data());
                if (acrossFlipped) {
                    std::reverse(mirrorRow_.data(), mirrorRow_.data() + (x1 - x0));
                }
                const int x = drawn.x + (acrossFlipped ? w - x1 : x0);
                if (modulated) {
                    BlendModulated(mirrorRow_.data(), 0, output, {x, y, x1 - x0, 1}, mod);
                } else {
                    BlendOver(mirrorRow_.data(), output, {x, y, x1 - x0, 1});
                }
            }
            return true;
        }
    }
    // Else SDL blends it, from a texture that holds the whole mirror image.
    if (!mirrorTexture_ || w > mirrorTextureW_ || h > mirrorTextureH_) {
        // Grown in steps, so that a picture growing a pixel a frame does not remake it.
        const auto grown = [](int need, int had) {
            return std::min(std::max(had, (need + 63) / 64 * 64), TextureCache::kMaxRasterSide);
        };
        mirrorTextureW_ = grown(w, mirrorTexture_ ? mirrorTextureW_ : 0);
        mirrorTextureH_ = grown(h, mirrorTexture_ ? mirrorTextureH_ : 0);
        mirrorTexture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, mirrorTextureW_,
                                               mirrorTextureH_));
        if (!mirrorTexture_) {
            return false;
        }
    }
    const SDL_Rect shown{0, 0, w, h};
    // Only what can show through the clip is stretched (a popup repainted behind a part), with
    // room for where SDL puts the copy: the rest of the texture is never copied out.
    SDL_Rect made = shown;
    SDL_Rect bounds{0, 0, outputW_, outputH_};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_IntersectRect(&bounds, &clip, &bounds);
    }
    constexpr int kRoom = 2;
    const SDL_Rect reach{static_cast<int>(std::floor(dst.x)) - kRoom,
                         static_cast<int>(std::floor(dst.y)) - kRoom, w + 2 * kRoom + 1,
                         h + 2 * kRoom + 1};
    SDL_Rect seen;
    if (SDL_IntersectRect(&reach, &bounds, &seen) != SDL_TRUE) {
        return true;  // nothing of it shows
    }
    {
        const int x0 = std::clamp(seen.x - reach.x - 2 * kRoom, 0, w);
        const int y0 = std::clamp(seen.y - reach.y - 2 * kRoom, 0, h);
        const int x1 = std::clamp(seen.x + seen.w - reach.x, 0, w);
        const int y1 = std::clamp(seen.y + seen.h - reach.y, 0, h);
        if (x1 <= x0 || y1 <= y0) {
            return true;
        }
        made = {x0, y0, x1 - x0, y1 - y0};
    }
    void* into = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(mirrorTexture_.get(), &made, &into, &pitch) != 0) {
        return false;
    }
    for (int y = made.y; y < made.y + made.h; ++y) {
        mirroredRow(y, made.x, made.x + made.w,
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(into) + (y - made.y) * pitch));
    }
    SDL_UnlockTexture(mirrorTexture_.get());
    SDL_SetTextureBlendMode(mirrorTexture_.get(), blend);
    SDL_SetTextureColorMod(mirrorTexture_.get(), mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(mirrorTexture_.get(), mod.a);
    const SDL_FRect to{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, mirrorTexture_.get(), &shown, &to);
    return true;
}

void SdlRenderer::BlendOver(const Uint32* from, SDL_Surface* output, const SDL_Rect& at) {
    // SDL's blend of an unmodulated ARGB picture onto RGB pixels, byte by byte (the top one
    // from a source byte of 255): a clear pixel leaves what is there, an opaque one replaces
    // it, else the source times its alpha and what is there times 255 minus it, each shifted
    // down by 8 bits, are added.
    const auto blend = [](uint32_t s, uint32_t d) {
        const uint32_t a = s >> 24;
        if (a == 0) {
            return d;
        }
        if (a == 255) {
            return s;
        }
        s |= 0xff000000u;
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t c =
                (((s >> shift) & 0xffu) * a >> 8) + (((d >> shift) & 0xffu) * (255u - a) >> 8);
            out |= c << shift;
        }
        return out;
    };
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Two pixels in eight 16-bit lanes (b, g, r, a each), the alpha lane of the source 255.
    const auto blend2 = [&](__m128i sp, __m128i dp) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xff), 0xff);
        const __m128i s = _mm_or_si128(sp, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
        const __m128i mixed =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, alpha), 8),
                          _mm_srli_epi16(_mm_mullo_epi16(dp, _mm_sub_epi16(full, alpha)), 8));
        const __m128i clear = _mm_cmpeq_epi16(alpha, zero);
        const __m128i opaque = _mm_cmpeq_epi16(alpha, full);
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(opaque, sp));
        return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), mixed), kept);
    };
    const auto four = [&](__m128i sp, __m128i dp) {
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, top), top)) == 0xffff) {
            return sp;
        }
        const __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
        const __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
        return _mm_packus_epi16(lo, hi);
    };
#else
    const std::nullptr_t four = nullptr;
#endif
    BlendRow(from, output, at, blend, four);
}

bool SdlRenderer::DrawMirrorBlended(const QuadCommand& quad, SDL_Texture* texture,
                                    const SDL_FRect& dst, int flip) {
    // A reflection drawn at its raster's size: SDL blends the mirrored copy with a slow
    // blitter for a tinted or faded picture, and an untinted raster of ABGR pixels (the SVG
    // loader's) with arithmetic of its own; its rows, read mirrored from the raster's pixels,
    // blend to the same pixels where they show.
    const SDL_Color mod{Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                        Color::ToByte(quad.color.b), Color::ToByte(quad.color.a)};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (blend != SDL_BLENDMODE_BLEND || (!modulated && format != SDL_PIXELFORMAT_ABGR8888) ||
        DirectOutput() == nullptr) {
        return false;
    }
    const RasterPixels* pixels = textures_.Pixels(*quad.sprite, texture);
    if (pixels == nullptr) {
        return false;
    }
    const SDL_Surface* raster = pixels->surface;
    const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), raster->w, raster->h};
    SDL_Rect at = drawn;
    SDL_Surface* output = DirectTarget(at);
    if (output == nullptr) {
        return false;
    }
    const bool acrossFlipped = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool downFlipped = (flip & SDL_FLIP_VERTICAL) != 0;
    const int pitch = raster->pitch / 4;
    const InkRows& ink = pixels->ink;
    mirrorRow_.resize(static_cast<size_t>(std::max(at.w, 0)));
    for (int y = at.y; y < at.y + at.h; ++y) {
        const auto row =
            static_cast<size_t>(downFlipped ? drawn.h - 1 - (y - drawn.y) : y - drawn.y);
        // The raster's columns [r0, r1) that show here, cut to where the row has ink.
        const int left = at.x - drawn.x;
        int r0 = acrossFlipped ? drawn.w - left - at.w : left;
        int r1 = r0 + at.w;
        if (row < ink.first.size()) {
            r0 = std::max(r0, ink.first[row]);
            r1 = std::min(r1, ink.last[row] + 1);
        }
        if (r0 >= r1) {
            continue;
        }
        const Uint32* from = static_cast<const Uint32*>(raster->pixels) +
                             static_cast<std::ptrdiff_t>(row) * pitch + r0;
        if (acrossFlipped) {
            std::reverse_copy(from, from + (r1 - r0), mirrorRow_.data());
            from = mirrorRow_.data();
        }
        const int x = drawn.x + (acrossFlipped ? drawn.w - r1 : r0);
        if (modulated) {
            BlendModulated(from, 0, output, {x, y, r1 - r0, 1}, mod);
        } else {
            // The kept pixels are ARGB; the blend takes them in the raster's own order.
            Uint32* abgr = mirrorRow_.data();
            std::transform(from, from + (r1 - r0), abgr, [](Uint32 p) {
                return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
            });
            BlendOverAbgr(abgr, output, {x, y, r1 - r0, 1});
        }
    }
    return true;
}

void SdlRenderer::BlendModulated(const Uint32* from, int pitch, SDL_Surface* output,
                                 const SDL_Rect& at, SDL_Color mod) {
    // SDL's blend of a modulated ARGB picture onto RGB pixels, channel by channel: the source
    // tinted and its alpha scaled by the modulation, the colour multiplied by that alpha, and
    // what is there by the rest, each product divided by 255 and rounded down. x / 255 is
    // (x + 1 + (x >> 8)) >> 8 for every product of two bytes.
    const auto div255 = [](uint32_t x) { return (x + 1u + (x >> 8)) >> 8; };
    const auto blend = [&](uint32_t s, uint32_t d) {
        const uint32_t a = div255((s >> 24) * mod.a);
        const auto channel = [&](int shift, uint32_t m) {
            const uint32_t c = div255(div255(((s >> shift) & 0xffu) * m) * a);
            return (c + div255((255u - a) * ((d >> shift) & 0xffu))) << shift;
        };
        return channel(16, mod.r) | channel(8, mod.g) | channel(0, mod.b);
    };
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const auto s16 = [](Uint8 v) { return static_cast<short>(v); };
    const __m128i tint = _mm_set_epi16(s16(mod.a), s16(mod.r), s16(mod.g), s16(mod.b), s16(mod.a),
                                       s16(mod.r), s16(mod.g), s16(mod.b));
    const __m128i noTop = _mm_set1_epi32(0x00ffffff);
    const __m128i opaqueBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const auto div8 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    // Two pixels in eight 16-bit lanes (b, g, r, a each).
    const auto blend2 = [&](__m128i s, __m128i d) {
        const __m128i tinted = div8(_mm_mullo_epi16(s, tint));
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);  // a a a a per pixel
        const __m128i colour = div8(_mm_mullo_epi16(tinted, alpha));
        const __m128i kept = div8(_mm_mullo_epi16(_mm_sub_epi16(full, alpha), d));
        return _mm_add_epi16(colour, kept);
    };
#endif
    for (int y = 0; y < at.h; ++y) {
        const Uint32* s = from + static_cast<std::ptrdiff_t>(y) * pitch;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output->pixels) +
                                            static_cast<std::ptrdiff_t>(at.y + y) * output->pitch) +
                  at.x;
        int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2()) {
            x = BlendModulatedAvx2(s, d, at.w, mod);
        }
#endif
#ifdef __SSE2__
        for (; x + 4 <= at.w; x += 4) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, opaqueBits), zero)) == 0xffff) {
                continue;  // four clear pixels leave what is there as it is
            }
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
            const __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                             _mm_and_si128(_mm_packus_epi16(lo, hi), noTop));
        }
#endif
        for (; x < at.w; ++x) {
            d[x] = blend(s[x], d[x]);
        }
    }
}

}  // namespace Orlek::Engine
