// Time to load the whole shipped content (as the game does at start) and to check every level
// (as tessaly-levels does: optimum, demo).
#include <benchmark/benchmark.h>

#include <string>

#include "data/content/ContentLoader.h"
#include "play/rules/LevelCheck.h"

namespace {

using namespace Orlek::Tessaly;

const std::string kContent = std::string(TESSALY_SOURCE_DIR) + "/content";

void LoadShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        const GameContent content = LoadContent(kContent);
        benchmark::DoNotOptimize(content.levels.size());
    }
}
BENCHMARK(LoadShippedContent)->Unit(benchmark::kMillisecond);

void LoadAndCheckEveryShippedLevel(benchmark::State& state) {
    std::size_t levels = 0;
    for (auto _ : state) {
        const GameContent content = LoadContent(kContent);
        for (const auto& [id, level] : content.levels) {
            const Rules::LevelCheck check = Rules::CheckLevel(*level);
            benchmark::DoNotOptimize(check.statesExplored);
        }
        levels = content.levels.size();
    }
    state.SetLabel(std::to_string(levels) + " levels");
}
BENCHMARK(LoadAndCheckEveryShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
