// The script's `key NAME` command: key names as xdotool spells them, and playback into the key
// queue, one frame per key like a tap; and `wait-until`, which waits for what others press.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Runtime.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine {
namespace {

TEST(KeyScript, KeyNamesAsXdotoolSpellsThem) {
    struct Case {
        const char* name;
        Key key;
        bool shift;
    };
    // Two spellings may share one key: Return and KP_Enter both give Enter, and shift+Tab and
    // ISO_Left_Tab both give Tab with shift set. A capital letter alone does not set shift, as R
    // shows.
    const Case cases[] = {
        {"Escape", Key::Escape, false}, {"Back", Key::Back, false},
        {"Return", Key::Enter, false},  {"KP_Enter", Key::Enter, false},
        {"space", Key::Space, false},   {"Tab", Key::Tab, false},
        {"shift+Tab", Key::Tab, true},  {"ISO_Left_Tab", Key::Tab, true},
        {"Left", Key::Left, false},     {"Down", Key::Down, false},
        {"z", Key::Z, false},           {"R", Key::R, false},
    };
    for (const Case& c : cases) {
        const Script s = Script::Parse(std::string("key ") + c.name + "\n", "k.txt");
        ASSERT_TRUE(s.ok()) << s.error;
        // Fatal on a mismatch, because the checks below index commands[0].
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Key) << c.name;
        EXPECT_EQ(s.commands[0].key.key, c.key) << c.name;
        EXPECT_EQ(s.commands[0].key.shift, c.shift) << c.name;
    }
    for (const char* bad : {"key\n", "key F5\n", "key ctrl+q\n", "key Return Return\n"}) {
        const Script s = Script::Parse(bad, "k.txt");
        ASSERT_FALSE(s.ok()) << bad;
        EXPECT_NE(s.error.find("k.txt:1:"), std::string::npos) << s.error;
        EXPECT_NE(s.error.find("key needs"), std::string::npos) << s.error;
    }
}

TEST(KeyScript, EachKeyTakesAFrameAndWithoutAKeyboardTheScriptFails) {
    Runtime runtime;
    PointerQueue pointers;
    KeyQueue keys;
    std::ostringstream out;
    Script script = Script::Parse("key Tab\nkey Return\nquit\n", "k.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    ScriptRunner runner(script, pointers, {}, out);
    runner.SetKeyQueue(keys);
    runner.Tick();
    // TakeAll also empties the queue, so the count of one after the next tick is that tick's key
    // alone.
    auto pressed = keys.TakeAll();
    ASSERT_EQ(pressed.size(), 1u) << "the next command waits for the key's frame";
    EXPECT_EQ(pressed[0].key, Key::Tab);
    runner.Tick();
    pressed = keys.TakeAll();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].key, Key::Enter);
    // Two keys used up two ticks, so quit is reached on the third.
    runner.Tick();
    EXPECT_TRUE(runner.quitRequested());

    // SetKeyQueue is left out here, so the key command must end the script with an error rather
    // than drop the key.
    ScriptRunner deaf(Script::Parse("key Escape\n", "k.txt"), pointers, {}, out);
    deaf.Tick();
    EXPECT_EQ(deaf.exitCode(), 1);
    EXPECT_NE(deaf.failure().find("no keyboard"), std::string::npos) << deaf.failure();
}

// wait-until lets a script wait for input from outside it (a window test pressing real keys).
TEST(KeyScript, WaitUntilHoldsTheScriptUntilTheExpectationHoldsOrItsLimit) {
    Runtime runtime;
    GameObject* popup = GameObject::Create("Popup");
    PointerQueue pointers;
    std::ostringstream out;
    ScriptRunner runner(Script::Parse("wait-until Popup inactive\nquit\n", "w.txt"), pointers, {},
                        out);
    runtime.SetInputHook([&runner] { runner.Tick(); });
    runtime.StepFrames(10, 0.1f);
    EXPECT_FALSE(runner.finished());
    popup->SetActive(false);
    // One frame is enough for both commands: the tick that finds the popup inactive goes straight
    // on to quit.
    runtime.StepFrames(1, 0.1f);
    EXPECT_TRUE(runner.quitRequested());

    // The popup was switched off above and stays off, so this wait can end only at its limit.
    ScriptRunner stuck(Script::Parse("wait-until Popup active\nquit\n", "w.txt"), pointers, {},
                       out);
    runtime.SetInputHook([&stuck] { stuck.Tick(); });
    // The cast drops any fraction of the limit, and the two extra frames of 1.0 carry the total
    // past it.
    runtime.StepFrames(static_cast<int>(ScriptRunner::kWaitUntilLimit) + 2, 1.0f);
    EXPECT_EQ(stuck.exitCode(), 1);
    EXPECT_NE(stuck.failure().find("'Popup' is inactive"), std::string::npos) << stuck.failure();
    // The hook holds a reference to stuck, which is destroyed before runtime because it was
    // declared later.
    runtime.SetInputHook({});
}

}  // namespace
}  // namespace Orlek::Engine
