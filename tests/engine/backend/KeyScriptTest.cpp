// The script's `key NAME` command: key names as xdotool spells them, and playback into the key
// queue, one frame per key like a tap.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Runtime.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"

namespace Orlek::Engine {
namespace {

TEST(KeyScript, KeyNamesAsXdotoolSpellsThem) {
    struct Case {
        const char* name;
        Key key;
        bool shift;
    };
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
    auto pressed = keys.TakeAll();
    ASSERT_EQ(pressed.size(), 1u) << "the next command waits for the key's frame";
    EXPECT_EQ(pressed[0].key, Key::Tab);
    runner.Tick();
    pressed = keys.TakeAll();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].key, Key::Enter);
    runner.Tick();
    EXPECT_TRUE(runner.quitRequested());

    ScriptRunner deaf(Script::Parse("key Escape\n", "k.txt"), pointers, {}, out);
    deaf.Tick();
    EXPECT_EQ(deaf.exitCode(), 1);
    EXPECT_NE(deaf.failure().find("no keyboard"), std::string::npos) << deaf.failure();
}

}  // namespace
}  // namespace Orlek::Engine
