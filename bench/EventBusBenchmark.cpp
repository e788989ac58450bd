// Event-bus sends per second: one top-level TrySend delivered to 10 followers, each a bound member
// function that reads the payload.
#include <benchmark/benchmark.h>

#include <array>

#include "framework/events/EventBus.h"

namespace {

struct ScoreEvent : Lanmere::Tandrel::Event {
    int Points = 0;  // added to every follower's total
};

struct Follower {
    long long total = 0;
    void OnScore(const ScoreEvent& event) { total += event.Points; }
};

void EventBusSendTenListeners(benchmark::State& state) {
    using Lanmere::Tandrel::EventBus;
    EventBus::ResetSending();
    EventBus bus;
    bus.Register<ScoreEvent>();
    std::array<Follower, 10> followers{};
    for (std::size_t i = 0; i < followers.size(); ++i) {
        bus.Follow<ScoreEvent>(TANDREL_LISTENER(&followers[i], &Follower::OnScore), static_cast<int>(i % 3));
    }
    int points = 0;
    for (auto _ : state) {
        bus.TrySend(ScoreEvent{{}, ++points & 7});
    }
    benchmark::DoNotOptimize(followers[9].total);
    state.SetItemsProcessed(state.iterations());
    state.counters["sends/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EventBusSendTenListeners);

}  // namespace
