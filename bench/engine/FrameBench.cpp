// One engine frame over many objects that each carry an updating component.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace Orlek::Engine;

struct Spinner : Component {
    void Update() override { transform()->SetLocalRotation(transform()->localRotation() + 1.0f); }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Runtime runtime;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        GameObject::Create("spinner " + std::to_string(i))->AddComponent<Spinner>();
    }
    runtime.Step(1.0f / 60.0f);  // Start runs once, outside the measurement
    for (auto _ : state) {
        runtime.Step(1.0f / 60.0f);
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
