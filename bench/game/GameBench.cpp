// The game's own figures: start-up and peak memory of the real `tessaly` binary run headless,
// and the game scene's frame while the boat crosses, drawn naively (every layer every frame)
// against drawing with the still scenery composed once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/render/FrameBuilder.h"
#include "tests/support/StaticLayerCrossing.h"

extern char** environ;

namespace Orlek::Tessaly::Bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

fs::path Scratch() {
    const fs::path dir = fs::temp_directory_path() / "tessaly-bench-game";
    fs::create_directories(dir);
    return dir;
}

// The game binary next to this benchmark's build folder, or $TESSALY_BIN.
std::string GameBinary() {
    if (const char* bin = std::getenv("TESSALY_BIN")) {
        return bin;
    }
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "tessaly")
        .string();
}

std::string WriteScript(const std::string& name, const std::string& text) {
    const fs::path path = Scratch() / name;
    std::ofstream(path) << text;
    return path.string();
}

struct Run {
    double secondsToMark = -1.0;  ///< from spawn to the marker line on stdout
    double secondsToExit = 0.0;
    long maxRssKb = 0;
    int status = -1;
};

// Spawns the game with `args`, times the first stdout line equal to `mark`, waits for the end.
Run Spawn(const std::vector<std::string>& args, const std::string& mark) {
    Run run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all = args;
    all.insert(all.begin(), GameBinary());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string line;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (run.secondsToMark < 0.0 && line == mark) {
            run.secondsToMark = std::chrono::duration<double>(Clock::now() - start).count();
        }
        line.clear();
    }
    close(pipeFds[0]);
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.secondsToExit = std::chrono::duration<double>(Clock::now() - start).count();
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

std::vector<std::string> Headless(const std::string& window, const std::string& script) {
    const fs::path data = Scratch() / "data";
    fs::remove_all(data);
    return {"--headless", "--window", window, "--data-dir", data.string(), "--script", script};
}

// The script's second line is read in the second frame, after the first one was drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string script = WriteScript("first-frame.txt", "wait 0.001\nquit\n");
    for (auto _ : state) {
        const Run run = Spawn(Headless("540x960", script), "script: quit");
        if (run.secondsToMark < 0.0 || run.status != 0) {
            state.SkipWithError("the game did not draw a frame");
            return;
        }
        state.SetIterationTime(run.secondsToMark);
    }
}
BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// With the 3 s minimum waived the game scene takes over at its fourth frame; "quit" is read
// once its Go button was found active.
void BM_StartToGameScene(benchmark::State& state) {
    const std::string script =
        WriteScript("game-scene.txt", "wait 0.066\nexpect GoButton active\nquit\n");
    for (auto _ : state) {
        std::vector<std::string> args = Headless("540x960", script);
        args.push_back("--skip-min-loading");
        const Run run = Spawn(args, "script: quit");
        if (run.secondsToMark < 0.0 || run.status != 0) {
            state.SkipWithError("the game scene did not become active");
            return;
        }
        state.SetIterationTime(run.secondsToMark);
    }
}
BENCHMARK(BM_StartToGameScene)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Peak resident memory of a headless game that loads, seats two characters and crosses.
void BM_PeakMemory(benchmark::State& state) {
    const std::string window = state.range(0) == 540 ? "540x960" : "1080x1920";
    const std::string script =
        WriteScript("cross.txt",
                    "wait 0.1\nexpect GoButton active\ntap-object Farmer\ntap-object Goat\n"
                    "tap-object GoButton\nwait 4\nquit\n");
    long rss = 0;
    for (auto _ : state) {
        std::vector<std::string> args = Headless(window, script);
        args.push_back("--skip-min-loading");
        const Run run = Spawn(args, "script: quit");
        if (run.status != 0) {
            state.SkipWithError("the crossing script failed");
            return;
        }
        rss = run.maxRssKb;
        state.SetIterationTime(run.secondsToExit);
    }
    state.counters["max_rss_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(BM_PeakMemory)
    ->Arg(540)
    ->Arg(1080)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

double Time(Engine::HeadlessRenderer& renderer, const Engine::DrawList& frame) {
    const auto start = Clock::now();
    renderer.Render(frame);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The same pictures, frame by frame, through four renderers: naive (every layer, whole frame),
// composed (still scenery from one texture, whole frame), the game's path (composed, and only
// the changed part repainted) and, for the floor, the moving parts alone drawn naively.
void BM_CrossingFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = w * 16 / 9;
    Testing::CrossingScene game(Scratch() / "crossing");
    Engine::HeadlessRenderer naive(w, h);
    naive.painter().SetPartialRedraw(false);
    naive.painter().SetStaticComposition(false);
    Engine::HeadlessRenderer composed(w, h);
    composed.painter().SetPartialRedraw(false);
    Engine::HeadlessRenderer partial(w, h);
    Engine::HeadlessRenderer moving(w, h);
    moving.painter().SetPartialRedraw(false);
    moving.painter().SetStaticComposition(false);
    double naiveMs = 0.0;
    double composedMs = 0.0;
    double partialMs = 0.0;
    double movingMs = 0.0;
    const auto frame = [&](bool timed) {
        game.Step();
        const Engine::DrawList picture = Engine::BuildFrame();
        Engine::DrawList movers;
        movers.clearColor = picture.clearColor;
        for (size_t i = 0; i < picture.commands.size(); ++i) {
            if (i >= picture.still.size() || !picture.still[i]) {
                movers.commands.push_back(picture.commands[i]);
            }
        }
        const double n = Time(naive, picture);
        const double c = Time(composed, picture);
        const double p = Time(partial, picture);
        const double m = Time(moving, movers);
        if (timed) {
            naiveMs += n;
            composedMs += c;
            partialMs += p;
            movingMs += m;
        }
        return c;
    };
    for (int i = 0; i < 10; ++i) {
        frame(false);  // sprites settle at their size
    }
    for (auto _ : state) {
        state.SetIterationTime(frame(true) / 1000.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["naive_ms"] = naiveMs / frames;
    state.counters["composed_ms"] = composedMs / frames;
    state.counters["game_path_ms"] = partialMs / frames;
    state.counters["moving_only_ms"] = movingMs / frames;
    state.counters["composed/naive"] = composedMs / naiveMs;
    state.counters["game_path/naive"] = partialMs / naiveMs;
    state.counters["compositions"] = composed.painter().staticCompositions();
}
BENCHMARK(BM_CrossingFrame)
    ->Arg(540)
    ->Arg(1080)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// What a frame costs while nothing moves: updating the scene and building its draw list, which
// the loop compares with the last one drawn (and then draws nothing).
void BM_IdleFrame(benchmark::State& state) {
    Testing::CrossingScene game(Scratch() / "idle");
    // Back on the bank: nobody seated, so nothing pulses.
    game.Named("Farmer")->GetComponent<Passenger>()->HandleClick();
    game.Named("Goat")->GetComponent<Passenger>()->HandleClick();
    game.runtime->StepFrames(120, Testing::CrossingScene::kFrame);
    Engine::DrawList last = Engine::BuildFrame();
    int64_t changed = 0;
    for (auto _ : state) {
        game.runtime->Step(Testing::CrossingScene::kFrame);
        Engine::DrawList frame = Engine::BuildFrame();
        changed += frame != last ? 1 : 0;
        last = std::move(frame);
    }
    state.counters["changed_frames"] = static_cast<double>(changed);
}
BENCHMARK(BM_IdleFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);  // 10 s, before the hint

}  // namespace
}  // namespace Orlek::Tessaly::Bench

BENCHMARK_MAIN();
