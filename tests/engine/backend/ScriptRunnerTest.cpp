// Scripted input: parsing with line numbers, and playback into a running engine.
#include <gtest/gtest.h>

#include <sstream>

#include "SdlTestScene.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {
namespace {

// Covers scripted input at two levels. The parsing tests hand text to Script::Parse and check
// either the commands or an error that carries file and line. The playback tests build a
// PlaybackRig, turn a script into a ScriptRunner and step the runtime until the runner finishes,
// with the runner ticking before the pointer input is processed in each frame. Path lookup is
// tested directly against the same rig. A rig must outlive its runners, because their screenshot
// callback captures it.
TEST(ScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    const Script s = Script::Parse(
        "# a comment\n\nwait 0.5\n  tap 100 200  \ntap-object Canvas/Go Button\n"
        "screenshot out.png\nexpect Title text=Lv.1 of 3\\nnext\nexpect Popup inactive\nquit",
        "t.txt");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 7u);
    EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_FLOAT_EQ(s.commands[0].seconds, 0.5f);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].point, (Vector2{100.0f, 200.0f}));
    // The source text is kept without the spaces around it, although the script line is indented
    // and has trailing blanks.
    EXPECT_EQ(s.commands[1].source, "tap 100 200");
    // Object names may contain spaces: the name is the rest of the line, not one word.
    EXPECT_EQ(s.commands[2].name, "Canvas/Go Button");
    EXPECT_EQ(s.commands[3].name, "out.png");
    EXPECT_EQ(s.commands[4].expectation, ScriptCommand::Expectation::Text);
    // The script holds a backslash followed by n, not a real line break; parsing turns the pair
    // into a newline.
    EXPECT_EQ(s.commands[4].text, "Lv.1 of 3\nnext");
    EXPECT_EQ(s.commands[5].expectation, ScriptCommand::Expectation::Inactive);
    EXPECT_EQ(s.commands[6].kind, ScriptCommand::Kind::Quit);
    EXPECT_EQ(s.commands[6].line, 9);
}

TEST(ScriptParse, BadLinesNameFileAndLineNumber) {
    struct Case {
        const char* text;
        const char* where;
        const char* says;
    };
    const Case cases[] = {
        {"wait\n", "s.txt:1:", "seconds"},
        {"wait -1\n", "s.txt:1:", "seconds"},
        {"wait soon\n", "s.txt:1:", "seconds"},
        {"# ok\nwait 1\ntap 10\n", "s.txt:3:", "two numbers"},
        {"tap 10 20 30\n", "s.txt:1:", "two numbers"},
        {"tap x 20\n", "s.txt:1:", "two numbers"},
        {"\n\ntap-object\n", "s.txt:3:", "object name"},
        {"screenshot shot.jpg\n", "s.txt:1:", ".png"},
        {"expect Title\n", "s.txt:1:", "active, inactive, on-screen, off-screen or text"},
        {"expect Title visible\n", "s.txt:1:", "'visible'"},
        {"quit now\n", "s.txt:1:", "no arguments"},
        {"wait 1\r\njump 3\r\n", "s.txt:2:", "unknown command 'jump'"},
        // Numbers are plain decimal, finite and within bounds.
        {"wait 1e30\n", "s.txt:1:", "seconds"},
        {"wait 0x10\n", "s.txt:1:", "seconds"},
        {"wait inf\n", "s.txt:1:", "seconds"},
        {"wait nan\n", "s.txt:1:", "seconds"},
        {"wait 1.5.2\n", "s.txt:1:", "seconds"},
        {"wait 86400.5\n", "s.txt:1:", "more than a day"},
        {"tap 1e3 20\n", "s.txt:1:", "two numbers"},
        {"tap 200000 20\n", "s.txt:1:", "too far outside"},
        {"wait 1\njump\x1b[2J\n", "s.txt:2:", "jump\\x1b[2J"},
    };
    for (const Case& c : cases) {
        const Script s = Script::Parse(c.text, "s.txt");
        ASSERT_FALSE(s.ok()) << c.text;
        EXPECT_NE(s.error.find(c.where), std::string::npos) << s.error;
        EXPECT_NE(s.error.find(c.says), std::string::npos) << s.error;
    }
    EXPECT_NE(Script::Load("/no/such/script.txt").error.find("/no/such/script.txt"),
              std::string::npos);
    // Reading /dev/zero would never reach an end, so the refusal has to come from the kind of
    // file.
    EXPECT_NE(Script::Load("/dev/zero").error.find("is a device, not a file"), std::string::npos);
    // The accepted side of the limits: exactly one day passes while 86400.5 fails above, and a
    // leading dot or an explicit sign is fine.
    EXPECT_TRUE(Script::Parse("wait 86400\nwait 0.25\nwait .5\ntap -3 +4\n", "s.txt").ok());
}

