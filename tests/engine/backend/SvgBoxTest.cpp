// Pictures drawn into a box of another shape than their art (the popup panels) are rasterised
// to fill the box; pictures drawn in their own shape are rasterised exactly as before.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/backend/sdl/BackgroundRasteriser.h"
#include "engine/backend/sdl/SvgBox.h"
#include "files/BoundedFile.h"

namespace Orlek::Engine {
namespace {

std::string Panel() {
    return std::string(TESSALY_SOURCE_DIR) + "/content/art/popup_panel.svg";
}

Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
    const Uint32 pixel = static_cast<const Uint32*>(static_cast<const void*>(
        static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch))[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}

TEST(SvgBox, RootTagsAreReadOrLeftAlone) {
    struct Case {
        const char* svg;
        bool read;
        float w, h;
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" width="900" height="1000" viewBox="0 0 900 1000"><rect/></svg>)", true,
         900, 1000},
        {R"(<?xml version="1.0"?><svg width='40px' height = '20'><g/></svg>)", true, 40, 20},
        {R"(<svgfoo width="1" height="1"/><svg width="3" height="4"/>)", true, 3, 4},
        {R"(<svg width="100%" height="50"></svg>)", false, 0, 0},
        {R"(<svg width="10mm" height="50"></svg>)", false, 0, 0},
        {R"(<svg height="50"></svg>)", false, 0, 0},
        {R"(<svg width="10" height="-5"></svg>)", false, 0, 0},
        {R"(<svg width="10 height="5"></svg>)", false, 0, 0},
        {R"(<svg width="10" height="5")", false, 0, 0},
        {R"(no picture)", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const auto size = SvgBox::OwnSize(c.svg);
        ASSERT_EQ(size.has_value(), c.read);
        EXPECT_EQ(SvgBox::Stretched(c.svg, 50, 50).has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(size->w, c.w);
            EXPECT_EQ(size->h, c.h);
            const auto stretched = SvgBox::OwnSize(*SvgBox::Stretched(c.svg, 50, 70));
            ASSERT_TRUE(stretched.has_value());
            EXPECT_EQ(stretched->w, 50.0f);
            EXPECT_EQ(stretched->h, 70.0f);
        }
    }
    // Only boxes of another shape count, not the pixel a rounded size leaves.
    EXPECT_TRUE(SvgBox::FitsShort({900, 1000}, 900, 900));
    EXPECT_TRUE(SvgBox::FitsShort({900, 600}, 860, 640));
    EXPECT_FALSE(SvgBox::FitsShort({900, 1000}, 810, 900));
    EXPECT_FALSE(SvgBox::FitsShort({400, 289}, 416, 300));
    EXPECT_FALSE(SvgBox::FitsShort({200, 300}, 101, 150));
}

TEST(SvgBox, APanelDrawnSquareIsRasterisedSquareAndArtInItsOwnShapeAsBefore) {
    std::string error;
    // The panel's art is 900x1000; the success popup draws it at 900x900.
    const auto square = BackgroundRasteriser::Rasterise(Panel(), 900, 900, error);
    ASSERT_TRUE(square) << error;
    EXPECT_EQ(square->w, 900);
    EXPECT_EQ(square->h, 900);
    // The whole panel, squeezed: its shadow still runs along the bottom and its sides reach
    // the box's sides (fitted, it would leave 45 px empty on each side).
    EXPECT_GT(AlphaAt(square.get(), 450, 885), 0);
    EXPECT_EQ(AlphaAt(square.get(), 450, 899), 0);
    EXPECT_EQ(AlphaAt(square.get(), 20, 450), 255);
    EXPECT_EQ(AlphaAt(square.get(), 880, 450), 255);

    // In its own shape the picture is what SDL_image makes of the file itself.
    const std::string text = Files::ReadBoundedFile(Panel(), Files::kMaxPictureBytes);
    for (const auto& [w, h] : {std::pair{450, 500}, std::pair{451, 500}, std::pair{90, 100}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto ours = BackgroundRasteriser::Rasterise(Panel(), w, h, error);
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        BackgroundRasteriser::Surface theirs(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
        ASSERT_TRUE(ours && theirs);
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        for (int y = 0; y < ours->h; ++y) {
            ASSERT_EQ(0, std::memcmp(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch,
                                     static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch,
                                     static_cast<size_t>(ours->w) * 4))
                << "row " << y;
        }
    }
}

}  // namespace
}  // namespace Orlek::Engine
