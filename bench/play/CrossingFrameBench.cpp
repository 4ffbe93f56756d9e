// One crossing after another, frame by frame: the cost of a frame of controller, boat and cast.
#include <benchmark/benchmark.h>

#include "tests/support/PlayScene.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// Two farmers stay seated and row to and fro; the other characters wait on the bank, so the
// level never ends and every frame is a frame of a crossing or of its landing.
LevelMaster1Fields EndlessFerry() {
    LevelMaster1Fields level = WolfGoatCabbage();
    level.constraints.clear();
    level.charactersConfig.insert(level.charactersConfig.begin() + 1,
                                  Character(ObjectType::Farmer, false));
    return level;
}

void BM_CrossingFrame(benchmark::State& state) {
    Core::Event::EventManager::ResetForTests();
    PlayScene scene;
    Engine::Random::Seed(1);
    scene.Build(EndlessFerry());
    scene.Tap(0);
    scene.Tap(1);
    constexpr float kFrame = 1.0f / 60.0f;
    int64_t crossings = 0;
    for (auto _ : state) {
        if (scene.controller->State() == PlayingState::Selecting) {
            scene.Go();
            ++crossings;
        }
        scene.runtime.Step(kFrame);
    }
    state.counters["crossings"] = static_cast<double>(crossings);
    state.counters["frames_per_crossing"] =
        benchmark::Counter(static_cast<double>(state.iterations()) /
                           static_cast<double>(crossings > 0 ? crossings : 1));
    Core::Event::EventManager::ResetForTests();
}
BENCHMARK(BM_CrossingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest

BENCHMARK_MAIN();
