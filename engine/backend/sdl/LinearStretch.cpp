// SDL's filtered stretch, a row and a run of columns at a time.
#include "engine/backend/sdl/LinearStretch.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Orlek::Engine {

namespace {

constexpr int kPrecision = 7;  // bits of a weight
constexpr int kOne = 1 << kPrecision;
constexpr int kMaxSide = 65535;  // SDL's limit for a stretch

}  // namespace

LinearStretch::Axis::Axis(int src, int dst) : srcN(src), dstN(dst) {
    // As SDL works it out: pixel centres in 16.16 fixed point, the first one rounded as pixman
    // rounds it, then stepped; the pixels before the first source pixel and past the last two
    // are padding.
    step = static_cast<int>((static_cast<uint32_t>(src) << 16) / static_cast<uint32_t>(dst));
    const int half = 1 << 15;
    const int64_t whole = static_cast<int64_t>(step) * (half >> 16);
    const int64_t part = static_cast<int64_t>(step) * (half & 0xffff);
    start = static_cast<int>(whole + ((part + 0x8000) >> 16)) - half;
    int64_t sum = start;
    for (int i = 0; i < dst; ++i) {
        if (sum < 0) {
            ++leftPad;
        } else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > src - 2) {
            ++rightPad;
        }
        sum += step;
    }
}

void LinearStretch::Axis::At(int i, int& index, int& frac) const {
    if (i < leftPad) {
        index = 0;
        frac = 0;
        return;
    }
    if (i >= dstN - rightPad) {
        index = srcN - 2;
        frac = kOne;
        return;
    }
    const int64_t sum = start + static_cast<int64_t>(i) * step;
    index = static_cast<int>(static_cast<uint32_t>(sum) >> 16);
    frac = static_cast<int>((static_cast<uint32_t>(sum) >> (16 - kPrecision)) & (kOne - 1));
}

bool LinearStretch::Prepare(const SDL_Surface* from, const SDL_Rect& src, int w, int h) {
    const bool valid = from != nullptr && from->format->BytesPerPixel == 4 && src.w >= 2 &&
                       src.h >= 2 && src.x >= 0 && src.y >= 0 && src.x + src.w <= from->w &&
                       src.y + src.h <= from->h && w > 0 && h > 0 && w <= kMaxSide &&
                       h <= kMaxSide && src.w <= kMaxSide && src.h <= kMaxSide;
    if (!valid) {
        return false;
    }
    pitch_ = from->pitch;
    pixels_ = static_cast<const Uint8*>(from->pixels) + static_cast<ptrdiff_t>(src.y) * pitch_ +
              static_cast<ptrdiff_t>(src.x) * 4;
    across_ = Axis(src.w, w);
    down_ = Axis(src.h, h);
    return true;
}

void LinearStretch::Row(int y, int x0, int x1, Uint32* out) {
    if (x1 <= x0) {
        return;
    }
    // The two source rows and the weight of the lower one; padding rows repeat an edge row.
    int row = 0;
    int below = 0;
    if (y < down_.leftPad) {
        row = 0;
    } else if (y >= down_.dstN - down_.rightPad) {
        row = down_.srcN - 1;
    } else {
        down_.At(y, row, below);
    }
    const bool padded = y < down_.leftPad || y >= down_.dstN - down_.rightPad;
    const auto* upper =
        reinterpret_cast<const Uint32*>(pixels_ + static_cast<ptrdiff_t>(row) * pitch_);
    const auto* lower =
        padded
            ? upper
            : reinterpret_cast<const Uint32*>(pixels_ + static_cast<ptrdiff_t>(row + 1) * pitch_);
    const int n = x1 - x0;
    index_.resize(static_cast<size_t>(n));
    frac_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        across_.At(x0 + i, index_[static_cast<size_t>(i)], frac_[static_cast<size_t>(i)]);
    }
    // Each source column the run reaches, blended vertically once.
    const int first = index_.front();
    const int last = index_.back() + 1;
    vertical_.resize(static_cast<size_t>(last - first + 1) * 4u);
    const uint32_t keep = static_cast<uint32_t>(kOne - below);
    int c = first;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(below));
    for (; c + 2 <= last + 1; c += 2) {
        const __m128i a =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + c)), zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + c)), zero);
        const __m128i v =
            _mm_add_epi16(_mm_mullo_epi16(a, upperWeight), _mm_mullo_epi16(b, lowerWeight));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(&vertical_[static_cast<size_t>(c - first) * 4u]), v);
    }
#endif
    for (; c <= last; ++c) {
        for (int channel = 0; channel < 4; ++channel) {
            const uint32_t a = (upper[c] >> (8 * channel)) & 0xffu;
            const uint32_t b = (lower[c] >> (8 * channel)) & 0xffu;
            vertical_[static_cast<size_t>(c - first) * 4u + static_cast<size_t>(channel)] =
                static_cast<uint16_t>(keep * a + static_cast<uint32_t>(below) * b);
        }
    }
    // Then horizontally, rounded down once for both blends.
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(index_[static_cast<size_t>(i)] - first) * 4u;
        const int right = frac_[static_cast<size_t>(i)];
#ifdef __SSE2__
        const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&vertical_[at]));
        const __m128i paired = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
        const __m128i weights = _mm_set1_epi32(static_cast<int>(
            (static_cast<uint32_t>(right) << 16) | static_cast<uint32_t>(kOne - right)));
        const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(paired, weights), 2 * kPrecision);
        const __m128i packed = _mm_packs_epi32(sum, sum);
        out[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
#else
        Uint32 pixel = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const uint32_t l = vertical_[at + static_cast<size_t>(channel)];
            const uint32_t r = vertical_[at + 4u + static_cast<size_t>(channel)];
            const uint32_t v =
                (static_cast<uint32_t>(kOne - right) * l + static_cast<uint32_t>(right) * r) >>
                (2 * kPrecision);
            pixel |= (v & 0xffu) << (8 * channel);
        }
        out[i] = pixel;
#endif
    }
}

}  // namespace Orlek::Engine
