// The frame in which a popup opens, at 1080x1920 headless: the level list of 40 levels (built
// from its template, 41 items, previews rasterised) and the daily reward popup. Each opening is
// timed from the tap's event to the drawn frame (update, draw list, software draw), with the
// renderer's raster cache cold for the popup's pictures at their size (the game scene drawn
// before, the art prepared at half size as the start scene does, rasters made on a worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/event/EventManager.h"
#include "data/GameStatic.h"
#include "data/store/GameData.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RasterPreparation.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/FlowEvents.h"
#include "scenes/GameSceneBuilder.h"
#include "ui/UIDailyReward.h"
#include "ui/UILevelsPopup.h"

namespace Orlek::Tessaly::Bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// The shipped content with 40 levels: copies of level 1 under new ids, their previews taken in
// turn from every preview picture, so that a screen of items shows many different ones.
fs::path FortyLevelContent() {
    const fs::path source = fs::path(TESSALY_SOURCE_DIR) / "content";
    const fs::path dir = fs::temp_directory_path() / "tessaly-bench-popups" / "content";
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    // Copied, not linked: art may not lie outside the content folder.
    for (const char* shared : {"art", "fonts", "sounds", "characters", "skeletons", "scenes"}) {
        if (fs::exists(source / shared)) {
            fs::copy(source / shared, dir / shared, fs::copy_options::recursive);
        }
    }
    for (const char* file : {"settings.json", "daily_reward.json"}) {
        fs::copy_file(source / file, dir / file);
    }
    std::ifstream in(source / "levels" / "level_01.json");
    const std::string level1((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    const char* previews[] = {"farmer",  "cops", "heavy", "cat",
                              "robbers", "kids", "hats",  "rivals"};
    std::string list = "{\"listLevelData\": [";
    for (int id = 1; id <= 40; ++id) {
        std::string text = level1;
        auto replace = [&text](const std::string& from, const std::string& to) {
            text.replace(text.find(from), from.size(), to);
        };
        // The number after a field's name, whatever level 1 ships with.
        auto setNumber = [&text](const std::string& field, int value) {
            const std::size_t name = text.find("\"" + field + "\":");
            const std::size_t begin = text.find_first_of("0123456789", name);
            const std::size_t end = text.find_first_not_of("0123456789", begin);
            text.replace(begin, end - begin, std::to_string(value));
        };
        setNumber("levelId", id);
        setNumber("levelOrder", id);
        setNumber("nextLevelId", id < 40 ? id + 1 : 0);
        replace("art/preview_farmer.svg",
                std::string("art/preview_") + previews[(id - 1) % 8] + ".svg");
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.json", id);
        std::ofstream(dir / "levels" / name) << text;
        list += (id > 1 ? ", " : "") + std::to_string(id);
    }
    std::ofstream(dir / "level_list.json") << list << "]}";
    return dir;
}

struct PopupScene {
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    PopupScene() {
        Core::Event::EventManager::ResetForTests();
        GameStatic::ResetForTests();
        Engine::Screen::Reset();
        const fs::path content = FortyLevelContent();
        Engine::Application::SetContentDir(content.string());
        const fs::path store = content.parent_path() / "data";
        fs::remove_all(store);
        data = CreateGameData(content, store);
        LoadProgress(*data);
        // Ten won, the eleventh current, the rest locked: every look appears.
        for (int id = 1; id <= 40; ++id) {
            LevelData1SO* level = data->levelDataMain->FindLevelData(id);
            level->UpdateLevelStatus(id <= 10   ? LevelStatus::Done
                                     : id == 11 ? LevelStatus::Undone
                                                : LevelStatus::Locked);
            level->UpdateMoveNum(id <= 10 ? 7 : 0);
        }
        data->userData->SetFinishTutorial();
        data->userData->UpdateClaimDailyRewardData(0, 3);
        data->levelDataMain->SetCurrentLevelData(11);
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetCanvasDesignSize({static_cast<float>(Engine::Screen::width()),
                                      static_cast<float>(Engine::Screen::height())});
        RegisterGameScene(runtime->scenes(), *data);
        runtime->scenes().LoadScene(data->content.settings->GameSceneName());
        runtime->StepFrames(10, kFrame);
        // The reward popup opened by itself one frame after start; close it for a clean start.
        if (auto* daily = Engine::FindObjectOfType<UIDailyReward>(true)) {
            daily->Hide();
        }
        runtime->StepFrames(2, kFrame);
    }
    ~PopupScene() {
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
        GameStatic::ResetForTests();
    }
    PopupScene(const PopupScene&) = delete;
    PopupScene& operator=(const PopupScene&) = delete;
};

// Milliseconds from raising `open` to the drawn frame, on a renderer that has drawn the scene
// once before (its raster cache holds the scene, not the popup).
struct OpenTimes {
    double updateMs = 0.0;  ///< the event and the frame's update: building the popup
    double drawMs = 0.0;    ///< the draw list and the software draw
    double cpuMs = 0.0;  ///< the main thread's CPU time for both (waiting for a core not counted)
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class OpenEvent>
OpenTimes OpenFrame(PopupScene& game, Engine::HeadlessRenderer& renderer) {
    const double cpuStart = ThreadCpuMs();
    const auto start = Clock::now();
    Core::Event::EventManager::GetEventObject<OpenEvent>()->Invoke();
    game.runtime->Step(kFrame);
    const auto updated = Clock::now();
    renderer.Render(Engine::BuildFrame());
    const auto drawn = Clock::now();
    return {std::chrono::duration<double, std::milli>(updated - start).count(),
            std::chrono::duration<double, std::milli>(drawn - updated).count(),
            ThreadCpuMs() - cpuStart};
}

// A renderer as the game has one when the game scene shows: rasters made on a worker thread,
// the art folder prepared at half size while the start scene showed, the scene drawn.
std::unique_ptr<Engine::HeadlessRenderer> FreshRenderer() {
    auto renderer = std::make_unique<Engine::HeadlessRenderer>(1080, 1920);
    renderer->painter().SetBackgroundRasterising(true);
    Engine::RasterPreparation::PrepareFolder("art");
    renderer->Render(Engine::BuildFrame());
    renderer->painter().textures().Flush();
    renderer->Render(Engine::BuildFrame());
    if (std::getenv("BENCH_UNCOMPOSED") == nullptr) {
        // The game composes the scene's still picture within its first frames, long before a
        // tap can open a popup: here the scene is drawn whole once more, which composes it.
        renderer->painter().Invalidate();
        renderer->Render(Engine::BuildFrame());
    }
    return renderer;
}

// Cold: each opening on a fresh renderer that has drawn only the scene. Warm: one renderer for
// every opening, so after the first the popup's rasters are cached.
template <class OpenEvent, class Popup>
void TimeOpenings(benchmark::State& state) {
    const bool cold = state.range(0) == 0;
    PopupScene game;
    auto* popup = Engine::FindObjectOfType<Popup>(true);
    auto renderer = FreshRenderer();
    double update = 0.0;
    double draw = 0.0;
    std::vector<double> cpu;
    for (auto _ : state) {
        if (cold) {
            renderer = FreshRenderer();
        }
        const OpenTimes t = OpenFrame<OpenEvent>(game, *renderer);
        update += t.updateMs;
        draw += t.drawMs;
        cpu.push_back(t.cpuMs);
        state.SetIterationTime((t.updateMs + t.drawMs) / 1000.0);
        popup->Hide();
        if constexpr (requires { popup->ResetData(); }) {
            popup->ResetData();  // the next opening builds all 41 items again
        }
        game.runtime->StepFrames(2, kFrame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = update / n;
    state.counters["draw_ms"] = draw / n;
    // On a shared machine the wall time swings with the load; the main thread's CPU time much less.
    std::sort(cpu.begin(), cpu.end());
    state.counters["cpu_median_ms"] = cpu.empty() ? 0.0 : cpu[cpu.size() / 2];
    state.counters["cpu_worst_ms"] = cpu.empty() ? 0.0 : cpu.back();
}

void BM_OpenLevelList40(benchmark::State& state) {
    TimeOpenings<OnLevelsClickedEvent, UILevelsPopup>(state);
}
BENCHMARK(BM_OpenLevelList40)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

void BM_OpenDailyReward(benchmark::State& state) {
    TimeOpenings<ShowDailyRewardEvent, UIDailyReward>(state);
}
BENCHMARK(BM_OpenDailyReward)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orlek::Tessaly::Bench