// A scene with a button that counts into a text, a hidden object and a second "Label".
struct PlaybackRig : SceneRig {
    PointerInput input;
    std::ostringstream out;
    Text* count = nullptr;
    int shots = 0;

    PlaybackRig() {
        GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject* canvas = MakeCanvas("Canvas");
        // UI positions count y from the bottom, so 1520 is 1920 - 400, which a script taps as y
        // 400.
        Image* image = UiImage("Button", canvas, {540.0f, 1520.0f}, {300.0f, 120.0f});
        auto* button = image->gameObject()->AddComponent<Button>();
        GameObject* label = GameObject::Create("Label", image->transform());
        label->AddComponent<RectTransform>();
        count = label->AddComponent<Text>();
        count->SetText("<color=\"#ff0000\">0</color>");
        // The count is read from plainText(), since std::stoi would throw on the leading "<" of
        // the colour tag. Each click adds exactly one, so a lost or doubled click shows in the
        // number.
        button->onClick.AddListener([this] {
            count->SetText("<color=\"#ff0000\">" +
                           std::to_string(std::stoi(count->plainText()) + 1) + "</color>");
        });
        GameObject* hidden =
            UiImage("Hidden", canvas, {100.0f, 100.0f}, {50.0f, 50.0f})->gameObject();
        hidden->SetActive(false);
        // Active, but parked past the right edge, as a panel waiting to slide in.
        UiImage("Parked", canvas, {1300.0f, 1000.0f}, {300.0f, 120.0f});
        // Other is made after Button, so its Label is the second one in hierarchy order. It gets
        // no RectTransform or sprite, which the "no rectangle or picture" failure case depends on.
        GameObject* other = GameObject::Create("Other", canvas->transform());
        GameObject::Create("Label", other->transform())->AddComponent<Text>()->SetText("other");
    }
    ScriptRunner Runner(const std::string& text) {
        Script script = Script::Parse(text, "test");
        // EXPECT, not ASSERT: a gtest ASSERT returns without a value, which does not compile in a
        // function that returns a runner.
        EXPECT_TRUE(script.ok()) << script.error;
        return ScriptRunner(
            std::move(script), input.queue(),
            [this](const std::string&, std::string&) {
                // Only counts the request and reports success; no picture file is written.
                ++shots;
                return true;
            },
            out);
    }
    // Runs frames with the runner in the input phase until it ends (or a frame budget).
    int Play(ScriptRunner& runner, int maxFrames = 600) {
        // Tick comes first so that a tap queued by the runner is processed in the same frame. In
        // the other order it would wait for the next frame, and an expectation could look too
        // early.
        runtime.SetInputHook([&] {
            runner.Tick();
            input.Process();
        });
        int frames = 0;
        // The budget keeps a script that never ends from hanging the test: 600 frames of 0.1 s are
        // 60 s of game time.
        while (!runner.finished() && frames < maxFrames) {
            runtime.Step(0.1f);
            ++frames;
        }
        // The hook holds a reference to the caller's runner, so it must be removed before that
        // runner goes away.
        runtime.SetInputHook({});
        return frames;
    }
};

