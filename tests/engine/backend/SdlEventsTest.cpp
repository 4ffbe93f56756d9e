// SDL events become pointer events in screen points through the letterbox, and key presses.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlEvents.h"

namespace Orlek::Engine {
namespace {

// Feeds hand-made SDL events to SdlEvents::Handle and checks where each one ends up: pointer
// events in a PointerQueue, key presses in a KeyQueue, and quit, fullscreen or focus changes in
// WindowEvents. The helpers zero the whole event first, so a field they do not set reads as zero.
// Positions go in as output pixels with y down and come out as design points with y up. The queues
// collect events until TakeAll, so a test sends a batch and then checks its order and count.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// The scancode names the physical key and sym the character the layout gives it. Both are passed
// so that a test can make them disagree.
SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                  Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowChange(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

TEST(SdlEvents, MousePressesMapThroughTheLetterboxIntoScreenPoints) {
    SdlEvents events(nullptr, 1920.0f);
    // A 1000 x 960 output shows the design at half size behind 230-pixel side bars.
    const Letterbox box = Letterbox::Fit(1080, 1920, 1000, 960);
    PointerQueue queue;
    KeyQueue keys;
    WindowEvents out;
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480), queue, keys, box, out);
    events.Handle(Button(SDL_MOUSEBUTTONUP, 230, 0), queue, keys, box, out);
    // Right button and SDL's mouse copies of touches are not pointer input.
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT), queue, keys, box, out);
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), queue,
                  keys, box, out);
    auto taken = queue.TakeAll();
    // Four events went in, so a count of two shows that the last two were dropped. ASSERT stops
    // here before the indexing below could run past the end.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].action, PointerAction::Down);
    // x is (500 - 230) * 2 = 540, and y is 1920 - 480 * 2 = 960.
    EXPECT_EQ(taken[0].position, (Vector2{540.0f, 960.0f}));
    EXPECT_EQ(taken[1].action, PointerAction::Up);
    EXPECT_EQ(taken[1].position, (Vector2{0.0f, 1920.0f}));  // top-left corner, y up
    EXPECT_FALSE(out.quit);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit, queue, keys, box, out);
    EXPECT_TRUE(out.quit);
}

TEST(SdlEvents, PressesOnTheBarsLandOnThePicturesEdgeAndHoverFollowsTheMouse) {
    SdlEvents events(nullptr, 1920.0f);
    const Letterbox box = Letterbox::Fit(1080, 1920, 1000, 960);
    PointerQueue queue;
    KeyQueue keys;
    WindowEvents out;
    // Unclamped, this would map to x = (10 - 230) * 2 = -440, and the right bar to (990 - 230) * 2
    // = 1520. They are held to 0 and 1080 instead of being dropped.
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 480), queue, keys, box, out);   // left bar
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 990, 480), queue, keys, box, out);  // right bar
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 500;
    motion.motion.y = 240;
    events.Handle(motion, queue, keys, box, out);  // no button held: hover
    // Leaving the window becomes a pointer event of its own, queued in order after the hover.
    events.Handle(WindowChange(SDL_WINDOWEVENT_LEAVE), queue, keys, box, out);
    const auto taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].position, (Vector2{0.0f, 960.0f}));
    EXPECT_EQ(taken[1].position, (Vector2{1080.0f, 960.0f}));
    EXPECT_EQ(taken[2].action, PointerAction::Move);
    // y is 1920 - 240 * 2 = 1440: a quarter of the way down the output is three quarters of the
    // way up the design.
    EXPECT_EQ(taken[2].position, (Vector2{540.0f, 1440.0f}));
    EXPECT_EQ(taken[3].action, PointerAction::Leave);
}

TEST(SdlEvents, KeysBecomeGameKeysOrWindowCommands) {
    SdlEvents events(nullptr, 1920.0f);
    const Letterbox box = Letterbox::Fit(1080, 1920, 540, 960);
    PointerQueue queue;
    KeyQueue keys;
    WindowEvents out;
    events.Handle(KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), queue, keys, box, out);
    events.Handle(KeyDown(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), queue, keys, box, out);
    // The keypad's Enter gives the same game key as the main one would.
    events.Handle(KeyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), queue, keys, box, out);
    events.Handle(KeyDown(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), queue, keys, box, out);
    // Z follows the layout: on a German keyboard it sits where Y is on an English one.
    events.Handle(KeyDown(SDL_SCANCODE_Y, SDLK_z), queue, keys, box, out);
    events.Handle(KeyDown(SDL_SCANCODE_Z, SDLK_y), queue, keys, box, out);              // ignored
    events.Handle(KeyDown(SDL_SCANCODE_R, SDLK_r, KMOD_LCTRL), queue, keys, box, out);  // ignored
    const auto taken = keys.TakeAll();
    // Seven presses went in; the two marked as ignored leave no entry.
    ASSERT_EQ(taken.size(), 5u);
    EXPECT_EQ(taken[0].key, Key::Escape);
    EXPECT_EQ(taken[1].key, Key::Back);
    EXPECT_EQ(taken[2].key, Key::Enter);
    EXPECT_EQ(taken[3].key, Key::Tab);
    EXPECT_TRUE(taken[3].shift);
    EXPECT_EQ(taken[4].key, Key::Z);
    EXPECT_FALSE(out.quit);
    EXPECT_FALSE(out.toggleFullscreen);

    events.Handle(KeyDown(SDL_SCANCODE_F11, SDLK_F11), queue, keys, box, out);
    // The same press again as a key repeat. If it flipped the flag a second time, the flag would
    // be back at false.
    events.Handle(KeyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 1), queue, keys, box, out);
    EXPECT_TRUE(out.toggleFullscreen) << "a held F11 toggles once";
    // The right Ctrl key is used here, so the shortcut is not tied to the left one.
    events.Handle(KeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RCTRL), queue, keys, box, out);
    EXPECT_TRUE(out.quit);
    // F11 and Ctrl+Q are used up as window commands. TakeAll emptied the queue before them, so a
    // leftover key would show here.
    EXPECT_TRUE(keys.empty());

    // A new struct, because Handle adds to the one it is given and out already carries quit and
    // toggleFullscreen.
    WindowEvents focus;
    events.Handle(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), queue, keys, box, focus);
    EXPECT_TRUE(focus.focusLost);
    // Both changes go into the same struct, so gaining focus has to clear focusLost as well as set
    // its own flag.
    events.Handle(WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), queue, keys, box, focus);
    EXPECT_TRUE(focus.focusGained);
    EXPECT_FALSE(focus.focusLost) << "the last change counts";
}

}  // namespace
}  // namespace Orlek::Engine
