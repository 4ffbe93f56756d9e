// The two back ends behind one face: the headless picture and a window (on SDL's dummy video
// driver, so no display is needed), their timing, input, sound and screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/WindowPlatform.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace Orlek::Engine {
namespace {

// Runs the headless and the windowed back end through the same calls and checks where they must
// agree, as in their screenshots, and where they differ, as in pacing, sound and URLs. Each test
// that opens a window first puts a VideoDriver on the stack, so the driver is chosen before the
// window is built and the variable is put back only after the window is gone. The back ends also
// touch process-wide state: the sound output, the URL opener and SDL's event queue. Inner scopes
// therefore decide when a back end lets go, and the checks after their closing braces depend on
// that.
std::string TestFile(const std::string& name) {
    return std::string(TESSALY_BINARY_DIR) + "/" + name;
}

// A file that can't be opened reads as an empty string, so two missing files would compare equal;
// the screenshot test asserts that both saves succeeded before it compares.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A frame cleared to one colour with a quad of another: enough to tell pictures apart.
DrawList TwoColourFrame() {
    DrawList frame;
    frame.clearColor = Color::FromBytes(20, 40, 60);
    QuadCommand quad;
    quad.dst = {200.0f, 300.0f, 400.0f, 500.0f};
    quad.color = Color::FromBytes(250, 200, 0);
    frame.commands.emplace_back(quad);
    return frame;
}

// Chooses SDL's video driver while it lives (the dummy one draws windows into memory).
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        // The old value is copied into a string at once, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) {
            old_ = old;
        }
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        // Unset and empty are different states: a variable that wasn't there before is removed
        // again, not set to an empty string.
        if (old_) {
            setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

// The default 540 x 960 has the 9:16 shape of the 1080 x 1920 design, so the picture fills the
// window at scale 0.5 and no bars shift the pointer positions.
WindowOptions SoftwareWindow(int w = 540, int h = 960) {
    WindowOptions options;
    options.width = w;
    options.height = h;
    options.renderer = RendererChoice::Software;
    return options;
}

TEST(Platforms, TimeFramesByTheirKind) {
    VideoDriver dummy("dummy");
    std::ostringstream out;
    struct Case {
        const char* what;
        float fixedDt;
        float headlessStep;  ///< a headless frame's game time
        float windowStep;    ///< a window frame's game time (0: the real clock)
    };
    // A step of 0 means that none was given: a headless run then advances 1/60 s a frame, while a
    // window reports 0. A given step is used unchanged by both.
    const Case cases[] = {
        {"no step given", 0.0f, 1.0f / 60.0f, 0.0f},
        {"a step given", 0.02f, 0.02f, 0.02f},
    };
    for (const Case& c : cases) {
        HeadlessPlatform headless(54, 96, c.fixedDt, out);
        ASSERT_TRUE(headless.ok()) << headless.error();
        const FrameLoopOptions h = headless.frameTiming();
        EXPECT_FLOAT_EQ(h.fixedFrameTime, c.headlessStep) << c.what;
        EXPECT_EQ(h.targetFrameRate, 0.0f) << c.what << ": headless runs flat out";
        EXPECT_LT(h.maxFrames, 0) << c.what;
        EXPECT_TRUE(headless.endsWithScript());

        WindowPlatform window(SoftwareWindow(), c.fixedDt);
        ASSERT_TRUE(window.ok()) << window.error();
        const FrameLoopOptions w = window.frameTiming();
        EXPECT_FLOAT_EQ(w.fixedFrameTime, c.windowStep) << c.what;
        // Pacing doesn't depend on the step: with 60 frames a second and a step of 0.02, game time
        // runs at 60 x 0.02 = 1.2 times real time.
        EXPECT_EQ(w.targetFrameRate, 60.0f) << c.what << ": a window is paced";
        EXPECT_LT(w.maxFrames, 0) << c.what;
        EXPECT_FALSE(window.endsWithScript());
    }
}

TEST(Platforms, WindowAndHeadlessScreenshotsAreTheSameBytes) {
    VideoDriver dummy("dummy");
    std::ostringstream out;
    HeadlessPlatform headless(270, 480, 0.0f, out);
    WindowPlatform window(SoftwareWindow(270, 480));
    ASSERT_TRUE(headless.ok()) << headless.error();
    ASSERT_TRUE(window.ok()) << window.error();
    EXPECT_EQ(window.rendererName(), "software");
    const std::string headlessShot = TestFile("platform-headless.png");
    const std::string windowShot = TestFile("platform-window.png");
    // Removing a file that isn't there is no error, so this also works on a first run; it keeps
    // pictures from an earlier run out of the comparison.
    std::filesystem::remove(headlessShot);
    std::filesystem::remove(windowShot);
    // Shown three times, as a still picture is in a run (the third draw is the sharp one).
    for (int frame = 0; frame < 3; ++frame) {
        // Both back ends must get the same frame equally often, since the draw count affects how
        // sharp the picture is.
        headless.Present(TwoColourFrame());
        window.Present(TwoColourFrame());
    }
    std::string error;
    ASSERT_TRUE(headless.SaveScreenshot(headlessShot, error)) << error;
    ASSERT_TRUE(window.SaveScreenshot(windowShot, error)) << error;

    // Decoding one file shows that it is a readable picture of the output's size; the byte
    // comparison below then covers the other file without decoding it.
    SDL_Surface* loaded = IMG_Load(headlessShot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 270);
    EXPECT_EQ(loaded->h, 480);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(Bytes(windowShot), Bytes(headlessShot));

    EXPECT_FALSE(headless.SaveScreenshot("/nonexistent-folder/h.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/h.png"), std::string::npos) << error;
}

TEST(Platforms, WindowEventsBecomePointerInputAndQuit) {
    VideoDriver dummy("dummy");
    Screen::Reset();
    WindowPlatform window(SoftwareWindow());
    ASSERT_TRUE(window.ok()) << window.error();
    PointerQueue queue;
    KeyQueue keys;
    // Pumping first moves what the driver still holds into SDL's queue, so the flush can drop it
    // too. Otherwise events from opening the window could mix with the two pushed below and upset
    // the count.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_FALSE(window.PumpEvents(queue, keys));
    queue.TakeAll();

    // A 540 x 960 window shows the design at half size; screen points have y up.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 135;
    press.button.y = 240;
    // The release is a copy of the press, so it keeps the same button and point; only its type
    // changes.
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error.
    ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
    ASSERT_EQ(SDL_PushEvent(&release), 1) << SDL_GetError();
    EXPECT_FALSE(window.PumpEvents(queue, keys));
    const auto taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].action, PointerAction::Down);
    // At scale 0.5, x is 135 / 0.5 = 270. The mouse's y counts down from the top, so 240 becomes
    // 480 design points and then 1920 - 480 = 1440.
    EXPECT_EQ(taken[0].position, (Vector2{270.0f, 1440.0f}));
    EXPECT_EQ(taken[1].action, PointerAction::Up);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    EXPECT_TRUE(window.PumpEvents(queue, keys));

    std::ostringstream out;
    HeadlessPlatform headless(54, 96, 0.0f, out);
    ASSERT_TRUE(headless.ok()) << headless.error();
    // The same queues are passed in, so an empty pointer queue afterwards shows that the headless
    // back end added nothing.
    EXPECT_FALSE(headless.PumpEvents(queue, keys));
    EXPECT_TRUE(queue.TakeAll().empty());
}

