// Whole-output pixel buffers let go are taken by the next one asked for instead of fresh memory,
// a few at most and for a few frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/BlockRecycler.h"

namespace Orlek::Engine::Testing {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface MakeSurface(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
}

bool AllZero(const SDL_Surface* s) {
    const auto* bytes = static_cast<const Uint8*>(s->pixels);
    return std::all_of(bytes, bytes + static_cast<size_t>(s->pitch) * s->h,
                       [](Uint8 b) { return b == 0; });
}

TEST(BlockRecycler, PixelsOfAWholeOutputLetGoAreTakenByTheNextAndGoBackSoon) {
    constexpr int kW = 320;
    constexpr int kH = 240;
    BlockRecycler::Install();
    BlockRecycler::SetWholeBytes(static_cast<size_t>(kW) * kH * 4);
    BlockRecycler::Release();

    // A copy let go and a surface made in its place: the same memory, cleared as SDL clears it.
    Surface copy = MakeSurface(kW, kH);
    ASSERT_TRUE(copy);
    SDL_FillRect(copy.get(), nullptr, 0x00ff8040);
    const size_t reused = BlockRecycler::reused();
    const size_t made = BlockRecycler::made();
    copy.reset();
    EXPECT_EQ(BlockRecycler::kept(), 1u);
    Surface next = MakeSurface(kW, kH);
    ASSERT_TRUE(next);
    EXPECT_EQ(BlockRecycler::reused(), reused + 1);
    EXPECT_EQ(BlockRecycler::made(), made) << "no fresh memory";
    EXPECT_TRUE(AllZero(next.get())) << "what the copy held shows through";

    // A software renderer's target texture (the still picture's) takes a copy let go too.
    Surface output = MakeSurface(kW, kH);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output.get());
    ASSERT_NE(renderer, nullptr);
    next.reset();
    SDL_Texture* still =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(BlockRecycler::reused(), reused + 2);
    EXPECT_EQ(BlockRecycler::kept(), 0u);
    SDL_DestroyTexture(still);
    SDL_DestroyRenderer(renderer);
    EXPECT_EQ(BlockRecycler::kept(), 1u);

    // Other sizes are freed as they are; no more than kBlocks are kept, and those only for
    // kFrames frames.
    MakeSurface(kW + 1, kH).reset();
    EXPECT_EQ(BlockRecycler::kept(), 1u);
    std::vector<Surface> many;
    for (size_t i = 0; i < BlockRecycler::kBlocks + 2; ++i) {
        many.push_back(MakeSurface(kW, kH));
    }
    many.clear();
    EXPECT_EQ(BlockRecycler::kept(), BlockRecycler::kBlocks);
    for (int frame = 0; frame < BlockRecycler::kFrames; ++frame) {
        BlockRecycler::Frame();
    }
    EXPECT_EQ(BlockRecycler::kept(), BlockRecycler::kBlocks) << "kept for kFrames frames";
    BlockRecycler::Frame();
    EXPECT_EQ(BlockRecycler::kept(), 0u);
    output.reset();
    BlockRecycler::Release();
}

}  // namespace
}  // namespace Orlek::Engine::Testing
