// The engine instance: owns scenes, clock, routines, tweens and templates, and runs frames.
#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/time/Clock.h"

namespace Orlek::Engine {

class SceneManager;
class RoutineScheduler;
class TweenManager;
class TemplateRegistry;
class RandomGenerator;
class DeviceState;

/// One engine instance; the newest one alive is Runtime::Current(). Create one per test.
class Runtime {
public:
    Runtime();
    /// Disables and destroys every object, then restores the previous current engine.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current engine; throws std::logic_error when none exists.
    static Runtime& Current();
    /// The current engine, or nullptr.
    static Runtime* TryCurrent();

    /// Runs exactly one frame of `dt` seconds: input hook, fixed steps, Update, routines,
    /// tweens, LateUpdate, render hook, deferred destroys, scene switch. A component, routine
    /// or callback that throws does not stop the others: the frame runs to its end, then the
    /// first error is rethrown to the caller (later ones of that frame are logged).
    void Step(float dt);
    /// Runs one frame lasting what the clock driver says.
    void Step();
    /// Runs `frames` frames of `dt` seconds each.
    void StepFrames(int frames, float dt);
    /// True while a frame runs.
    bool inFrame() const;

    /// Replaces the clock driver used by Step() (default: manual, 1/60 s).
    void SetClockDriver(std::unique_ptr<IClockDriver> driver);
    /// Called at the start of each frame to pump input.
    void SetInputHook(std::function<void()> hook);
    /// Called after LateUpdate to draw the frame.
    void SetRenderHook(std::function<void()> hook);

    /// Asks the frame loop to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    /// True once RequestQuit was called.
    bool quitRequested() const { return quitRequested_; }

    /// The canvas root rectangle's size in design points (1080 x 1920 by default).
    Vector2 canvasDesignSize() const { return canvasDesignSize_; }
    /// Changes the canvas design size.
    void SetCanvasDesignSize(Vector2 size) { canvasDesignSize_ = size; }

    /// The frame clock.
    Clock& clock() { return clock_; }
    /// Scenes and loading.
    SceneManager& scenes();
    /// Running routines.
    RoutineScheduler& routines();
    /// Running tweens.
    TweenManager& tweens();
    /// Named templates.
    TemplateRegistry& templates();
    /// The engine's random number source.
    RandomGenerator& random();
    /// Device facts (local date and time, identifier, network) that tests can set.
    DeviceState& device();

    /// Internal bookkeeping of components and destruction (used by the scene code).
    struct Internals;
    /// Access for the scene code.
    Internals& internals() { return *internals_; }

private:
    Runtime* previous_;
    Clock clock_;
    bool quitRequested_ = false;
    Vector2 canvasDesignSize_{1080.0f, 1920.0f};
    std::unique_ptr<Internals> internals_;
};

}  // namespace Orlek::Engine