TEST(ScriptPlayback, TapsReachObjectsAndExpectationsPass) {
    PlaybackRig rig;
    // The button's centre is at design (540, 400) from the top left.
    ScriptRunner runner = rig.Runner(
        "tap 540 400\nexpect Button/Label text=1\ntap-object Button\nexpect Canvas/Button/Label "
        "text=2\nexpect Button text=2\nexpect Hidden inactive\nexpect Button active\nexpect Button "
        "on-screen\nexpect Parked off-screen\nexpect Parked active\nscreenshot a.png\nquit\nwait "
        "5\n");
    // The script taps once by position and once by name, so the count goes to 1 and then 2.
    // "expect Button text=2" passes although the Text sits on the child Label.
    rig.Play(runner);
    EXPECT_TRUE(runner.finished());
    // Checked apart from finished(), because a failed script also finishes but does not request a
    // quit.
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_EQ(runner.exitCode(), 0) << runner.failure();
    EXPECT_EQ(rig.shots, 1);
    // Every executed command is echoed; nothing after quit runs.
    EXPECT_NE(rig.out.str().find("script: tap 540 400\n"), std::string::npos);
    EXPECT_NE(rig.out.str().find("script: quit\n"), std::string::npos);
    EXPECT_EQ(rig.out.str().find("wait 5"), std::string::npos);
}

TEST(ScriptPlayback, WaitAdvancesGameTime) {
    PlaybackRig rig;
    ScriptRunner runner = rig.Runner("wait 1.5\nquit\n");
    const int frames = rig.Play(runner);
    EXPECT_EQ(frames, 16);  // 15 frames of 0.1 s, then the quit frame
}

TEST(ScriptPlayback, FailuresStopWithExitCodeOneAndAClearMessage) {
    struct Case {
        const char* script;
        const char* says;
    };
    // Hidden is found although it is inactive, so its failures speak of its state and not of a
    // missing name. The text case compares what is shown, '0', without the colour tags.
    const Case cases[] = {
        {"expect Button/Label text=7\n", "shows '0', expected '7'"},
        {"expect Hidden active\n", "'Hidden' is inactive"},
        {"expect Button inactive\n", "'Button' is active"},
        {"expect Nobody active\n", "no object named 'Nobody'"},
        {"tap-object Hidden\n", "hidden"},
        {"tap-object Canvas/Nope\n", "no object named 'Canvas/Nope'"},
        {"expect Hidden text=x\n", "has no Text"},
        {"expect Parked on-screen\n", "'Parked' is off the screen"},
        {"expect Button off-screen\n", "'Button' is on the screen"},
        {"expect Hidden on-screen\n", "'Hidden' is inactive"},
        {"expect Other off-screen\n", "no rectangle or picture"},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so the count starts at 0 again and no object state carries
        // over.
        PlaybackRig rig;
        ScriptRunner runner = rig.Runner(std::string("wait 0.1\n") + c.script + "quit\n");
        rig.Play(runner);
        EXPECT_EQ(runner.exitCode(), 1) << c.script;
        EXPECT_FALSE(runner.quitRequested());
        EXPECT_NE(runner.failure().find("script line 2"), std::string::npos) << runner.failure();
        EXPECT_NE(runner.failure().find(c.says), std::string::npos) << runner.failure();
    }
}

TEST(ScriptPlayback, PathsFindTheRightOneOfTwoSameNamedObjects) {
    PlaybackRig rig;
    EXPECT_EQ(FindScriptObject("Label"), rig.count->gameObject());  // first in hierarchy order
    EXPECT_EQ(FindScriptObject("Canvas/Other/Label")->GetComponent<Text>()->text(), "other");
    // A path without a leading '/' may start at any depth, so leaving out Canvas finds the same
    // object.
    EXPECT_EQ(FindScriptObject("Other/Label")->GetComponent<Text>()->text(), "other");
    EXPECT_EQ(FindScriptObject("/Other/Label"), nullptr);  // '/' first: from a root only
    EXPECT_NE(FindScriptObject("/Canvas/Other"), nullptr);
    EXPECT_NE(FindScriptObject("Hidden"), nullptr);  // inactive objects can be named
}

}  // namespace
}  // namespace Orlek::Engine::Testing
