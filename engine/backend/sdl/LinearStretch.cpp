// SDL's filtered stretch, a row and a run of columns at a time.
#include "engine/backend/sdl/LinearStretch.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/backend/sdl/CpuFeatures.h"

namespace Orlek::Engine {

namespace {

// The two weights of a pair add up to 128, so a channel blended once is at most 255 * 128 = 32640,
// which still fits the signed 16-bit lanes that the madd and packs steps work on. The second blend
// brings it to at most 255 * 128 * 128, and the shift by 14 gives 255 back. With one more bit, the
// first blend could already overflow those lanes.
constexpr int kPrecision = 7;  // bits of a weight
constexpr int kOne = 1 << kPrecision;
constexpr int kMaxSide = 65535;  // SDL's limit for a stretch

#if defined(__x86_64__) && defined(__GNUC__)
// Pixels k and k + 1 of the row, one in each half: b0 b1 g0 g1 r0 r1 a0 a1 (16 bits each).
__attribute__((target("avx2"))) inline __m256i PairsAvx2(const uint16_t* blended, const int* index,
                                                         int k) {
    // Each 16-byte load takes two neighbouring columns of four channels, so the column after
    // index[k] must exist in the buffer too; Row blends one column past the last index for this.
    const __m256i two = _mm256_inserti128_si256(
        _mm256_castsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + index[k] * 4))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + index[k + 1] * 4)), 1);
    return _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 8));
}

// The horizontal blend below, four pixels at a time where the processor has AVX2: the same
// products of each pixel's pair of vertically blended columns and its two weights. Returns how
// many of the `n` pixels it made.
__attribute__((target("avx2"))) int HorizontalAvx2(const uint16_t* blended, const int* index,
                                                   const uint32_t* weights, int n, Uint32* out) {
    // Repeats weight 0 over the four channels of the low half and weight 1 over the high half;
    // adding 2 to each entry picks weights 2 and 3 the same way. The undefined upper lanes of w4
    // are not selected.
    const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    // Packing works within each half, so after it the 32-bit lanes 0, 1, 4 and 5 hold pixels k, k
    // + 2, k + 1 and k + 3. Picking lanes 0, 4, 1, 5 restores the order; the other four are not
    // stored.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i w4 =
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i)));
        const __m256i w01 = _mm256_permutevar8x32_epi32(w4, spread);
        const __m256i w23 =
            _mm256_permutevar8x32_epi32(w4, _mm256_add_epi32(spread, _mm256_set1_epi32(2)));
        const __m256i m01 =
            _mm256_srli_epi32(_mm256_madd_epi16(PairsAvx2(blended, index, i), w01), 2 * kPrecision);
        const __m256i m23 = _mm256_srli_epi32(
            _mm256_madd_epi16(PairsAvx2(blended, index, i + 2), w23), 2 * kPrecision);
        // Each half holds pixels (k, k + 2) then (k + 1, k + 3) as bytes; put them in order.
        const __m256i words = _mm256_packs_epi32(m01, m23);
        const __m256i packed = _mm256_packus_epi16(words, words);
        const __m256i ordered = _mm256_permutevar8x32_epi32(packed, order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(ordered));
    }
    // A multiple of four: the caller goes on from here with its narrower loops for the up to three
    // pixels left.
    return i;
}

// Source pixel index[k] and the one after it in one half, index[k + 1] and its next in the
// other: b0 b1 g0 g1 r0 r1 a0 a1 (16 bits each).
__attribute__((target("avx2"))) inline __m256i SourcePairsAvx2(const Uint32* pixels,
                                                               const int* index, int k) {
    const __m128i both = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + index[k])),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + index[k + 1])));
    // Widening sends the low eight bytes to the low half and the rest to the high half, so each
    // half ends up with one source pixel and its right neighbour.
    const __m256i wide = _mm256_cvtepu8_epi16(both);
    return _mm256_unpacklo_epi16(wide, _mm256_srli_si256(wide, 8));
}

