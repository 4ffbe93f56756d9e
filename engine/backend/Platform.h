// What a back end gives one run of the game: the picture, the input and the frame timing, and,
// while it lives, the sound output and what opening a URL does.
#pragma once

#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/render/DrawList.h"

namespace Orlek::Engine {

class KeyQueue;
class PointerQueue;

/// One back end for one run: a window (WindowPlatform) or headless (HeadlessPlatform). While
/// it lives it is the process's sound output and URL opener where it has its own; both go back
/// to the defaults when it is destroyed.
class Platform {
public:
    virtual ~Platform() = default;

    /// False when the back end could not start; `error()` says why and what to try.
    virtual bool ok() const = 0;
    virtual const std::string& error() const = 0;

    /// Handles what happened since the last frame, pointer input into `pointers` and key
    /// presses into `keys`; true when the player asked to quit (closed the window, Ctrl+Q).
    virtual bool PumpEvents(PointerQueue& pointers, KeyQueue& keys) = 0;
    /// True while the game should stand still: the window lost the focus or is minimised.
    virtual bool suspended() const { return false; }
    /// Draws and shows `frame`, unless its picture is the one shown already.
    virtual void Present(DrawList frame) = 0;
    /// Saves the picture on show as a PNG; false with a message naming the file on failure.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

    /// How frames are timed (fixed step or the real clock) and paced; runs without a budget.
    virtual FrameLoopOptions frameTiming() const = 0;
    /// True when a scripted run ends with its script, since nobody is there to close it.
    virtual bool endsWithScript() const = 0;
};

}  // namespace Orlek::Engine
