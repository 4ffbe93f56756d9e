// The living picture's cost: sixteen idle skeletons updated and drawn, and the game scene's
// crossing frame with reflections, idle animations and drifting water against the same frame
// with all three switched off, both at 1080 x 1920 through the game's drawing path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RasterPreparation.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "presentation/Water2DScript.h"
#include "presentation/WaterReflectableMesh1.h"
#include "presentation/WaterReflectableSprite.h"
#include "tests/support/StaticLayerCrossing.h"

namespace Orlek::Tessaly::Bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// This thread's CPU time in ms: on a shared machine, waiting for a core does not count.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Sixteen characters in four rows, each breathing and hopping in turn (half idle, half victory).
void BM_Skeletons16(benchmark::State& state) {
    Engine::Application::SetContentDir(std::string(TESSALY_SOURCE_DIR) + "/content");
    Engine::Runtime runtime;
    Engine::HeadlessRenderer picture(1080, 1920);
    runtime.scenes()
        .activeScene()
        .CreateGameObject("Camera")
        ->AddComponent<Engine::Camera>()
        ->orthographicSize = 960.0f;
    const char* kinds[] = {"farmer", "wolf", "goat", "cabbage", "cat", "cop", "prisoner", "man"};
    for (int i = 0; i < 16; ++i) {
        Engine::GameObject* o =
            runtime.scenes().activeScene().CreateGameObject("C" + std::to_string(i));
        o->transform()->SetPosition(Engine::Vector3{-405.0f + 270.0f * static_cast<float>(i % 4),
                                                    -600.0f + 300.0f * static_cast<float>(i / 4),
                                                    0.0f});
        auto* s = o->AddComponent<Engine::SkeletonAnimation>();
        std::string error;
        s->skeletonData =
            Engine::SkeletonData::Load(std::string("skeletons/") + kinds[i % 8] + ".json", &error);
        s->Initialize();
        s->SetAnimation(0, i % 2 == 0 ? "idle" : "victory", true);
    }
    double updateMs = 0.0;
    double drawMs = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        runtime.Step(1.0f / 60.0f);
        const Engine::DrawList frame = Engine::BuildFrame();
        updateMs += Ms(t0);
        const auto t1 = Clock::now();
        picture.Render(frame);
        drawMs += Ms(t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_build_ms"] = updateMs / n;
    state.counters["draw_ms"] = drawMs / n;
}
BENCHMARK(BM_Skeletons16)->Iterations(300)->Unit(benchmark::kMillisecond);

// Frames of the crossing scene, drawn the game's way (still scenery composed, changed part
// repainted); `alive` false switches off the mirrors, the drift and the idle animations. With
// `asTheGame`, rasters are made on the worker from art prepared ahead (the start scene's time
// stood for by a pause); else every raster is made in the frame that first draws it. The mean
// CPU time of this thread's frame work.
double CrossingFrames(bool alive, int frames, bool asTheGame) {
    Testing::CrossingScene game(fs::temp_directory_path() / "tessaly-bench-life");
    if (!alive) {
        for (auto* s : Engine::FindObjectsOfType<Engine::SkeletonAnimation>()) {
            s->timeScale = 0.0f;
        }
        for (auto* w : Engine::FindObjectsOfType<Water2DScript>()) {
            w->SetEnabled(false);
        }
        for (auto* m : Engine::FindObjectsOfType<WaterReflectableSprite>()) {
            if (m->reflectGo) {
                m->reflectGo->SetActive(false);
            }
            m->SetEnabled(false);
        }
        game.Named("Reflections")->SetActive(false);
    }
    Engine::HeadlessRenderer picture(1080, 1920);
    if (asTheGame) {
        picture.painter().SetBackgroundRasterising(true);
        Engine::RasterPreparation::PrepareFolder("art");
        picture.Render(Engine::BuildFrame());
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    double ms = 0.0;
    for (int i = 0; i < frames + 10; ++i) {
        const double t0 = CpuMs();
        game.Step();
        picture.Render(Engine::BuildFrame());
        if (i >= 10) {
            ms += CpuMs() - t0;
        }
    }
    return ms / frames;
}

void BM_CrossingFrameAlive(benchmark::State& state) {
    const bool asTheGame = state.range(0) != 0;
    double alive = 0.0;
    double still = 0.0;
    // Taken in turns, the best of three of each: a busy machine slows one run or another.
    for (auto _ : state) {
        alive = 1e9;
        still = 1e9;
        for (int run = 0; run < 3; ++run) {
            alive = std::min(alive, CrossingFrames(true, 300, asTheGame));
            still = std::min(still, CrossingFrames(false, 300, asTheGame));
        }
    }
    state.counters["alive_ms"] = alive;
    state.counters["without_ms"] = still;
    state.counters["alive/without"] = alive / still;
}
// worker:0 every raster made in the frame; worker:1 as the game draws.
BENCHMARK(BM_CrossingFrameAlive)
    ->ArgName("worker")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orlek::Tessaly::Bench

BENCHMARK_MAIN();
