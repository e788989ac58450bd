#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/settings/LevelInfo.h"
#include "sdk/monetization/purchases/Purchaser.h"

// The store's start-up and the timed offer's countdown text, on a manual clock.
// BM_CatalogueStart: the catalogue built (four packs, three first-time packs, two no-ads products),
// the ten facade products made from it with the timed offer's product, and Purchaser::Init handed
// the list (the build's purchaser for a program without a store: the placeholder). BM_RemainingTimeText:
// GetRemainingTimeText of a forced offer with days left, as the timer asks every second: the end
// date read back from its stored text and the days, hours and minutes written with their units.
namespace {

using Lanmere::Tandrel::Context;

void InstallStoreProject(Context& c) {
    Game::EventRegistration::Register(c, Game::EventScope::App);
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<Game::LootChestInventory>().FromNew();
    c.Register<Game::ArenaService>().FromNew();
    c.Register<Game::PublicRelationsService>().FromNew();
    c.Register<Game::LevelInfo>().FromNew();
    c.Register<Game::DailyGameService>().FromNew();
    c.Register<Game::TimedOfferService>().FromNew();
    c.Register<Game::StoreItemService>().FromNew();
    c.Register<Game::CorvaneIAPInit>().FromNew();
}

void BM_CatalogueStart(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    GameBench bench(InstallStoreProject, [](Context&) {});
    auto& store = *bench.Project().Resolve<Game::StoreItemService>();
    auto& init = *bench.Project().Resolve<Game::CorvaneIAPInit>();
    std::size_t registered = 0;
    for (auto _ : state) {
        store.Initialize();
        const std::vector<Lanmere::Corvane::IAP::LanmereProduct> products = init.BuildProducts();
        Lanmere::Corvane::IAP::Purchaser::Init(products);
        registered = products.size();
        benchmark::DoNotOptimize(registered);
    }
    if (registered != 10) state.SkipWithError("the catalogue does not hold ten products");
}
BENCHMARK(BM_CatalogueStart)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(2000, 10));

void BM_RemainingTimeText(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    GameBench bench(InstallStoreProject, [](Context&) {});
    auto& offer = *bench.Project().Resolve<Game::TimedOfferService>();
    offer.MarkTimedOfferAsShown();
    std::string text;
    for (auto _ : state) {
        text = offer.GetRemainingTimeText();
        benchmark::DoNotOptimize(text);
    }
    if (text.empty() || text == "Expired") state.SkipWithError(("no time left to tell: " + text).c_str());
}
BENCHMARK(BM_RemainingTimeText)->Unit(benchmark::kNanosecond)->Iterations(FixedCount(200000, 10));

}  // namespace

BENCHMARK_MAIN();
