// The remembered window: its file survives damage, and a window keeps its size and fullscreen
// choice there as they change.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/sdl/WindowPlatform.h"
#include "engine/backend/sdl/WindowState.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine {
namespace {

// Checks that a window's size, position and fullscreen choice are written to a file and read back.
// The first test calls SaveWindowState and LoadWindowState directly, with good and damaged
// contents. The second runs a WindowPlatform on SDL's dummy video driver, feeds it SDL events
// through PumpEvents and reloads the file after each one. Each test keeps its file in its own
// temporary directory, so the starting state is "nothing remembered".
TEST(WindowState, RoundTripsAndRefusesDamagedFiles) {
    Tessaly::Testing::TempDir temp;
    const std::string path = (temp.Path() / "window.json").string();
    EXPECT_FALSE(LoadWindowState(path)) << "no file yet";
    WindowState state;
    state.width = 720;
    state.height = 1280;
    state.x = -300;  // a monitor left of the main one
    state.y = 40;
    state.fullscreen = true;
    ASSERT_TRUE(SaveWindowState(path, state));
    EXPECT_EQ(LoadWindowState(path), state);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Each entry fails in its own way: empty, cut short, an array instead of an object, no width,
    // a width given as text, a width of 5, a height beyond 32 bits, an x without its y, and a
    // number where a boolean belongs. A single bad field refuses the whole file.
    const char* damaged[] = {
        "",
        "{\"width\": 720",
        "[720, 1280]",
        "{\"height\": 1280}",
        "{\"width\": \"720\", \"height\": 1280}",
        "{\"width\": 5, \"height\": 1280}",
        "{\"width\": 720, \"height\": 99999999999}",
        "{\"width\": 720, \"height\": 1280, \"x\": 10}",
        "{\"width\": 720, \"height\": 1280, \"fullscreen\": 1}",
    };
    for (const char* text : damaged) {
        std::ofstream(path, std::ios::trunc) << text;
        EXPECT_FALSE(LoadWindowState(path)) << text;
    }
    // A missing parent folder is reported as false; saving does not create it.
    EXPECT_FALSE(SaveWindowState((temp.Path() / "no-such-folder" / "w.json").string(), state));
}

TEST(WindowState, AWindowKeepsItsSizeAndFullscreenChoiceAsTheyChange) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::optional<std::string> before = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Tessaly::Testing::TempDir temp;
    const std::string path = (temp.Path() / "window.json").string();
    Screen::Reset();
    {
        WindowOptions options;
        options.renderer = RendererChoice::Software;
        options.statePath = path;
        WindowPlatform window(options);
        ASSERT_TRUE(window.ok()) << window.error();
        // No event has been pumped yet, so opening the window is enough to write the file.
        auto kept = LoadWindowState(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->width, 540);
        EXPECT_FALSE(kept->fullscreen);

        PointerQueue pointers;
        KeyQueue keys;
        // The one window alive (earlier tests' windows are gone).
        SDL_Window* sdl = nullptr;
        // SDL numbers windows upwards over the life of the process and returns null for an id not
        // in use, so the id is searched for instead of being taken as 1.
        for (Uint32 id = 1; id < 1000 && sdl == nullptr; ++id) {
            sdl = SDL_GetWindowFromID(id);
        }
        ASSERT_NE(sdl, nullptr);
        SDL_SetWindowSize(sdl, 600, 900);
        // The size change is announced by hand, so the test does not depend on the dummy driver
        // posting one.
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        ASSERT_EQ(SDL_PushEvent(&resized), 1);
        window.PumpEvents(pointers, keys);
        kept = LoadWindowState(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->width, 600);
        EXPECT_EQ(kept->height, 900);

        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.scancode = SDL_SCANCODE_F11;
        f11.key.keysym.sym = SDLK_F11;
        ASSERT_EQ(SDL_PushEvent(&f11), 1);
        window.PumpEvents(pointers, keys);
        kept = LoadWindowState(path);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->fullscreen);
        EXPECT_EQ(kept->width, 600) << "the windowed size is kept to come back to";
    }
    // A variable that was unset before is removed again, since an empty value is not the same as
    // none.
    if (before) {
        setenv("SDL_VIDEODRIVER", before->c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace Orlek::Engine
