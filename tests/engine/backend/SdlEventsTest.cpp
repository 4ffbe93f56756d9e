// SDL events become pointer events in screen points through the letterbox.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlEvents.h"

namespace Orlek::Engine {
namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

TEST(SdlEvents, MousePressesMapThroughTheLetterboxIntoScreenPoints) {
    SdlEvents events(nullptr, 1920.0f);
    // A 1000 x 960 output shows the design at half size behind 230-pixel side bars.
    const Letterbox box = Letterbox::Fit(1080, 1920, 1000, 960);
    PointerQueue queue;
    WindowEvents out;
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480), queue, box, out);
    events.Handle(Button(SDL_MOUSEBUTTONUP, 230, 0), queue, box, out);
    // Right button and SDL's mouse copies of touches are not pointer input.
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT), queue, box, out);
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), queue,
                  box, out);
    auto taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].action, PointerAction::Down);
    EXPECT_EQ(taken[0].position, (Vector2{540.0f, 960.0f}));
    EXPECT_EQ(taken[1].action, PointerAction::Up);
    EXPECT_EQ(taken[1].position, (Vector2{0.0f, 1920.0f}));  // top-left corner, y up
    EXPECT_FALSE(out.quit);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit, queue, box, out);
    EXPECT_TRUE(out.quit);
}

}  // namespace
}  // namespace Orlek::Engine
