// Creating and initialising a context of 100 eager services with injected fields: the work a
// context does at start-up (installer registrations, target keys, eager creation in order,
// injection, Initialize, refresh list) and at destruction (dismissal, freeing).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/context/IInstaller.h"

namespace {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::IDismissible;
using Lanmere::Tandrel::IInitializable;
using Lanmere::Tandrel::Injector;
using Lanmere::Tandrel::Lazy;

constexpr int kServices = 100;

struct Shared {
    int uses = 0;
};

// Service N needs service N - 1 (created before it), the shared service (lazy, created by the first
// injection that meets it) and, lazily, service N + 1.
template <int N>
struct Service final : IInitializable, IDismissible {
    void Inject(Injector& in) {
        if constexpr (N > 0) in(previous);
        in(shared);
        if constexpr (N + 1 < kServices) in.Lazy(next);
    }
    void Initialize() override { ++shared->uses; }
    void Dismiss() override { --shared->uses; }

    Service<N - 1>* previous = nullptr;
    Shared* shared = nullptr;
    Lazy<Service<N + 1>> next;
};

struct ServicesInstaller final : Lanmere::Tandrel::IInstaller {
    void Install(Context& context) override {
        context.Register<Shared>().FromNew();
        [&]<int... N>(std::integer_sequence<int, N...>) {
            (context.Register<Service<N>>().FromNew().NonLazy(), ...);
        }(std::make_integer_sequence<int, kServices>{});
    }
};

void ContextOfEagerServices(benchmark::State& state) {
    ServicesInstaller installer;
    for (auto _ : state) {
        auto context = std::make_unique<Context>("Benchmark");
        context->MonoInstallers().push_back(&installer);
        context->Register(nullptr);
        context->Initialize();
        benchmark::DoNotOptimize(context->Resolve<Service<kServices - 1>>());
        context.reset();
    }
    state.SetItemsProcessed(state.iterations() * kServices);
    state.counters["contexts/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(ContextOfEagerServices);

}  // namespace
