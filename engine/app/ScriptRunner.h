// Scripted input: a text file of commands (wait, tap, tap-object, key, screenshot, expect, quit)
// played into the running engine, one command a line, '#' starting a comment.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyEvent.h"
#include "engine/math/Vector.h"

namespace Orlek::Engine {

class GameObject;
class PointerQueue;

/// One parsed script line.
struct ScriptCommand {
    enum class Kind { Wait, Tap, TapObject, Key, Screenshot, Expect, WaitUntil, Quit };
    enum class Expectation { Active, Inactive, Text, OnScreen, OffScreen };

    Kind kind = Kind::Quit;
    int line = 0;          ///< 1-based line number in the file
    std::string source;    ///< the command as written (for the echo)
    float seconds = 0.0f;  ///< wait
    Vector2 point;         ///< tap: design pixels from the top left
    std::string name;      ///< tap-object, expect: object name or '/'-path; screenshot: file
    Expectation expectation = Expectation::Active;
    std::string text;  ///< expect text=
    KeyEvent key;      ///< key
};

/// A parsed script, or the first error (naming the file and line).
struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;
    bool ok() const { return error.empty(); }

    /// Parses script text; `fileName` is used in error messages.
    static Script Parse(std::string_view text, const std::string& fileName);
    /// Reads and parses a file.
    static Script Load(const std::string& path);
};

/// The object a script names: "Name" is the first object so named in hierarchy order;
/// "A/B/C" is the first C under a B directly under an A anywhere; "/A/B" starts at a root A.
/// Inactive objects count (so that expectations can test them).
GameObject* FindScriptObject(std::string_view nameOrPath);

/// Plays a script into the running engine; call Tick() once per frame in the input phase.
class ScriptRunner {
public:
    /// Saves the last frame to a PNG; returns false with a message on failure.
    using ScreenshotFn = std::function<bool(const std::string& path, std::string& error)>;

    ScriptRunner(Script script, PointerQueue& pointers, ScreenshotFn screenshot, std::ostream& out);

    /// How long `wait-until` waits, in game seconds, before the script fails.
    static constexpr double kWaitUntilLimit = 30.0;

    /// Where `key` commands press their keys; without it they fail.
    void SetKeyQueue(KeyQueue& keys) { keys_ = &keys; }

    /// Runs commands until one waits, a tap has been queued (it takes a frame) or the end.
    void Tick();
    /// True once the script has ended (all run, quit, or failed).
    bool finished() const { return finished_; }
    /// True once `quit` ran.
    bool quitRequested() const { return quit_; }
    /// 0 while fine, 1 after a failed command.
    int exitCode() const { return failed_ ? 1 : 0; }
    /// Why it failed (empty when fine).
    const std::string& failure() const { return failure_; }

private:
    bool Run(const ScriptCommand& command);
    bool Fail(const ScriptCommand& command, const std::string& why);
    /// Why the command's expectation does not hold now; empty when it does.
    static std::string Unmet(const ScriptCommand& command);
    void Tap(Vector2 screenPoint);

    Script script_;
    PointerQueue& pointers_;
    KeyQueue* keys_ = nullptr;
    ScreenshotFn screenshot_;
    std::ostream& out_;
    size_t next_ = 0;
    double waitUntil_ = -1.0;
    const ScriptCommand* awaiting_ = nullptr;  ///< a wait-until still waiting
    double awaitingDeadline_ = 0.0;
    bool finished_ = false;
    bool quit_ = false;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace Orlek::Engine
