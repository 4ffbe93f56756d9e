// See-through fills blended straight into the output must give SDL's own pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"

namespace Orlek::Engine::Testing {
namespace {

QuadCommand Fill(DrawRect dst, int r, int g, int b, int a) {
    QuadCommand quad;
    quad.dst = dst;
    quad.color = Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                  static_cast<uint8_t>(b), static_cast<uint8_t>(a));
    return quad;
}

// Opaque stripes, so that every channel value lies under the see-through fills.
DrawList Stripes() {
    DrawList frame;
    frame.clearColor = Color::FromBytes(10, 20, 30);
    for (int i = 0; i < 256; ++i) {
        frame.commands.emplace_back(Fill({static_cast<float>(i) * 4.2f, 0.0f, 4.2f, 1920.0f}, i,
                                         255 - i, (i * 7) % 256, 255));
    }
    return frame;
}

TEST(BlendFill, DirectFillsGiveSdlsPixels) {
    HeadlessRenderer direct(540, 960);
    HeadlessRenderer sdl(540, 960);
    sdl.painter().SetDirectSurface(nullptr);
    DrawList frame = Stripes();
    // Every kind of alpha, odd and fractional edges, parts off the output, a full-screen dim.
    const int alphas[] = {1, 2, 60, 127, 128, 140, 200, 254, 255};
    for (int k = 0; k < 9; ++k) {
        const float at = static_cast<float>(k) * 97.3f - 40.0f;
        frame.commands.emplace_back(
            Fill({at, at * 1.7f + 3.3f, 301.7f, 211.1f}, 255 - k * 20, k * 30, 128, alphas[k]));
    }
    frame.commands.emplace_back(Fill({-660.0f, -240.0f, 2400.0f, 2400.0f}, 0, 0, 0, 140));
    frame.commands.emplace_back(Fill({1000.5f, 1800.25f, 0.3f, 0.2f}, 255, 255, 255, 90));
    direct.Render(frame);
    sdl.Render(frame);
    ASSERT_TRUE(direct.SamePixels(sdl));

    // Repainting a part: the fills keep to it.
    std::get<QuadCommand>(frame.commands[256]).dst.x += 13.0f;
    std::get<QuadCommand>(frame.commands[262]).color.a = 0.3f;
    for (int i = 0; i < 3; ++i) {
        direct.Render(frame);
        sdl.Render(frame);
        ASSERT_TRUE(direct.SamePixels(sdl)) << "frame " << i;
    }
}

}  // namespace
}  // namespace Orlek::Engine::Testing
