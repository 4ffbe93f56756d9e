// The filtered stretch made a row at a time must give SDL's own stretched pixels, whole or in
// parts.
#include "engine/backend/sdl/LinearStretch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace Orlek::Engine::Testing {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Noise(int w, int h, unsigned seed) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = static_cast<Uint32>(random());
        }
    }
    return s;
}

TEST(LinearStretch, GivesSdlsStretchedPixelsRowByRowAndInRuns) {
    struct Case {
        int srcW, srcH;
        SDL_Rect part;  // of the source; w 0: all of it
        int w, h;
    };
    const std::vector<Case> cases{
        {640, 260, {}, 541, 197},                  // a reflection of a boat, a little smaller
        {200, 300, {}, 149, 224},                  // three quarters
        {97, 61, {}, 300, 170},                    // enlarged: padding at every edge
        {181, 120, {}, 362, 239},                  // a panel from its half-size stand-in
        {120, 181, {}, 119, 183},                  // taller, a little narrower
        {2, 2, {}, 7, 5},                          // the smallest source
        {5, 9, {}, 1, 1},                          // to a single pixel
        {333, 127, {}, 333, 126},                  // one row short
        {640, 260, {160, 0, 320, 260}, 251, 230},  // a part of the raster
        {300, 200, {7, 11, 150, 90}, 151, 91},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        const Surface from = Noise(c.srcW, c.srcH, seed++);
        const SDL_Rect part = c.part.w > 0 ? c.part : SDL_Rect{0, 0, c.srcW, c.srcH};
        const Surface sdl(
            SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SoftStretchLinear(from.get(), &part, sdl.get(), nullptr), 0);
        LinearStretch stretch;
        ASSERT_TRUE(stretch.Prepare(from.get(), part, c.w, c.h));
        std::vector<Uint32> row(static_cast<size_t>(c.w));
        // Whole rows, and runs of columns as a clipped draw asks for them: the runs in turn on
        // each row, then each run down the picture and up it (a mirrored draw), so that rows
        // are made again from what the rows before them kept, and from nothing kept.
        const int runs[][2] = {{0, c.w}, {c.w / 3, c.w - c.w / 4}, {c.w - 1, c.w}};
        std::vector<std::pair<int, int>> calls;  // row, run
        for (int y = 0; y < c.h; ++y) {
            for (int r = 0; r < 3; ++r) {
                calls.emplace_back(y, r);
            }
        }
        for (int r = 0; r < 3; ++r) {
            for (int y = 0; y < c.h; ++y) {
                calls.emplace_back(y, r);
            }
            for (int y = c.h; y-- > 0;) {
                calls.emplace_back(y, r);
            }
        }
        for (const auto& [y, r] : calls) {
            const auto* expected =
                reinterpret_cast<const Uint32*>(static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch);
            const auto& run = runs[r];
            stretch.Row(y, run[0], run[1], row.data());
            for (int x = run[0]; x < run[1]; ++x) {
                ASSERT_EQ(row[static_cast<size_t>(x - run[0])], expected[x])
                    << c.srcW << "x" << c.srcH << " to " << c.w << "x" << c.h << " at " << x << ","
                    << y << " (run " << r << ")";
            }
        }
    }
}

TEST(LinearStretch, FindsWhereAStretchIsClear) {
    // Noise in a diamond, clear around it, with a clear row through the middle.
    const int w = 120;
    const int h = 90;
    const Surface from = Noise(w, h, 4);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(from->pixels) + y * from->pitch);
        for (int x = 0; x < w; ++x) {
            const bool inside = std::abs(x - w / 2) * h + std::abs(y - h / 2) * w < w * h / 2;
            if (!inside || y == h / 2) {
                row[x] &= 0x00ffffffu;  // clear, whatever its colour
            }
        }
    }
    const InkRows ink = InkRows::Of(from.get());
    const struct {
        SDL_Rect part;
        int w, h;
    } cases[] = {{{0, 0, w, h}, 91, 67}, {{0, 0, w, h}, 250, 200}, {{30, 10, 70, 60}, 53, 41}};
    for (const auto& c : cases) {
        const Surface sdl(
            SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SoftStretchLinear(from.get(), &c.part, sdl.get(), nullptr), 0);
        LinearStretch stretch;
        ASSERT_TRUE(stretch.Prepare(from.get(), c.part, c.w, c.h, &ink));
        int narrowed = 0;
        for (int y = 0; y < c.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch);
            int x0 = 0;
            int x1 = c.w;
            const bool any = stretch.Inked(y, x0, x1);
            narrowed += !any || x0 > 0 || x1 < c.w ? 1 : 0;
            for (int x = 0; x < c.w; ++x) {
                if (!any || x < x0 || x >= x1) {
                    ASSERT_EQ(row[x] >> 24, 0u) << "column " << x << " of row " << y;
                }
            }
        }
        EXPECT_GT(narrowed, c.h / 4);  // many rows have clear ends
    }
}

TEST(LinearStretch, RefusesWhatItCannotStretch) {
    const Surface from = Noise(40, 30, 9);
    LinearStretch stretch;
    EXPECT_FALSE(stretch.Prepare(from.get(), {0, 0, 1, 30}, 10, 10));    // one column
    EXPECT_FALSE(stretch.Prepare(from.get(), {30, 0, 20, 30}, 10, 10));  // past the edge
    EXPECT_FALSE(stretch.Prepare(from.get(), {0, 0, 40, 30}, 0, 10));
    EXPECT_FALSE(stretch.Prepare(nullptr, {0, 0, 40, 30}, 10, 10));
    EXPECT_TRUE(stretch.Prepare(from.get(), {0, 0, 40, 30}, 10, 10));
}

}  // namespace
}  // namespace Orlek::Engine::Testing
