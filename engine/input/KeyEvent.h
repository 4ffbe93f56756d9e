// Keyboard input as the back ends and scripts deliver it: the few keys the game plays with.
#pragma once

#include <deque>
#include <string_view>

namespace Orlek::Engine {

/// The keys the game reacts to; everything else never reaches the game.
enum class Key { Escape, Back, Enter, Space, Tab, Left, Right, Up, Down, Z, R };

/// One key press.
struct KeyEvent {
    Key key = Key::Escape;
    bool shift = false;  ///< Shift was held (Shift+Tab moves the focus back)
};

/// Key presses waiting for the next frame's input phase.
class KeyQueue {
public:
    void Push(const KeyEvent& event) { events_.push_back(event); }
    /// Takes every waiting press, oldest first.
    std::deque<KeyEvent> TakeAll() {
        std::deque<KeyEvent> taken;
        taken.swap(events_);
        return taken;
    }
    bool empty() const { return events_.empty(); }

private:
    std::deque<KeyEvent> events_;
};

/// Reads a key name as X11 and xdotool spell it ("Escape", "Return", "space", "Tab", "Left",
/// "z", ...), case-insensitive, optionally after "shift+"; false for a key the game ignores.
bool KeyFromName(std::string_view name, KeyEvent& out);

}  // namespace Orlek::Engine