// A source row blended across, unrounded (see LinearStretch::Across), four pixels at a time.
__attribute__((target("avx2"))) int AcrossAvx2(const Uint32* pixels, const int* index,
                                               const uint32_t* weights, int n, uint16_t* out) {
    const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i w4 =
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i)));
        const __m256i w01 = _mm256_permutevar8x32_epi32(w4, spread);
        const __m256i w23 =
            _mm256_permutevar8x32_epi32(w4, _mm256_add_epi32(spread, _mm256_set1_epi32(2)));
        // No shift here: the sums stay at 7 extra bits, at most 32640, so that rounding happens
        // once, after the rows are blended too.
        const __m256i m01 = _mm256_madd_epi16(SourcePairsAvx2(pixels, index, i), w01);
        const __m256i m23 = _mm256_madd_epi16(SourcePairsAvx2(pixels, index, i + 2), w23);
        // The halves hold pixels (k, k + 2) then (k + 1, k + 3); put them in order.
        const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(m01, m23), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + static_cast<ptrdiff_t>(i) * 4), words);
    }
    return i;
}

// Two rows blended across, blended down and rounded once, four pixels at a time.
__attribute__((target("avx2"))) int DownAvx2(const uint16_t* upper, const uint16_t* lower,
                                             uint32_t weight, int n, Uint32* out) {
    // Every pixel of a row shares one vertical weight pair: the upper row's weight in the low 16
    // bits, the lower row's in the high ones, matching the a, b order the unpacking gives.
    const __m256i w = _mm256_set1_epi32(static_cast<int>(weight));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i a = _mm256_loadu_si256(
            reinterpret_cast<const __m256i*>(upper + static_cast<ptrdiff_t>(i) * 4));
        const __m256i b = _mm256_loadu_si256(
            reinterpret_cast<const __m256i*>(lower + static_cast<ptrdiff_t>(i) * 4));
        const __m256i first =
            _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), w), 2 * kPrecision);
        const __m256i second =
            _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), w), 2 * kPrecision);
        const __m256i words = _mm256_packs_epi32(first, second);
        // The halves hold pixels (i, i + 1) and (i + 2, i + 3), each twice after packing. The
        // permutation brings one copy of both into the low 16 bytes, which are all that is stored.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0xd8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(bytes));
    }
    return i;
}

#endif

}  // namespace

// Stretching 2 pixels to 4 gives step 32768 (half a pixel) and start 16384 - 32768 = -16384. The
// positions are then -16384, 16384, 49152 and 81920: the first is negative, so leftPad is 1, and
// the last falls on source pixel 1, which has no right neighbour, so rightPad is 1.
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

// The index never exceeds srcN - 2, so callers may read index + 1 without a check. For 2 pixels
// stretched to 4, the four results are (0, 0), (0, 32), (0, 96) and (0, 128).
void LinearStretch::Axis::At(int i, int& index, int& frac) const {
    if (i < leftPad) {
        index = 0;
        frac = 0;
        return;
    }
    if (i >= dstN - rightPad) {
        // The last source pixel is reached as the right neighbour with full weight. Only here does
        // the weight become 128; between the paddings the mask keeps it at 127 or less.
        index = srcN - 2;
        frac = kOne;
        return;
    }
    // The left padding has taken the negative positions, so the unsigned shifts below see a plain
    // 16.16 number: the top 16 bits are the pixel, the next 7 the weight.
    const int64_t sum = start + static_cast<int64_t>(i) * step;
    index = static_cast<int>(static_cast<uint32_t>(sum) >> 16);
    frac = static_cast<int>((static_cast<uint32_t>(sum) >> (16 - kPrecision)) & (kOne - 1));
}

// Walks each row in from both ends to the outermost pixels with any alpha. The picture needs
// 32-bit pixels with an alpha mask, since rows are read as whole Uint32 values.
InkRows InkRows::Of(const SDL_Surface* picture) {
    InkRows ink;
    // A clear row keeps first = width and last = -1. These values drop out when Inked takes the
    // minimum and maximum over two rows, and when both rows are clear they leave first > last.
    ink.first.assign(static_cast<size_t>(picture->h), picture->w);
    ink.last.assign(static_cast<size_t>(picture->h), -1);
    const Uint32 alpha = picture->format->Amask;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
        int x = 0;
        while (x < picture->w && (row[x] & alpha) == 0) {
            ++x;
        }
        if (x == picture->w) {
            continue;
        }
        // Needs no lower bound: pixel x is known to have ink, so the walk stops there at the
        // latest.
        int end = picture->w - 1;
        while ((row[end] & alpha) == 0) {
            --end;
        }
        ink.first[static_cast<size_t>(y)] = x;
        ink.last[static_cast<size_t>(y)] = end;
    }
    return ink;
}

