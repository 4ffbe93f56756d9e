// What the local services cost a frame: the game scene at 1080x1920 headless while a house
// advert covers it, and with the banner shown (update, draw list and drawing on the game's own
// path), against the 16.7 ms budget; and the main thread's share of an analytics record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RasterPreparation.h"
#include "services/ads/house/HouseAdService.h"
#include "services/analytics/local/LocalAnalyticsService.h"
#include "tests/support/StaticLayerCrossing.h"

namespace Orlek::Tessaly::Bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

fs::path Scratch(const char* name) {
    const fs::path dir = fs::temp_directory_path() / "tessaly-bench-services" / name;
    fs::create_directories(dir);
    return dir;
}

// One frame of the crossing scene, start to drawn, in milliseconds.
double Frame(Testing::CrossingScene& game, Engine::HeadlessRenderer& renderer) {
    const auto start = Clock::now();
    game.Step();
    renderer.Render(Engine::BuildFrame());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Mean, 99th percentile and worst of the samples.
void Report(benchmark::State& state, std::vector<double> samples, const char* unit) {
    if (samples.empty()) {
        return;
    }
    std::sort(samples.begin(), samples.end());
    double total = 0.0;
    for (const double s : samples) {
        total += s;
    }
    const std::string u(unit);
    state.counters["mean_" + u] = total / static_cast<double>(samples.size());
    state.counters["p99_" + u] = samples[samples.size() * 99 / 100];
    state.counters["worst_" + u] = samples.back();
}

// As in the game: rasters made on a worker, the art prepared while the start scene shows.
void DrawAsTheGame(Engine::HeadlessRenderer& renderer) {
    renderer.painter().SetBackgroundRasterising(true);
    Engine::RasterPreparation::PrepareFolder("art");
}

void Measure(benchmark::State& state, Testing::CrossingScene& game,
             Engine::HeadlessRenderer& renderer) {
    std::vector<double> samples;
    for (auto _ : state) {
        const double ms = Frame(game, renderer);
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, std::move(samples), "ms");
}

// A rewarded house advert over the crossing game (it lasts 8 s, longer than the run), drawn on
// the game's path (only the changed part repainted, rasters made on a worker) and, for
// comparison, repainted whole.
void BM_HouseAdvertFrame(benchmark::State& state) {
    Ads::HouseAdService house(Ads::AdFillMode::Fill);
    Testing::CrossingScene game(Scratch("advert"));
    Engine::HeadlessRenderer renderer(1080, 1920);
    // Arg 1: the whole frame repainted every frame instead of only the changed part.
    renderer.painter().SetPartialRedraw(state.range(0) == 0);
    DrawAsTheGame(renderer);
    house.LoadRewardedAd("rewarded");
    for (int i = 0; i < 60; ++i) {
        Frame(game, renderer);
    }
    renderer.painter().textures().Flush();
    house.ShowRewardedAd("rewarded");
    for (int i = 0; i < 10; ++i) {
        Frame(game, renderer);  // the card's pictures and texts are rasterised once
    }
    if (house.Showing() != Ads::HouseAdKind::Rewarded) {
        state.SkipWithError("the advert did not show");
        return;
    }
    Measure(state, game, renderer);
}
BENCHMARK(BM_HouseAdvertFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The frame in which the card comes over the crossing game and the frame in which it goes (the
// game drawn whole again), as the game draws; each iteration shows and closes one advert.
void BM_HouseAdvertComesAndGoes(benchmark::State& state) {
    Ads::HouseAdService house(Ads::AdFillMode::Fill);
    Testing::CrossingScene game(Scratch("advert-comes"));
    Engine::HeadlessRenderer renderer(1080, 1920);
    DrawAsTheGame(renderer);
    for (int i = 0; i < 60; ++i) {
        Frame(game, renderer);
    }
    std::vector<double> comes;
    std::vector<double> goes;
    for (auto _ : state) {
        house.LoadRewardedAd("rewarded");
        for (int i = 0; i < 60 && !house.IsRewardedAdReady("rewarded"); ++i) {
            Frame(game, renderer);
        }
        house.ShowRewardedAd("rewarded");
        const double shown = Frame(game, renderer);
        for (int i = 0; i < 150; ++i) {
            Frame(game, renderer);
        }
        if (house.Showing() != Ads::HouseAdKind::Rewarded || !house.CanClose()) {
            state.SkipWithError("the advert did not show");
            return;
        }
        house.Close();
        const double closed = Frame(game, renderer);
        for (int i = 0; i < 30; ++i) {
            Frame(game, renderer);
        }
        comes.push_back(shown);
        goes.push_back(closed);
        state.SetIterationTime((shown + closed) / 1000.0);
    }
    Report(state, std::move(comes), "comes_ms");
    Report(state, std::move(goes), "goes_ms");
}
BENCHMARK(BM_HouseAdvertComesAndGoes)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// The banner strip at the bottom of the crossing game, drawn as the game draws (rasters made on
// a worker, the art prepared ahead).
void BM_BannerFrame(benchmark::State& state) {
    Ads::HouseAdService house(Ads::AdFillMode::Fill);
    Testing::CrossingScene game(Scratch("banner"));
    Engine::HeadlessRenderer renderer(1080, 1920);
    DrawAsTheGame(renderer);
    house.CreateBanner("banner", Ads::BannerPosition::BottomCenter);
    house.ShowBanner("banner");
    for (int i = 0; i < 70; ++i) {
        Frame(game, renderer);
    }
    if (!house.IsBannerShown()) {
        state.SkipWithError("the banner did not show");
        return;
    }
    Measure(state, game, renderer);
}
BENCHMARK(BM_BannerFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The main thread's cost of one record: a copy into the writer's queue.
void BM_AnalyticsAppend(benchmark::State& state) {
    const fs::path dir = Scratch("analytics");
    fs::remove(dir / Analytics::LocalAnalyticsService::kFileName);
    Analytics::LocalAnalyticsService service(dir);
    service.Enable("bench");
    service.SetUserProperty("level", "12");
    std::vector<double> samples;
    samples.reserve(20000);
    for (auto _ : state) {
        const auto start = Clock::now();
        service.LogEvent("unlocked_level_12");
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        samples.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    service.Flush();
    Report(state, std::move(samples), "us");
}
BENCHMARK(BM_AnalyticsAppend)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Orlek::Tessaly::Bench
BENCHMARK_MAIN();
