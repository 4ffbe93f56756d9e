// Script parsing and playback.
#include "engine/app/ScriptRunner.h"

#include "files/BoundedFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/TapTargets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine {

namespace {

// Turns a text script into commands and plays them into the running engine. Parse trims each line,
// reads its first word as the command and checks the arguments, stopping at the first error; Load
// feeds it a file. ScriptRunner::Tick then works through the commands in order: it first settles a
// pending wait or wait-until, then hands the next command to Run, and ends the frame's work after
// a tap or key. FindScriptObject resolves names for both tap-object and the expectations checked
// by Unmet. A failed command goes through Fail, which ends the script.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits off the first word; `rest` keeps the remainder, trimmed.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return s;
    }
    rest = Trim(s.substr(end));
    return s.substr(0, end);
}

// Plain decimal only ("12", "-0.5", ".25"): no exponent, no hex, no inf or nan, so a script
constexpr float kMaxWaitSeconds = 86400.0f;
// Compared with the absolute value of X and of Y, so a tap may lie off the screen, even at
// negative coordinates, but no further out than this.
constexpr float kMaxTapCoordinate = 100000.0f;

// cannot ask for 1e30 seconds or have "0x10" read as sixteen.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Digits on both sides of the point count together: "-0.5" has two. At least one is needed,
    // which refuses "", "-" and ".", while "5." and ".25" pass.
    return digits > 0 && digits <= 12;
}

// Leaves `out` untouched on failure. The copy into a string is needed because strtof reads up to a
// terminating zero, which a string_view does not promise.
bool ParseNumber(std::string_view word, float& out) {
    const std::string text(word);
    if (!IsPlainDecimal(text)) {
        return false;
    }
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno != 0 || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Where a tap on the object lands: its rectangle's centre, or its sprite's centre in the world.
bool CentreOf(GameObject& object, Vector2& screen) {
    // A RectTransform's centre is used as a screen point as it is, so interface objects need no
    // camera. The other cases give a world point that the camera must convert.
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        screen = rt->worldRect().center();
        return true;
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return false;
    }
    Vector3 world = object.transform()->position();
    // A collider goes before the sprite, since its offset may put the touchable area away from the
    // picture. One with both sizes zero is passed over, and with neither collider nor sprite the
    // object's own position is used.
    if (const BoxCollider2D* c = object.GetComponent<BoxCollider2D>();
        c != nullptr && (c->size.x != 0.0f || c->size.y != 0.0f)) {
        world = object.transform()->TransformPoint(Vector3(c->offset));
    } else if (const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
               r != nullptr && r->sprite) {
        const Sprite& s = *r->sprite;
        // Flipping mirrors the picture about its pivot, so the pivot's fraction is mirrored too.
        // With pivot 0.25, 100 pixels width and 100 pixels per unit, the centre lies at local x
        // 0.25; flipped, the pivot counts as 0.75 and the centre lies at -0.25.
        const float px = r->flipX ? 1.0f - s.pivotX() : s.pivotX();
        const float py = r->flipY ? 1.0f - s.pivotY() : s.pivotY();
        const Vector3 local{(0.5f - px) * s.width() / s.pixelsPerUnit(),
                            (0.5f - py) * s.height() / s.pixelsPerUnit(), 0.0f};
        world = object.transform()->TransformPoint(local);
    }
    screen = camera->WorldToScreenPoint(world).xy();
    return true;
}

