// Pictures drawn scaled with filtering (stand-ins, pictures growing in): SDL's software copy
// stretches the drawn part into a new picture of its size and blends that, allocating and
// freeing megabytes on every such draw. The same stretch is made here a band of rows at a time
// and blended by SDL's own blitter (a tinted or faded picture with that blitter's arithmetic,
// several pixels at once), which gives the same pixels.
#include <algorithm>
#include <cmath>
#include <memory>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/backend/sdl/CpuFeatures.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TextureLook.h"

namespace Orlek::Engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The part of the source and where it lands as SDL cuts a scaled copy to the clip: in real
// numbers, then rounded, then each cut to its own picture again. False when nothing shows.
bool CutAsSdl(int sourceW, int sourceH, const SDL_Rect& clip, SDL_Rect& from, SDL_Rect& to) {
    const double scaleW = static_cast<double>(to.w) / from.w;
    const double scaleH = static_cast<double>(to.h) / from.h;
    double sx0 = from.x;
    double sy0 = from.y;
    double sx1 = sx0 + from.w;
    double sy1 = sy0 + from.h;
    double dx0 = to.x - clip.x;
    double dy0 = to.y - clip.y;
    double dx1 = dx0 + to.w;
    double dy1 = dy0 + to.h;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    const auto round = [](double v) { return static_cast<int>(std::round(v)); };
    from = {round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)};
    to = {round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    const SDL_Rect source{0, 0, sourceW, sourceH};
    SDL_IntersectRect(&source, &from, &from);
    SDL_IntersectRect(&clip, &to, &to);
    return to.w > 0 && to.h > 0 && from.w > 0 && from.h > 0;
}

// SDL's blend of an unmodulated ABGR picture onto RGB pixels, which goes through its general
// blitter: a clear pixel leaves what is there, an opaque one replaces it, else each channel is
// what is there plus the difference times alpha shifted down by 8 bits (rounded down), that is
// (s * a + d * (256 - a)) >> 8. The channels are put in the output's order on the way.
#if defined(__x86_64__) && defined(__GNUC__)
#define TESSALY_AVX2 __attribute__((target("avx2"))) inline
TESSALY_AVX2 __m256i SwappedAvx2(__m256i p) {
    const __m256i low = _mm256_set1_epi32(0xff);
    return _mm256_or_si256(_mm256_and_si256(p, _mm256_set1_epi32(static_cast<int>(0xff00ff00u))),
                           _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(p, 16), low),
                                           _mm256_slli_epi32(_mm256_and_si256(p, low), 16)));
}

TESSALY_AVX2 __m256i MixedAvx2(__m256i sp, __m256i dp) {
    const __m256i s = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sp, 0xc6), 0xc6);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sp, 0xff), 0xff);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(s, alpha),
                         _mm256_mullo_epi16(dp, _mm256_sub_epi16(_mm256_set1_epi16(256), alpha))),
        8);
}

/// BlendOverAbgr's SSE2 loop, eight pixels at a time; returns how many of the `n` it blended.
TESSALY_AVX2 int BlendOverAbgrAvx2(const Uint32* from, Uint32* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i alphas = _mm256_and_si256(sp, top);
        const __m256i clear = _mm256_cmpeq_epi32(alphas, zero);
        if (_mm256_movemask_epi8(clear) == -1) {
            continue;
        }
        const __m256i opaque = _mm256_cmpeq_epi32(alphas, top);
        const __m256i put = SwappedAvx2(sp);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), put);
            continue;
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i mixed = _mm256_packus_epi16(
            MixedAvx2(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero)),
            MixedAvx2(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero)));
        const __m256i kept =
            _mm256_or_si256(_mm256_and_si256(clear, dp), _mm256_and_si256(opaque, put));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(d + x),
            _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed), kept));
    }
    return x;
}
#undef TESSALY_AVX2

#endif

}  // namespace

