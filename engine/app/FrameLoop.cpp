// The frame loop: fixed or measured frame times, paced to a target rate.
#include "engine/app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "engine/app/FrameStats.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace Orlek::Engine {

std::int64_t FrameLoop::Run(const FrameLoopOptions& options) {
    using SteadyClock = std::chrono::steady_clock;
    RealTimeClockDriver realTime;
    const bool paced = options.targetFrameRate > 0.0f;
    const auto period = paced ? std::chrono::duration_cast<SteadyClock::duration>(
                                    std::chrono::duration<double>(1.0 / options.targetFrameRate))
                              : SteadyClock::duration::zero();
    auto nextFrame = SteadyClock::now();
    std::int64_t frames = 0;
    bool switchedLast = false;
    while (!runtime_.quitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        float dt =
            options.fixedFrameTime > 0.0f ? options.fixedFrameTime : realTime.NextFrameDelta();
        if (suspended_ && suspended_()) {
            dt = 0.0f;
        }
        if (options.stats != nullptr) {
            // A scene switch happens at a frame's end; the next frame first draws the scene.
            const Scene* before = &runtime_.scenes().activeScene();
            const double start = FrameStats::ThreadCpuMs();
            runtime_.Step(dt);
            const bool switched = &runtime_.scenes().activeScene() != before;
            options.stats->Add(FrameStats::ThreadCpuMs() - start, switched || switchedLast);
            switchedLast = switched;
        } else {
            runtime_.Step(dt);
        }
        ++frames;
        if (paced) {
            // Vsync does nothing on the software renderer, so the loop paces itself.
            nextFrame += period;
            const auto now = SteadyClock::now();
            if (nextFrame > now) {
                std::this_thread::sleep_until(nextFrame);
            } else {
                nextFrame = now;
            }
        }
    }
    return frames;
}

}  // namespace Orlek::Engine
