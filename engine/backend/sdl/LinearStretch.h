// Rows of a picture stretched with filtering, pixel for pixel as SDL's software renderer
// stretches it, for any part of the stretched picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Orlek::Engine {

/// Where each row of an ARGB picture has pixels that are not wholly clear: columns
/// [first, last] (first > last for a clear row).
struct InkRows {
    std::vector<int> first;
    std::vector<int> last;
    static InkRows Of(const SDL_Surface* picture);
};

/// The part `src` of an ARGB picture stretched to `w` x `h` with the pixels SDL_SoftStretchLinear
/// gives (its SSE2 arithmetic: 7-bit fractions, the vertical blend kept whole and the result
/// rounded down once), made one row and any run of columns at a time, so that only what shows
/// is worked out. The source must be at least 2 x 2 pixels.
class LinearStretch {
public:
    /// Sets up the stretch (kept buffers are reused); false when it cannot be made this way
    /// (a source under 2 x 2, a part outside the picture, a size too large).
    /// With `ink` (the source's InkRows), Inked can tell where the stretch is clear.
    bool Prepare(const SDL_Surface* from, const SDL_Rect& src, int w, int h,
                 const InkRows* ink = nullptr);
    /// Narrows columns [x0, x1) of row `y` to those that may have ink: outside them every
    /// pixel of the stretch is wholly clear. False when none may (or x0 >= x1).
    bool Inked(int y, int& x0, int& x1) const;
    /// Columns [x0, x1) of row `y` of the stretched picture, into `out` (after a Prepare that
    /// succeeded).
    void Row(int y, int x0, int x1, Uint32* out);

private:
    /// Where destination pixels fall in the source along one side.
    struct Axis {
        int64_t start = 0;
        int step = 0;
        int leftPad = 0;
        int rightPad = 0;
        int srcN = 0;
        int dstN = 0;
        Axis() = default;
        Axis(int srcN, int dstN);
        /// The source pixel before destination pixel `i`, and the weight of the one after it
        /// (0 to 128).
        void At(int i, int& index, int& frac) const;
    };

    /// The source rows row `y` blends (the same one twice on a padding row), and the weight
    /// of the lower one.
    void SourceRows(int y, int& upper, int& lower, int& below) const;
    /// Source row `row` blended horizontally for columns [x0, x1), not yet rounded, kept for
    /// the next rows that blend it too.
    const uint16_t* Across(int row, int x0, int x1, int other);

    /// A source row blended horizontally for a run of columns (b, g, r, a per column).
    struct Blended {
        int row = -1;
        int x0 = 0;
        int x1 = 0;
        std::vector<uint16_t> values;
    };

    const Uint8* pixels_ = nullptr;  ///< the source part's first pixel
    SDL_Rect src_{};
    const InkRows* ink_ = nullptr;
    int pitch_ = 0;  ///< bytes
    Axis across_;
    Axis down_;
    std::vector<uint16_t> vertical_;  ///< a row's source pixels blended vertically (b, g, r, a)
    std::vector<int> index_;          ///< per column: the source pixel before it
    std::vector<uint32_t> weights_;   ///< per column: the weights of that pixel and the next
    /// Enlarged downwards, a source row is blended into several rows: it is blended across
    /// once (the two blends are sums of products, so their order does not change the pixels).
    bool acrossFirst_ = false;
    Blended across2_[2];
    int lastX0_ = -1;  ///< the columns the last row was asked for
    int lastX1_ = -1;
};

}  // namespace Orlek::Engine