void SdlRenderer::BlendOverAbgr(const Uint32* from, SDL_Surface* output, const SDL_Rect& at) {
    const auto swapped = [](uint32_t p) {
        return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    };
    const auto blend = [&](uint32_t s, uint32_t d) {
        const uint32_t a = s >> 24;
        if (a == 0) {
            return d;
        }
        s = swapped(s);
        if (a == 255) {
            return s;
        }
        uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t c =
                (((s >> shift) & 0xffu) * a + ((d >> shift) & 0xffu) * (256u - a)) >> 8;
            out |= c << shift;
        }
        return out;
    };
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output->pixels) +
                                        static_cast<std::ptrdiff_t>(at.y) * output->pitch) +
              at.x;
    int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) {
        x = BlendOverAbgrAvx2(from, d, at.w);
    }
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i middle = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
    const __m128i low = _mm_set1_epi32(0xff);
    const __m128i whole = _mm_set1_epi16(256);
    // Two pixels in eight 16-bit lanes (r, g, b, a each as they come, b and r swapped here).
    const auto blend2 = [&](__m128i sp, __m128i dp) {
        const __m128i s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xc6), 0xc6);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xff), 0xff);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, alpha),
                                            _mm_mullo_epi16(dp, _mm_sub_epi16(whole, alpha))),
                              8);
    };
    for (; x + 4 <= at.w; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i alphas = _mm_and_si128(sp, top);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) {
            continue;  // four clear pixels leave what is there as it is
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, top)) == 0xffff) {
            const __m128i put =
                _mm_or_si128(_mm_and_si128(sp, middle),
                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(sp, 16), low),
                                          _mm_slli_epi32(_mm_and_si128(sp, low), 16)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), put);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i mixed =
            _mm_packus_epi16(blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero)),
                             blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero)));
        // Clear pixels keep what is there and opaque ones are the source, as above.
        const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
        const __m128i opaque = _mm_cmpeq_epi32(alphas, top);
        const __m128i put = _mm_or_si128(_mm_and_si128(sp, middle),
                                         _mm_or_si128(_mm_and_si128(_mm_srli_epi32(sp, 16), low),
                                                      _mm_slli_epi32(_mm_and_si128(sp, low), 16)));
        mixed = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), mixed),
                             _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(opaque, put)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), mixed);
    }
#endif
    for (; x < at.w; ++x) {
        d[x] = blend(from[x], d[x]);
    }
}

bool SdlRenderer::DrawStretched(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint32 format = 0;
    int access = 0;
    int tw = 0;
    int th = 0;
    if (SDL_GetTextureScaleMode(texture, &scale) != 0 || scale == SDL_ScaleModeNearest ||
        SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4) {
        return false;
    }
    // As SDL queues a copy: the source cut to the texture, the corner and size truncated.
    const SDL_Rect whole{0, 0, tw, th};
    SDL_Rect from;
    if (SDL_IntersectRect(&src, &whole, &from) != SDL_TRUE) {
        return false;
    }
    const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    if (drawn.w <= 0 || drawn.h <= 0 || (drawn.w == from.w && drawn.h == from.h)) {
        return false;  // unscaled: SDL copies it without a temporary
    }
    SDL_Surface* output = DirectOutput();
    if (output == nullptr) {
        return false;
    }
    SDL_Rect clip{0, 0, output->w, output->h};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer_, &set);
        if (SDL_IntersectRect(&clip, &set, &clip) != SDL_TRUE) {
            clip = {0, 0, 0, 0};
        }
    }
    // Inside the output SDL cuts the stretch to the clip (so a part repainted is stretched on
    // its own); past an edge it stretches the whole and shows what lies in the clip.
    const bool inside = drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.w <= output->w &&
                        drawn.y + drawn.h <= output->h;
    SDL_Rect to = drawn;
    SDL_Rect shown{0, 0, 0, 0};
    if (inside) {
        if (clip.w <= 0 || clip.h <= 0 || !CutAsSdl(tw, th, clip, from, to)) {
            return true;  // nothing of it shows
        }
        shown = to;
    } else if (SDL_IntersectRect(&drawn, &clip, &shown) != SDL_TRUE) {
        return true;
    }
    // What is queued lands first, as it would before SDL's own drawing.
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    bool drew = false;
    std::unique_ptr<SDL_Surface, SurfaceFree> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, format));
    if (picture && stretch_.Prepare(picture.get(), from, to.w, to.h)) {
        // About 64 KiB of rows at a time: small enough to stay in the cache and off the heap's
        // large blocks.
        const int rows = std::clamp(16384 / shown.w, 1, shown.h);
        stretchBand_.resize(static_cast<size_t>(shown.w) * static_cast<size_t>(rows));
        std::unique_ptr<SDL_Surface, SurfaceFree> band(SDL_CreateRGBSurfaceWithFormatFrom(
            stretchBand_.data(), shown.w, rows, 32, shown.w * 4, format));
        const TextureLook look = TextureLook::Of(texture);
        const SDL_BlendMode blend = look.blend;
        const Uint8 r = look.r;
        const Uint8 g = look.g;
        const Uint8 b = look.b;
        const Uint8 a = look.a;
        const bool modulated = look.Modulated();
        if (blend == SDL_BLENDMODE_BLEND &&
            (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888)) {
            // SDL blends a modulated picture, and an unmodulated one whose channels are in
            // another order than the output's (the rasters), one pixel at a time; the same
            // arithmetic on several pixels at once, opaque runs copied.
            const bool swap = format == SDL_PIXELFORMAT_ABGR8888;
            Uint32* row = stretchBand_.data();
            const int x0 = shown.x - to.x;
            for (int y = 0; y < shown.h; ++y) {
                stretch_.Row(shown.y - to.y + y, x0, x0 + shown.w, row);
                if (!modulated) {
                    const SDL_Rect at{shown.x, shown.y + y, shown.w, 1};
                    if (swap) {
                        BlendOverAbgr(row, output, at);
                    } else {
                        BlendOver(row, output, at);
                    }
                    continue;
                }
                if (swap) {
                    for (int x = 0; x < shown.w; ++x) {
                        const Uint32 p = row[x];
                        row[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                    }
                }
                BlendModulated(row, 0, output, {shown.x, shown.y + y, shown.w, 1}, {r, g, b, a});
            }
            drew = true;
        } else if (band && SDL_SetSurfaceBlendMode(band.get(), blend) == 0 &&
                   SDL_SetSurfaceColorMod(band.get(), r, g, b) == 0 &&
                   SDL_SetSurfaceAlphaMod(band.get(), a) == 0) {
            const int x0 = shown.x - to.x;
            for (int y = 0; y < shown.h; y += rows) {
                const int n = std::min(rows, shown.h - y);
                for (int i = 0; i < n; ++i) {
                    stretch_.Row(shown.y - to.y + y + i, x0, x0 + shown.w,
                                 stretchBand_.data() + static_cast<size_t>(i) * shown.w);
                }
                SDL_Rect part{0, 0, shown.w, n};
                SDL_Rect at{shown.x, shown.y + y, shown.w, n};
                SDL_LowerBlit(band.get(), &part, output, &at);
            }
            drew = true;
        }
    }
    SDL_UnlockTexture(texture);
    return drew;
}

