/*
 * Times the way from packaged text to level and set records, with Resources fetching the text and
 * CorvaneJson parsing it. Each benchmark makes its Resources before the timed loop, so that setup
 * stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/SetAsset.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

// Loading packaged levels: one level by its resource path (file read and SDK JSON into the record),
// and every level of one of the longest sets (32 levels) after reading the set itself.
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;

// A path that yields no text reaches the parser as an empty string instead of throwing on an empty
// optional.
Game::LevelAsset LoadLevel(const Platform::Engine::Resources& resources, const std::string& path) {
    return CorvaneJson::Deserialize<Game::LevelAsset>(resources.LoadText(path).value_or(""));
}

void BM_LoadLevelByPath(benchmark::State& state) {
    Platform::Engine::Resources resources;
    // Built before the loop so that joining the string is not timed.
    const std::string path = "Levels/English/" + std::to_string(state.range(0));
    for (auto _ : state) {
        auto asset = LoadLevel(resources, path);
        benchmark::DoNotOptimize(asset.level.Words.size());
    }
}
BENCHMARK(BM_LoadLevelByPath)->Arg(10)->Arg(9104)->Unit(benchmark::kMicrosecond);

void BM_LoadEveryLevelOfSet(benchmark::State& state) {
    Platform::Engine::Resources resources;
    const std::string setPath = "Sets/English/English" + std::to_string(state.range(0));
    for (auto _ : state) {
        auto set = CorvaneJson::Deserialize<Game::SetAsset>(resources.LoadText(setPath).value_or(""));
        std::size_t words = 0;
        // Level numbers run on from the set's first, end excluded: a start of 41 and a count of 32
        // load 41 to 72.
        for (int n = set.levelStartIndex; n < set.levelStartIndex + set.LevelCount(); ++n) {
            words += LoadLevel(resources, "Levels/English/" + std::to_string(n)).level.Words.size();
        }
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_LoadEveryLevelOfSet)->Arg(1)->Arg(372)->Unit(benchmark::kMillisecond);

void BM_LevelExists(benchmark::State& state) {
    Platform::Engine::Resources resources;
    for (auto _ : state) {
        // Nothing else uses the answer, so DoNotOptimize keeps the lookup from being dropped.
        benchmark::DoNotOptimize(resources.Exists("Levels/English/12345"));
    }
}
BENCHMARK(BM_LevelExists)->Unit(benchmark::kMicrosecond);

}  // namespace