// A sprite partly covered by another one drawn over it (a seated passenger over one standing
// behind the boat) is tapped where it shows, as a person would: the centre when a tap there
// reaches the object, else the nearest point of a grid over its picture that does.
void VisiblePointOf(GameObject& object, Vector2& screen) {
    const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    // `screen` must already hold the point from CentreOf: it is tested here first and kept if it
    // reaches the object. Objects with a RectTransform or without a sprite keep it untested.
    if (object.GetComponent<RectTransform>() != nullptr || r == nullptr || !r->sprite ||
        camera == nullptr || HitTest(screen) == &object) {
        return;
    }
    const Sprite& s = *r->sprite;
    const float px = r->flipX ? 1.0f - s.pivotX() : s.pivotX();
    const float py = r->flipY ? 1.0f - s.pivotY() : s.pivotY();
    constexpr int kSteps = 9;
    float best = -1.0f;
    // Starts as the given point, so when no grid point reaches the object the tap still goes to
    // the centre and lands on whatever is there.
    Vector2 found = screen;
    for (int i = 0; i < kSteps; ++i) {
        for (int k = 0; k < kSteps; ++k) {
            // Samples the middle of each of the 9 by 9 cells, from 0.5/9 = 0.056 to 8.5/9 = 0.944,
            // so none lies on the picture's very edge. Index 4 gives 0.5, the exact centre.
            const float fx = (static_cast<float>(i) + 0.5f) / kSteps;
            const float fy = (static_cast<float>(k) + 0.5f) / kSteps;
            const Vector3 local{(fx - px) * s.width() / s.pixelsPerUnit(),
                                (fy - py) * s.height() / s.pixelsPerUnit(), 0.0f};
            const Vector2 point =
                camera->WorldToScreenPoint(object.transform()->TransformPoint(local)).xy();
            // Squared distance from the picture's centre in fractions of its width and height, not
            // in pixels. It is enough for comparing, so no root is taken.
            const float distance = (fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f);
            // The distance is compared first, so HitTest runs only for points that would improve
            // on the best so far. Among equally near points the first one found stays.
            if ((best < 0.0f || distance < best) && HitTest(point) == &object) {
                best = distance;
                found = point;
            }
        }
    }
    screen = found;
}

}  // namespace