bool SdlRenderer::DrawBlended(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    // A see-through picture drawn at its raster's size, or a pixel or two off it (nearest
    // pixel): SDL blends it one pixel at a time when it is modulated, drawn off its size, or
    // its channels are in another order than the output's (the rasters).
    Uint32 format = 0;
    int access = 0;
    int tw = 0;
    int th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return false;
    }
    // As SDL places a copy: the corner and the size truncated.
    const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    const bool scaled = drawn.w != src.w || drawn.h != src.h;
    const TextureLook look = TextureLook::Of(texture);
    const bool modulated = look.Modulated();
    const bool swap = format == SDL_PIXELFORMAT_ABGR8888;
    // An unmodulated picture of the output's order at its size goes through SDL's own quick
    // blitter.
    if (look.blend != SDL_BLENDMODE_BLEND || (!scaled && !modulated && !swap) || src.x < 0 ||
        src.y < 0 || src.x + src.w > tw || src.y + src.h > th || drawn.w <= 0 || drawn.h <= 0) {
        return false;
    }
    SDL_Rect at = drawn;
    SDL_Surface* output = DirectTarget(at);
    if (output == nullptr) {
        return false;
    }
    if (at.w <= 0 || at.h <= 0) {
        return true;  // nothing of it shows
    }
    if (scaled && (at.x != drawn.x || at.y != drawn.y || at.w != drawn.w || at.h != drawn.h)) {
        return false;  // SDL cuts a scaled copy in proportion
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    const auto sourceRow = [&](int row) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                               static_cast<std::ptrdiff_t>(src.y + row) * pitch) +
               src.x;
    };
    const auto swapped = [](Uint32 p) {
        return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    };
    stretchBand_.resize(static_cast<size_t>(at.w));
    Uint32* band = stretchBand_.data();
    if (scaled) {
        // SDL's nearest-pixel blit: source positions in 16.16 fixed point from half a step,
        // each pixel blended as a modulated one is (with no modulation, the same arithmetic).
        const uint64_t acrossStep = (static_cast<uint64_t>(src.w) << 16) / drawn.w;
        const uint64_t downStep = (static_cast<uint64_t>(src.h) << 16) / drawn.h;
        for (int y = 0; y < drawn.h; ++y) {
            const Uint32* from = sourceRow(static_cast<int>((downStep / 2 + y * downStep) >> 16));
            uint64_t position = acrossStep / 2;
            for (int x = 0; x < drawn.w; ++x, position += acrossStep) {
                const Uint32 p = from[position >> 16];
                band[x] = swap ? swapped(p) : p;
            }
            BlendModulated(band, 0, output, {drawn.x, drawn.y + y, drawn.w, 1},
                           {look.r, look.g, look.b, look.a});
        }
        SDL_UnlockTexture(texture);
        return true;
    }
    for (int y = at.y; y < at.y + at.h; ++y) {
        const Uint32* from = sourceRow(y - drawn.y) + (at.x - drawn.x);
        const SDL_Rect row{at.x, y, at.w, 1};
        if (!modulated) {
            BlendOverAbgr(from, output, row);
            continue;
        }
        if (swap) {
            for (int x = 0; x < at.w; ++x) {
                band[x] = swapped(from[x]);
            }
            from = band;
        }
        BlendModulated(from, 0, output, row, {look.r, look.g, look.b, look.a});
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace Orlek::Engine
