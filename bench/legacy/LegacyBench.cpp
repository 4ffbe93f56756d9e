// The legacy variant's figures: loading one level scene from its file, at once and in the
// background (frames it takes, milliseconds each), against building the current game scene;
// and the legacy level's frame while the boat crosses, drawn at 540x960 and 1080x1920.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "legacy/Controller01.h"
#include "legacy/PassengerOld.h"
#include "play/PlayEvents.h"
#include "scenes/GameManagerTemplate.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/LegacyScenes.h"

namespace Orlek::Tessaly::Bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kEmpty = "Empty";

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The content and a fresh store, with the legacy and the current scenes registered.
struct Game {
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    Game() {
        Core::Event::EventManager::ResetForTests();
        Engine::Screen::Reset();
        const std::string content = std::string(TESSALY_SOURCE_DIR) + "/content";
        Engine::Application::SetContentDir(content);
        const auto dir = std::filesystem::temp_directory_path() / "tessaly-bench-legacy";
        std::filesystem::remove_all(dir);
        data = CreateGameData(content, dir);
        LoadProgress(*data);
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetCanvasDesignSize({static_cast<float>(Engine::Screen::width()),
                                      static_cast<float>(Engine::Screen::height())});
        RegisterLegacyScenes(runtime->scenes(), *data);
        RegisterGameScene(runtime->scenes(), *data);
        // As the game does: a level scene's popups and advert pacing ask for a game manager.
        RegisterGameManagerTemplate(*data);
        runtime->scenes().Register(kEmpty, [](Engine::Scene&) {});
    }
    ~Game() {
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

// One switch to `scene` and its first frame, alternating with an empty scene so that every
// iteration builds afresh.
void LoadAtOnce(benchmark::State& state, const std::string& scene) {
    Game game;
    for (auto _ : state) {
        game.runtime->scenes().LoadScene(kEmpty);
        game.runtime->Step(kFrame);
        const auto start = Clock::now();
        game.runtime->scenes().LoadScene(scene);
        game.runtime->Step(kFrame);  // the switch at the end of the frame builds the scene
        game.runtime->Step(kFrame);  // its components start
        state.SetIterationTime(MsSince(start) / 1000.0);
    }
}

void BM_LegacyLevelSceneAtOnce(benchmark::State& state) {
    LoadAtOnce(state, "Level_01");
}
BENCHMARK(BM_LegacyLevelSceneAtOnce)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

void BM_CurrentGameSceneAtOnce(benchmark::State& state) {
    Game game;
    game.data->levelDataMain->SetCurrentLevelData(1);
    LoadAtOnce(state, game.data->content.settings->GameSceneName());
}
BENCHMARK(BM_CurrentGameSceneAtOnce)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// What registering the legacy variant adds to every start: reading and checking the records and
// the ten scene files.
void BM_RegisterLegacyScenes(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        const auto start = Clock::now();
        RegisterLegacyScenes(game.runtime->scenes(), *game.data);
        state.SetIterationTime(MsSince(start) / 1000.0);
    }
}
BENCHMARK(BM_RegisterLegacyScenes)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A background load: the frames until the level scene has taken over, the longest of them.
void BM_LegacyLevelSceneInBackground(benchmark::State& state) {
    Game game;
    double frames = 0.0;
    double longest = 0.0;
    for (auto _ : state) {
        game.runtime->scenes().LoadScene(kEmpty);
        game.runtime->Step(kFrame);
        const auto start = Clock::now();
        auto load = game.runtime->scenes().LoadSceneAsync("Level_01");
        int n = 0;
        while (load && !load->isDone() && n < 100) {
            const auto frameStart = Clock::now();
            game.runtime->Step(kFrame);
            longest = std::max(longest, MsSince(frameStart));
            ++n;
        }
        frames += n;
        state.SetIterationTime(MsSince(start) / 1000.0);
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_LegacyLevelSceneInBackground)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// Level_01 with the farmer rowing the goat to and fro: update, draw list and drawing.
void BM_LegacyCrossingFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = w * 16 / 9;
    Game game;
    game.runtime->scenes().LoadScene("Level_01");
    game.runtime->StepFrames(3, kFrame);
    auto* controller = Engine::FindObjectOfType<Problem01::Controller01>();
    for (auto* p : Engine::FindObjectsOfType<PassengerOld>()) {
        if (p->gameObject()->name() == "Farmer" || p->gameObject()->name() == "Goat") {
            p->HandleClick();
        }
    }
    Engine::HeadlessRenderer renderer(w, h);
    double worst = 0.0;
    const auto frame = [&] {
        const auto start = Clock::now();
        if (controller != nullptr && controller->State() == PlayingState::Selecting) {
            Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
        }
        game.runtime->Step(kFrame);
        renderer.Render(Engine::BuildFrame());
        return MsSince(start);
    };
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    for (auto _ : state) {
        const double ms = frame();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_LegacyCrossingFrame)
    ->Arg(540)
    ->Arg(1080)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orlek::Tessaly::Bench

BENCHMARK_MAIN();
