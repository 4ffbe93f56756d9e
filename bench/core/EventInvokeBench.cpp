// Cost of publishing an event to 1 and 10 component handlers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/event/AOrlekEvent.h"
#include "core/event/EventManager.h"
#include "engine/scene/Object.h"

namespace {

using Orlek::Core::Event::AOrlekEvent;
using Orlek::Core::Event::EventManager;

// Times publishing through event objects obtained from EventManager, with as many Counter
// listeners as the benchmark's argument says. Each benchmark has its own event type, so their
// listeners stay apart, and only Invoke runs inside the timed loop.
class BenchPingEvent final : public AOrlekEvent<> {};
class BenchMoveEvent final : public AOrlekEvent<int> {};

class Counter : public Orlek::Engine::Object {
public:
    void OnPing() { ++count; }
    void OnMove(int move) { count += move; }
    int count = 0;
};

template <class E, class Method, class... Args>
void InvokeWith(benchmark::State& state, Method method, Args... args) {
    E* event = EventManager::GetEventObject<E>();
    event->RemoveAllListeners();
    // Listeners are registered by address; separate allocations keep each Counter in place while
    // the vector grows.
    std::vector<std::unique_ptr<Counter>> receivers;
    for (int i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_unique<Counter>());
        event->AddListener(receivers.back().get(), method);
    }
    for (auto _ : state) {
        event->Invoke(args...);
    }
    // Using a count keeps the handlers' work observable. front() needs at least one receiver,
    // which the arguments 1 and 10 provide.
    benchmark::DoNotOptimize(receivers.front()->count);
    // Detaches the receivers before they are destroyed on return.
    event->RemoveAllListeners();
}

void BM_InvokeNoArgument(benchmark::State& state) {
    InvokeWith<BenchPingEvent>(state, &Counter::OnPing);
}

void BM_InvokeIntArgument(benchmark::State& state) {
    InvokeWith<BenchMoveEvent>(state, &Counter::OnMove, 1);
}

}  // namespace

BENCHMARK(BM_InvokeNoArgument)->Arg(1)->Arg(10);
BENCHMARK(BM_InvokeIntArgument)->Arg(1)->Arg(10);

BENCHMARK_MAIN();
