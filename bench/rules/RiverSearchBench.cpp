// Speed of the level checker's search, in states expanded per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/rules/ReferenceRiverSearch.h"
#include "data/content/ContentLoader.h"
#include "play/rules/RiverSearch.h"
#include "tests/support/RiverLevels.h"

namespace {

using namespace Orlek::Tessaly;

// Time per explored state is the figure to compare across sizes: it stays flat when the
// visited set costs the same however many states it holds. Each state tries more boats as the
// cast grows, so the time per boat tried is shown too. The search counts the farm's riders that
// no rule names as one class, so it explores fewer states than the previous search, which tells
// every kind apart: "ns/kind-state" divides the time by the states of the previous search, the
// same work measured for both.
template <auto Find, bool kWeighRiders = false>
void RunWideFarm(benchmark::State& state) {
    const Rules::RiverLevel level = Rules::MakeRiverLevel(
        LevelMaster1SO(Testing::WideFarm(static_cast<int>(state.range(0)), kWeighRiders)));
    const auto found = Find(level, Rules::SearchMode::FreePlay, Rules::kMaxSearchStates);
    const std::size_t crossingsPerRun = found.crossingsTried;
    const std::size_t kindStates = Rules::Reference::FindOptimalSolution(
                                       level, Rules::SearchMode::FreePlay, Rules::kMaxSearchStates)
                                       .statesExplored;
    std::size_t states = 0;
    for (auto _ : state) {
        const auto result = Find(level, Rules::SearchMode::FreePlay, Rules::kMaxSearchStates);
        benchmark::DoNotOptimize(result.crossings);
        states += result.statesExplored;
    }
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["ns/state"] =
        benchmark::Counter(static_cast<double>(states) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The previous search does not count its boats.
    if (crossingsPerRun > 0) {
        state.counters["ns/crossing"] =
            benchmark::Counter(static_cast<double>(crossingsPerRun * state.iterations()) * 1e-9,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["crossings/state"] =
            static_cast<double>(crossingsPerRun * state.iterations()) / static_cast<double>(states);
    }
    state.counters["ns/kind-state"] =
        benchmark::Counter(static_cast<double>(kindStates * state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["states"] =
        static_cast<double>(states) / static_cast<double>(state.iterations());
    state.counters["kind-states"] = static_cast<double>(kindStates);
}
void SearchWideFarm(benchmark::State& state) {
    RunWideFarm<&Rules::FindOptimalSolution>(state);
}
// The same farm with riders of different weights, which the search tells apart: the time per
// state where nobody is interchangeable.
void SearchWideFarmToldApart(benchmark::State& state) {
    RunWideFarm<&Rules::FindOptimalSolution, true>(state);
}
// The search before its flat visited table, run in the same process for the ratio.
void SearchWideFarmReference(benchmark::State& state) {
    RunWideFarm<&Rules::Reference::FindOptimalSolution>(state);
}
// The shipped level with the largest cast (the first of them when several tie).
void SearchLargestShippedLevel(benchmark::State& state) {
    const GameContent content = LoadContent(std::string(TESSALY_SOURCE_DIR) + "/content");
    const LevelMaster1SO* largest = nullptr;
    for (const auto& [id, level] : content.levels) {
        if (largest == nullptr ||
            level->CharactersConfig().size() > largest->CharactersConfig().size()) {
            largest = level.get();
        }
    }
    const Rules::RiverLevel level = Rules::MakeRiverLevel(*largest);
    std::size_t states = 0;
    for (auto _ : state) {
        const auto result = Rules::FindOptimalSolution(level, Rules::SearchMode::FreePlay);
        benchmark::DoNotOptimize(result.crossings);
        states += result.statesExplored;
    }
    state.SetLabel("level " + std::to_string(largest->LevelId()) + ", " +
                   std::to_string(largest->CharactersConfig().size()) + " characters");
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchLargestShippedLevel)->Unit(benchmark::kMicrosecond);

BENCHMARK(SearchWideFarm)->Arg(8)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWideFarmToldApart)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWideFarmReference)
    ->Arg(8)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