Script Script::Parse(std::string_view text, const std::string& fileName) {
    Script script;
    int lineNo = 0;
    size_t at = 0;
    // The `<=` gives a text ending in a line break one more, empty line: for "quit\n" the first
    // pass leaves `at` at 5, the text's size, and the second finds an empty line and stops.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // The position and line number move on before blank and comment lines are skipped, so
        // those lines count and reported numbers match the file.
        at = end + 1;
        ++lineNo;
        // Trim also drops a trailing carriage return, so files with Windows line endings parse the
        // same.
        line = Trim(line);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        // Only records the message; each caller returns right after it. The returned script still
        // holds the commands parsed before the bad line, so check ok() before playing it.
        auto error = [&](const std::string& why) {
            script.error = Files::PrintableText(fileName + ":" + std::to_string(lineNo) + ": " +
                                                why + " (in '" + std::string(line) + "')");
        };
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.source = std::string(line);
        std::string_view rest;
        const std::string_view word = FirstWord(line, rest);
        if (word == "wait") {
            cmd.kind = ScriptCommand::Kind::Wait;
            if (!ParseNumber(rest, cmd.seconds) || cmd.seconds < 0.0f) {
                error("wait needs a number of seconds (0 or more)");
                return script;
            }
            if (cmd.seconds > kMaxWaitSeconds) {
                error("wait of more than a day (at most 86400 seconds)");
                return script;
            }
        } else if (word == "tap") {
            cmd.kind = ScriptCommand::Kind::Tap;
            std::string_view more;
            const std::string_view xs = FirstWord(rest, more);
            std::string_view extra;
            const std::string_view ys = FirstWord(more, extra);
            // A missing number arrives as an empty word, which ParseNumber refuses, and a third
            // word ends up in `extra`. So "tap 10" and "tap 10 20 30" both fail.
            if (!ParseNumber(xs, cmd.point.x) || !ParseNumber(ys, cmd.point.y) || !extra.empty()) {
                error("tap needs two numbers: X Y in design pixels from the top left");
                return script;
            }
            if (std::fabs(cmd.point.x) > kMaxTapCoordinate ||
                std::fabs(cmd.point.y) > kMaxTapCoordinate) {
                error("tap point too far outside the screen (at most 100000 design pixels)");
                return script;
            }
        } else if (word == "tap-object") {
            cmd.kind = ScriptCommand::Kind::TapObject;
            // Takes the whole rest of the line, so an object name may contain spaces.
            cmd.name = std::string(rest);
            if (cmd.name.empty()) {
                error("tap-object needs an object name or path");
                return script;
            }
        } else if (word == "key") {
            cmd.kind = ScriptCommand::Kind::Key;
            if (!KeyFromName(rest, cmd.key)) {
                error(
                    "key needs a key the game plays with: Escape, Return, space, Tab, "
                    "shift+Tab, Left, Right, Up, Down, z or r");
                return script;
            }
        } else if (word == "screenshot") {
            cmd.kind = ScriptCommand::Kind::Screenshot;
            cmd.name = std::string(rest);
            // The size test comes first because size() - 4 would wrap round for a shorter name.
            // Asking for 5 also refuses a bare ".png".
            if (cmd.name.size() < 5 || cmd.name.compare(cmd.name.size() - 4, 4, ".png") != 0) {
                error("screenshot needs a file name ending in .png");
                return script;
            }
        } else if (word == "expect" || word == "wait-until") {
            cmd.kind =
                word == "expect" ? ScriptCommand::Kind::Expect : ScriptCommand::Kind::WaitUntil;
            std::string_view condition;
            // Here the object is a single word, unlike in tap-object, because the condition
            // follows it. "expect Play Button active" looks for "Play" and fails on the condition
            // "Button active".
            cmd.name = std::string(FirstWord(rest, condition));
            if (cmd.name.empty() || condition.empty()) {
                error(std::string(word) +
                      " needs an object and active, inactive, on-screen, off-screen or text=TEXT");
                return script;
            }
            if (condition == "active") {
                cmd.expectation = ScriptCommand::Expectation::Active;
            } else if (condition == "inactive") {
                cmd.expectation = ScriptCommand::Expectation::Inactive;
            } else if (condition == "on-screen") {
                cmd.expectation = ScriptCommand::Expectation::OnScreen;
            } else if (condition == "off-screen") {
                cmd.expectation = ScriptCommand::Expectation::OffScreen;
            } else if (condition.substr(0, 5) == "text=") {
                // Everything after "text=" is expected, inner spaces included, but spaces at the
                // end of the line were trimmed already. A bare "text=" expects an empty text.
                cmd.expectation = ScriptCommand::Expectation::Text;
                cmd.text = Unescape(condition.substr(5));
            } else {
                error(std::string(word) +
                      " condition must be active, inactive, on-screen, off-screen or text=TEXT, "
                      "not '" +
                      std::string(condition) + "'");
                return script;
            }
        } else if (word == "quit") {
            cmd.kind = ScriptCommand::Kind::Quit;
            if (!rest.empty()) {
                error("quit takes no arguments");
                return script;
            }
        } else {
            error("unknown command '" + std::string(word) +
                  "' (commands: wait, tap, tap-object, key, screenshot, expect, wait-until, quit)");
            return script;
        }
        script.commands.push_back(std::move(cmd));
        if (end == text.size()) {
            break;
        }
    }
    return script;
}

// A FileReadError becomes the script's error, so a caller finds an unreadable file and a bad
// command in the same place.
Script Script::Load(const std::string& path) {
    std::string text;
    try {
        text = Files::ReadBoundedFile(path, Files::kMaxScriptBytes);
    } catch (const Files::FileReadError& failure) {
        Script script;
        script.error = Files::PrintableText(path) +
                       ": cannot open the script file: " + Files::PrintableText(failure.Reason());
        return script;
    }
    return Parse(text, path);
}