// Only pointers to the pixels and to the ink are kept, so both must stay alive and unchanged for
// as long as Row and Inked are called. A false return comes before any member is touched and
// leaves the previous setup in place.
bool LinearStretch::Prepare(const SDL_Surface* from, const SDL_Rect& src, int w, int h,
                            const InkRows* ink) {
    const bool valid = from != nullptr && from->format->BytesPerPixel == 4 && src.w >= 2 &&
                       src.h >= 2 && src.x >= 0 && src.y >= 0 && src.x + src.w <= from->w &&
                       src.y + src.h <= from->h && w > 0 && h > 0 && w <= kMaxSide &&
                       h <= kMaxSide && src.w <= kMaxSide && src.h <= kMaxSide;
    if (!valid) {
        return false;
    }
    pitch_ = from->pitch;
    src_ = src;
    // Ink whose row count differs from the whole picture's height is ignored, and Inked then
    // narrows nothing. The rows are those of the picture, not of the part src.
    ink_ = ink != nullptr && static_cast<int>(ink->first.size()) == from->h &&
                   static_cast<int>(ink->last.size()) == from->h
               ? ink
               : nullptr;
    pixels_ = static_cast<const Uint8*>(from->pixels) + static_cast<ptrdiff_t>(src.y) * pitch_ +
              static_cast<ptrdiff_t>(src.x) * 4;
    across_ = Axis(src.w, w);
    down_ = Axis(src.h, h);
    acrossFirst_ = h > src.h;
    // The kept rows belong to the previous source and width; reusing them would draw the old
    // picture. Row -1 matches no source row, and -1 as the last run makes the first Row call count
    // as a new run.
    across2_[0].row = -1;
    across2_[1].row = -1;
    lastX0_ = -1;
    lastX1_ = -1;
    // The same for every row: where each column falls, and its two weights side by side.
    index_.resize(static_cast<size_t>(w));
    weights_.resize(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        int right = 0;
        across_.At(x, index_[static_cast<size_t>(x)], right);
        // The left weight sits in the low half and the right one in the high half, as madd pairs
        // them with the interleaved channels. A right weight of 32 gives (32 << 16) | 96.
        weights_[static_cast<size_t>(x)] =
            (static_cast<uint32_t>(right) << 16) | static_cast<uint32_t>(kOne - right);
    }
    return true;
}

// Unlike Axis::At, a padding row past the end names the last source row twice with weight 0 for
// the lower. The pixels are the same as with srcN - 2 and full weight, and Across then has a
// single row to blend.
void LinearStretch::SourceRows(int y, int& upper, int& lower, int& below) const {
    below = 0;
    if (y < down_.leftPad) {
        upper = 0;
        lower = 0;
    } else if (y >= down_.dstN - down_.rightPad) {
        upper = down_.srcN - 1;
        lower = upper;
    } else {
        down_.At(y, upper, below);
        lower = upper + 1;
    }
}

// The test is cautious: a row or column that enters with weight 0 still counts as ink. Without ink
// data the run stays as it was. The columns passed in must lie within the prepared width.
bool LinearStretch::Inked(int y, int& x0, int& x1) const {
    if (x1 <= x0) {
        return false;
    }
    if (ink_ == nullptr) {
        return true;
    }
    int upper = 0;
    int lower = 0;
    int below = 0;
    SourceRows(y, upper, lower, below);
    const auto at = [&](int row) { return static_cast<size_t>(src_.y + row); };
    // The inked columns of both rows, within the part, as columns of the part.
    const int first =
        std::max(std::min(ink_->first[at(upper)], ink_->first[at(lower)]) - src_.x, 0);
    const int last =
        std::min(std::max(ink_->last[at(upper)], ink_->last[at(lower)]) - src_.x, src_.w - 1);
    if (first > last) {
        return false;
    }
    // A column blends its source pixel and the next: clear when both lie outside the ink.
    const int* index = index_.data();
    // Indexes never decrease from left to right, which lets both ends be found by bisection. With
    // ink in source columns 5 to 9, index 3 is dropped because it blends 3 and 4, index 4 stays
    // because it reaches 5, and index 9 is the last one kept.
    x0 = static_cast<int>(
        std::partition_point(index + x0, index + x1, [&](int i) { return i + 1 < first; }) - index);
    x1 = static_cast<int>(
        std::partition_point(index + x0, index + x1, [&](int i) { return i <= last; }) - index);
    return x0 < x1;
}

