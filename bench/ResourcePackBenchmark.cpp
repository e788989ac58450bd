#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/ResourcePack.h"
#include "platform/engine/Resources.h"

// Reading one packaged level by its resource path: from a loose file (English) and from a
// language's pack (German: the index looked up, the entry read at its offset and inflated), through
// the content layer as the level sources read it, and from an open pack alone. Both kinds of level
// are a few hundred bytes of the same record.
namespace {

void BM_LoadLooseLevel(benchmark::State& state) {
    Platform::Engine::Resources resources;
    const std::string path = "Levels/English/" + std::to_string(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = resources.LoadText(path).value_or("").size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadLooseLevel)->Arg(12)->Arg(9104)->Unit(benchmark::kMicrosecond);

void BM_LoadPackedLevel(benchmark::State& state) {
    Platform::Engine::Resources resources;
    const std::string path = "Levels/German/" + std::to_string(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = resources.LoadText(path).value_or("").size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadPackedLevel)->Arg(12)->Arg(9104)->Unit(benchmark::kMicrosecond);

void BM_ReadFromOpenPack(benchmark::State& state) {
    const auto pack = Platform::Engine::ResourcePack::Open(Platform::Engine::Resources::DefaultContentFolder() /
                                                           "Packs" / "German.pack");
    if (pack == nullptr) {
        state.SkipWithError("no German pack");
        return;
    }
    const std::string path = "Levels/German/" + std::to_string(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(pack->Read(path));
}
BENCHMARK(BM_ReadFromOpenPack)->Arg(12)->Arg(9104)->Unit(benchmark::kMicrosecond);

void BM_OpenPack(benchmark::State& state) {
    const auto file = Platform::Engine::Resources::DefaultContentFolder() / "Packs" / "German.pack";
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Engine::ResourcePack::Open(file));
}
BENCHMARK(BM_OpenPack)->Unit(benchmark::kMillisecond);

}  // namespace