GameObject* FindScriptObject(std::string_view nameOrPath) {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr || nameOrPath.empty()) {
        return nullptr;
    }
    const bool anchored = nameOrPath.front() == '/';
    if (anchored) {
        nameOrPath.remove_prefix(1);
    }
    // Splits "A/B/C" into "A" and "B/C". Without a slash the whole name is the first segment and
    // `below` stays empty.
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view below =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    // The first object, in hierarchy order, named like the first segment and holding the rest.
    auto visit = [&](auto& self, GameObject& object, bool isRoot) -> bool {
        if (object.name() == first && (isRoot || !anchored)) {
            // An object with the right name but without the rest of the path does not end the
            // search: its children and the objects after it are still tried.
            GameObject* match = below.empty() ? &object : object.FindChild(below);
            if (match != nullptr) {
                found = match;
                return true;
            }
        }
        for (Transform* child : object.transform()->children()) {
            if (self(self, *child->gameObject(), false)) {
                return true;
            }
        }
        return false;
    };
    for (Scene* scene : runtime->scenes().loadedScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            if (visit(visit, *root, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

// `pointers` and `out` are kept by reference and must outlive the runner. The script is owned, and
// its command list must not change afterwards, since `awaiting_` points into it.
ScriptRunner::ScriptRunner(Script script, PointerQueue& pointers, ScreenshotFn screenshot,
                           std::ostream& out)
    : script_(std::move(script)),
      pointers_(pointers),
      screenshot_(std::move(screenshot)),
      out_(out) {
    // An empty script is finished at once, so the first Tick does nothing.
    finished_ = script_.commands.empty();
}

// Returns false on every call, so Run can fail a command and stop Tick's loop with one return
// statement.
bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    failed_ = true;
    finished_ = true;
    failure_ = "script line " + std::to_string(command.line) + ": " + command.source + ": " + why;
    return false;
}

// Press and release are queued together at the same point, so no movement comes between them.
void ScriptRunner::Tap(Vector2 screenPoint) {
    pointers_.Push({PointerAction::Down, 0, screenPoint});
    pointers_.Push({PointerAction::Up, 0, screenPoint});
}

void ScriptRunner::Tick() {
    while (!finished_) {
        if (waitUntil_ >= 0.0) {
            // A tiny slack absorbs float sums of frame times (0.1 + 0.1 + ...).
            if (Time::timeAsDouble() + 1e-6 < waitUntil_) {
                return;
            }
            // A negative value means no wait is pending; without this reset the next pass would
            // test the old time again.
            waitUntil_ = -1.0;
        }
        // Input from outside the script (a player, a test driving the window) is awaited
        // frame by frame, up to a limit.
        if (awaiting_ != nullptr) {
            // The condition is tested before the deadline, so one that comes true in a late frame
            // still passes. A wait-until that holds already costs no frame, because the loop gets
            // here straight after Run.
            const std::string unmet = Unmet(*awaiting_);
            if (!unmet.empty()) {
                if (Time::timeAsDouble() > awaitingDeadline_) {
                    Fail(*awaiting_, "still not so after " +
                                         std::to_string(static_cast<int>(kWaitUntilLimit)) +
                                         " s: " + unmet);
                }
                return;
            }
            awaiting_ = nullptr;
        }
        // Reached only once pending waits are over, so a wait or wait-until on the last line is
        // still carried out before the script counts as finished.
        if (next_ >= script_.commands.size()) {
            finished_ = true;
            return;
        }
        const ScriptCommand& command = script_.commands[next_++];
        // std::endl flushes the echo, so the command's line is out before it runs, even if the run
        // ends abruptly.
        out_ << "script: " << command.source << std::endl;
        // False means the command failed or was quit; either way `finished_` is set and later
        // commands do not run.
        if (!Run(command)) {
            return;
        }
        // A tap or key is handled in this frame's input phase; the next command sees its result.
        if (command.kind == ScriptCommand::Kind::Tap ||
            command.kind == ScriptCommand::Kind::TapObject ||
            command.kind == ScriptCommand::Kind::Key) {
            return;
        }
    }
}

std::string ScriptRunner::Unmet(const ScriptCommand& command) {
    // A missing object leaves every expectation unmet, "inactive" and "off-screen" included, so a
    // misspelt name cannot pass as absent.
    GameObject* object = FindScriptObject(command.name);
    if (object == nullptr) {
        return "no object named '" + command.name + "'";
    }
    if (command.expectation == ScriptCommand::Expectation::Active && !object->activeInHierarchy()) {
        return "'" + command.name + "' is inactive";
    }
    if (command.expectation == ScriptCommand::Expectation::Inactive &&
        object->activeInHierarchy()) {
        return "'" + command.name + "' is active";
    }
    if (command.expectation == ScriptCommand::Expectation::OnScreen ||
        command.expectation == ScriptCommand::Expectation::OffScreen) {
        // Where its centre lies: a panel parked off the edge stays active but out of sight.
        Rect rect;
        // Applies to off-screen as well: the object must be active and have its centre outside the
        // screen, so hiding it does not meet the expectation.
        if (!object->activeInHierarchy()) {
            return "'" + command.name + "' is inactive";
        }
        if (!ScreenRectOf(*object, rect)) {
            return "'" + command.name + "' has no rectangle or picture";
        }
        const Vector2 c = rect.center();
        // The left and bottom edges belong to the screen, the right and top ones do not: at a
        // width of 1920, x = 0 is on and x = 1920 is off.
        const bool on = c.x >= 0.0f && c.y >= 0.0f && c.x < static_cast<float>(Screen::width()) &&
                        c.y < static_cast<float>(Screen::height());
        if (on != (command.expectation == ScriptCommand::Expectation::OnScreen)) {
            return "'" + command.name + "' is " + (on ? "on" : "off") + " the screen";
        }
    }
    if (command.expectation == ScriptCommand::Expectation::Text) {
        // A button names its caption: the first Text at or below the object.
        const Text* text = object->GetComponentInChildren<Text>(true);
        if (text == nullptr) {
            return "'" + command.name + "' has no Text";
        }
        // Either form of the caption may match, the plain one or the text as set; the failure
        // message shows the plain one.
        if (text->plainText() != command.text && text->text() != command.text) {
            return "'" + command.name + "' shows '" + text->plainText() + "', expected '" +
                   command.text + "'";
        }
    }
    return {};
}

// Returns true when Tick may go on and false when the script has ended. Waiting commands also
// return true: they only set the state that Tick checks on its next pass.
bool ScriptRunner::Run(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Kind::Wait:
            // Counts from the moment the command runs. "wait 0" is over on the loop's next pass,
            // within the same frame.
            waitUntil_ = Time::timeAsDouble() + command.seconds;
            return true;
        case ScriptCommand::Kind::Tap:
            // Scripts measure Y from the top, the pointer queue from the bottom: at a height of
            // 1080, "tap 50 100" is pushed as (50, 980).
            Tap({command.point.x, static_cast<float>(Screen::height()) - command.point.y});
            return true;
        case ScriptCommand::Kind::TapObject: {
            GameObject* object = FindScriptObject(command.name);
            if (object == nullptr) {
                return Fail(command, "no object named '" + command.name + "'");
            }
            if (!object->activeInHierarchy()) {
                return Fail(command, "object '" + command.name + "' is hidden (inactive)");
            }
            Vector2 point;
            if (!CentreOf(*object, point)) {
                return Fail(command, "object '" + command.name + "' has no place on screen");
            }
            VisiblePointOf(*object, point);
            Tap(point);
            return true;
        }
        case ScriptCommand::Kind::Key:
            if (keys_ == nullptr) {
                return Fail(command, "no keyboard in this run");
            }
            keys_->Push(command.key);
            return true;
        case ScriptCommand::Kind::Screenshot: {
            std::string error;
            // A missing callback and one that fails without a message both report "no screenshots
            // in this run"; otherwise the callback's own message is used.
            if (!screenshot_ || !screenshot_(command.name, error)) {
                return Fail(command, error.empty() ? "no screenshots in this run" : error);
            }
            return true;
        }
        case ScriptCommand::Kind::Expect: {
            // Judged once, at this moment; wait-until is the form that gives the condition time.
            const std::string unmet = Unmet(command);
            return unmet.empty() || Fail(command, "expectation failed: " + unmet);
        }
        case ScriptCommand::Kind::WaitUntil:
            // Keeping the address is sound because Tick passes a reference to an element of
            // `script_.commands`, not a temporary.
            awaiting_ = &command;
            awaitingDeadline_ = Time::timeAsDouble() + kWaitUntilLimit;
            return true;
        case ScriptCommand::Kind::Quit:
            quit_ = true;
            finished_ = true;
            return false;
    }
    return true;
}

}  // namespace Orlek::Engine