// Two slots are enough for a draw going down. After rows 3 and 4 are blended, a step to 4 and 5
// finds 4 in the second slot and writes 5 over 3 in the first. The argument other names the row
// that must survive, because Row holds pointers to both results at once.
const uint16_t* LinearStretch::Across(int row, int x0, int x1, int other) {
    for (const Blended& kept : across2_) {
        if (kept.row == row && kept.x0 == x0 && kept.x1 == x1) {
            return kept.values.data();
        }
    }
    // Into the slot that does not hold the other row this one is blended with.
    Blended& into = across2_[0].row == other && across2_[0].x0 == x0 && across2_[0].x1 == x1
                        ? across2_[1]
                        : across2_[0];
    const int n = x1 - x0;
    into.row = row;
    into.x0 = x0;
    into.x1 = x1;
    into.values.resize(static_cast<size_t>(n) * 4u);
    const auto* pixels =
        reinterpret_cast<const Uint32*>(pixels_ + static_cast<ptrdiff_t>(row) * pitch_);
    const int* index = index_.data() + x0;
    const uint32_t* weights = weights_.data() + x0;
    uint16_t* values = into.values.data();
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    // The loops share i: AVX2 takes fours, SSE2 the remaining pair and the plain loop what is
    // left. They all compute the same sums, so where one hands over does not show.
    if (HasAvx2()) {
        i = AcrossAvx2(pixels, index, weights, n, values);
    }
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // Loads source pixel index[k] and its neighbour in one go, widens them and pairs them by
    // channel, giving four 32-bit sums for one output pixel.
    const auto pixel = [&](int k) {
        const __m128i pair = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + index[k])), zero);
        const __m128i paired = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
        return _mm_madd_epi16(paired, _mm_set1_epi32(static_cast<int>(weights[k])));
    };
    for (; i + 2 <= n; i += 2) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values + static_cast<ptrdiff_t>(i) * 4),
                         _mm_packs_epi32(pixel(i), pixel(i + 1)));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 a = pixels[index[i]];
        const Uint32 b = pixels[index[i] + 1];
        const uint32_t right = weights[i] >> 16;
        const uint32_t left = weights[i] & 0xffffu;
        for (int channel = 0; channel < 4; ++channel) {
            values[i * 4 + channel] = static_cast<uint16_t>(left * ((a >> (8 * channel)) & 0xffu) +
                                                            right * ((b >> (8 * channel)) & 0xffu));
        }
    }
    return values;
}

// Writes x1 - x0 pixels starting at out[0], whatever x0 is. The columns must lie within the
// prepared width, as they index the tables directly.
void LinearStretch::Row(int y, int x0, int x1, Uint32* out) {
    if (x1 <= x0) {
        return;
    }
    // The two source rows and the weight of the lower one; padding rows repeat an edge row.
    int top = 0;
    int bottom = 0;
    int below = 0;
    SourceRows(y, top, bottom, below);
    // Only for rows asked for over the same columns as the last (a draw going down its rows):
    // runs that change from row to row (a reflection's ink) would each be blended across twice.
    const bool sameRun = x0 == lastX0_ && x1 == lastX1_;
    lastX0_ = x0;
    lastX1_ = x1;
    // With the run unchanged and the height growing, rows blended across are likely to be needed
    // again, so they are taken from Across. Otherwise the two source rows are blended down first,
    // which keeps nothing for the next row.
    if (acrossFirst_ && sameRun) {
        const uint16_t* upper = Across(top, x0, x1, bottom);
        const uint16_t* lower = Across(bottom, x0, x1, top);
        const int n = x1 - x0;
        const uint32_t keep = static_cast<uint32_t>(kOne - below);
        // The same layout as the column weights: the upper row's share in the low half, the lower
        // row's in the high half.
        const uint32_t both = (static_cast<uint32_t>(below) << 16) | keep;
        int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2()) {
            i = DownAvx2(upper, lower, both, n, out);
        }
#endif
#ifdef __SSE2__
        const __m128i weight = _mm_set1_epi32(static_cast<int>(both));
        for (; i + 2 <= n; i += 2) {
            const __m128i a = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(upper + static_cast<ptrdiff_t>(i) * 4));
            const __m128i b = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(lower + static_cast<ptrdiff_t>(i) * 4));
            const __m128i first =
                _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), weight), 2 * kPrecision);
            const __m128i second =
                _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), weight), 2 * kPrecision);
            const __m128i two = _mm_packs_epi32(first, second);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(two, two));
        }