TEST(Platforms, AWindowIsTheSoundOutputWhileItLives) {
    VideoDriver dummy("dummy");
    // Only the address matters here: it identifies the output in place before a window exists and
    // is compared again once the window is gone.
    IAudioOutput* silent = &AudioOutput::Get();
    {
        WindowPlatform window(SoftwareWindow());
        ASSERT_TRUE(window.ok()) << window.error();
        if (!window.hasSound()) {
            // The skip leaves the whole test, so the checks after this scope don't run either.
            GTEST_SKIP() << "no SDL audio at all here, not even the dummy driver";
        }
        EXPECT_NE(&AudioOutput::Get(), silent);
    }
    EXPECT_EQ(&AudioOutput::Get(), silent);
    std::ostringstream out;
    HeadlessPlatform headless(54, 96, 0.0f, out);
    EXPECT_EQ(&AudioOutput::Get(), silent) << "headless runs are silent";
}

TEST(Platforms, HeadlessRunsEchoUrlsInsteadOfOpeningThem) {
    std::ostringstream out;
    {
        // The stream is declared outside this scope because the platform writes to it and must be
        // gone first. The refused URL must leave no line in it.
        HeadlessPlatform headless(54, 96, 0.0f, out);
        ASSERT_TRUE(headless.ok()) << headless.error();
        EXPECT_TRUE(Application::OpenURL("market://details?id=com.orlek.tessaly"));
        EXPECT_FALSE(Application::OpenURL("not a url"));
    }
    EXPECT_EQ(out.str(), "open-url: market://details?id=com.orlek.tessaly\n");
}

TEST(Platforms, ABackEndThatCannotStartSaysWhyAndDoesNothing) {
    std::ostringstream out;
    PointerQueue queue;
    KeyQueue keys;
    std::string error;
    {
        VideoDriver none("no-such-driver");
        WindowPlatform window(SoftwareWindow());
        EXPECT_FALSE(window.ok());
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(window.error().rfind("no window: ", 0), 0u) << window.error();
        EXPECT_NE(window.error().find("try --headless"), std::string::npos) << window.error();
        EXPECT_FALSE(window.hasSound());
        EXPECT_FALSE(window.PumpEvents(queue, keys));
        // There is no result to check: drawing on a back end that failed to start just has to
        // return.
        window.Present(TwoColourFrame());
        EXPECT_FALSE(window.SaveScreenshot(TestFile("platform-none.png"), error));
        EXPECT_NE(error.find("platform-none.png"), std::string::npos) << error;
    }
    // A negative width makes the headless picture impossible to create, which gives this back end
    // its own way to fail.
    HeadlessPlatform headless(-1, 96, 0.0f, out);
    EXPECT_FALSE(headless.ok());
    EXPECT_EQ(headless.error().rfind("nothing can be drawn: ", 0), 0u) << headless.error();
    headless.Present(TwoColourFrame());
    EXPECT_FALSE(headless.SaveScreenshot(TestFile("platform-none.png"), error));
    EXPECT_NE(error.find("platform-none.png"), std::string::npos) << error;
    // Both failed saves used this name, so the one check covers them both.
    EXPECT_FALSE(std::filesystem::exists(TestFile("platform-none.png")));
}

}  // namespace
}  // namespace Orlek::Engine