#endif
        for (; i < n; ++i) {
            Uint32 pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                // Both weights are applied by now, so this is the single rounding. Values 200
                // above and 40 below, even across, with weights 96 and 32 give (96 * 25600 + 32 *
                // 5120) >> 14 = 160.
                const uint32_t v = (keep * upper[i * 4 + channel] +
                                    static_cast<uint32_t>(below) * lower[i * 4 + channel]) >>
                                   (2 * kPrecision);
                pixel |= (v & 0xffu) << (8 * channel);
            }
            out[i] = pixel;
        }
        return;
    }
    const auto* upper =
        reinterpret_cast<const Uint32*>(pixels_ + static_cast<ptrdiff_t>(top) * pitch_);
    const auto* lower =
        reinterpret_cast<const Uint32*>(pixels_ + static_cast<ptrdiff_t>(bottom) * pitch_);
    const int n = x1 - x0;
    const int* index = index_.data() + x0;
    const uint32_t* weights = weights_.data() + x0;
    // Each source column the run reaches, blended vertically once.
    const int first = index[0];
    const int last = index[n - 1] + 1;
    vertical_.resize(static_cast<size_t>(last - first + 1) * 4u);
    const uint32_t keep = static_cast<uint32_t>(kOne - below);
    int c = first;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The low 16 bits of each product are the whole product, as neither a product nor the sum of
    // the two goes above 32640.
    const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(below));
    const auto blend = [&](__m128i a, __m128i b) {
        return _mm_add_epi16(_mm_mullo_epi16(a, upperWeight), _mm_mullo_epi16(b, lowerWeight));
    };
    // The bounds keep each load within the columns needed. Eleven columns go as 4 + 4 here, 2 in
    // the next loop and 1 in the plain one.
    for (; c + 4 <= last + 1; c += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + c));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + c));
        auto* into = reinterpret_cast<__m128i*>(&vertical_[static_cast<size_t>(c - first) * 4u]);
        _mm_storeu_si128(into, blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
        _mm_storeu_si128(into + 1, blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
    }
    for (; c + 2 <= last + 1; c += 2) {
        const __m128i a =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + c)), zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + c)), zero);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(&vertical_[static_cast<size_t>(c - first) * 4u]),
            blend(a, b));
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
    const uint16_t* blended = vertical_.data() - static_cast<ptrdiff_t>(first) * 4;
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) {
        i = HorizontalAvx2(blended, index, weights, n, out);
    }
#endif
#ifdef __SSE2__
    // One output pixel: the vertically blended column and its neighbour, weighted and shifted by
    // 14 for both blends together, leaving four channels of 0 to 255.
    const auto pixel = [&](int k) {
        const __m128i pair =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + index[k] * 4));
        const __m128i paired = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
        const __m128i weight = _mm_set1_epi32(static_cast<int>(weights[k]));
        return _mm_srli_epi32(_mm_madd_epi16(paired, weight), 2 * kPrecision);
    };
    for (; i + 2 <= n; i += 2) {
        const __m128i two = _mm_packs_epi32(pixel(i), pixel(i + 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(two, two));
    }
    // At most one pixel is left here. It is packed with itself, and the low four bytes are taken,
    // so nothing is written past the end of the run.
    for (; i < n; ++i) {
        const __m128i one = _mm_packs_epi32(pixel(i), pixel(i));
        out[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, one)));
    }
#else
    // The same sums one channel at a time, for builds without SSE2; the right neighbour's channels
    // start four values further on.
    for (; i < n; ++i) {
        const uint16_t* pair = blended + index[i] * 4;
        const uint32_t right = weights[i] >> 16;
        const uint32_t left = weights[i] & 0xffffu;
        Uint32 pixel = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const uint32_t v =
                (left * pair[channel] + right * pair[4 + channel]) >> (2 * kPrecision);
            pixel |= (v & 0xffu) << (8 * channel);
        }
        out[i] = pixel;
    }
#endif
}

}  // namespace Orlek::Engine
