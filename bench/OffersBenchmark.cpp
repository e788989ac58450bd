/*
 * Measures two economy screens on top of one shared pair of installers: the project one supplies
 * services, the scene one adds the shop and ad-break views with their controllers to the popup
 * stage. A GameBench is made from both, after the layer types and sorting layers have been
 * registered. Each loop then sends an event to the scene and advances the application by fixed
 * amounts, so game time comes from the step arguments and not from the wall clock. A wrong outcome
 * marks the run as failed through SkipWithError instead of reporting a time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/AdBreakViewFactory.h"
#include "game/economy/OfferPopupView.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Font.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/ScreenName.h"

// The shop and the ad break on a manual clock. BM_ShopBuildAndOpen: a player's shop with six cards
// (three trade-ins for a player who held 5000 coins at level 40, packs 1 to 3) asked for, built,
// opened over 1.6 s and closed again. BM_AdBreakFromEventToResult: an interstitial's ad break from
// the event through its second of loading to the ad's answer (no ad network: "not ready") and the
// caller's result, no first-ad reward on record.
namespace {

using Lanmere::Tandrel::Context;

// The function-local static outlives each bench's contexts, so the address handed to FromInstance
// stays valid in both benchmarks, which share this one object.
Game::GameIconConfig& OfferIcons() {
    static Game::GameIconConfig icons;
    return icons;
}

void InstallOffersProject(Context& c) {
    Game::EventRegistration::Register(c, Game::EventScope::App);
    // The service is a component, so it is created on the context's own game object and registered
    // as an existing instance; the context does not build it.
    auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
    c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
    c.Register<Game::SoundManager>().FromNew();
    // Bound to the platform provider's base type, so services that ask for that type get the
    // recorder from the test support.
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<Game::LootChestInventory>().FromNew();
    c.Register<Game::AnimationInventory>().FromNew();
    c.Register<Game::BackgroundAnimationService>().FromNew();
    c.Register<Game::GameIconConfig>().FromInstance(&OfferIcons());
    c.Register<Game::StoreItemService>().FromNew().NonLazy();
    c.Register<Game::AdController>().FromNew();
}

// Both views are registered as factories whose lambda hands out a template. The shop's source is
// bound by the view's interface, the ad break's by the concrete view class, so each binding must
// keep matching what its controller asks for.
void InstallOffersScene(Context& c) {
    InstallPopupStage(c);
    c.RegisterFactory<Game::OfferPopupView, Game::OfferPopupFactory>([] { return &Game::OfferPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IOfferPopupView>>()
        .ToSelf();
    c.Register<Game::OfferPopupViewController>().FromNew().NonLazy();
    c.RegisterFactory<Game::AdBreakView, Game::AdBreakViewFactory>([] { return &Game::AdBreakView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::AdBreakView>>()
        .ToSelf();
    c.Register<Game::AdBreakViewController>().FromNew().NonLazy();
}

void BM_ShopBuildAndOpen(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GameBench bench(InstallOffersProject, InstallOffersScene);
    // Never read, only held: without an owner the cached font could be dropped and loaded again
    // during the timed openings.
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
    // Add puts these amounts on top of whatever a new inventory holds. It runs once, before the
    // controller is resolved and outside the timed loop.
    player.Add<Game::LevelNumberItem>(40, "bench");
    player.Add<Game::CoinItem>(6000, "bench");
    auto& shop = bench.Resolve<Game::OfferPopupViewController>();
    std::size_t cards = 0;
    for (auto _ : state) {
        bench.Scene().SendEvent(Game::OfferPopupOpenEvent{{}, true}, nullptr);
        bench.App().Step(1.6);
        // The cast gives null both when no view is open and when the view is of another type, so
        // one check covers both cases before the cards are counted.
        auto* view = dynamic_cast<Game::OfferPopupView*>(shop.view());
        if (view == nullptr) {
            state.SkipWithError("the shop did not open");
            return;
        }
        // Overwritten on each pass, so the check after the loop sees the last opening's count
        // only.
        cards = view->OfferViews().size();
        // Closing is part of the measured time. The next event goes out only after a further
        // second and one short frame, so an iteration covers 1.6 + 1.0 + 1/60, about 2.62 s of
        // game time.
        shop.Close();
        bench.App().Step(1.0);
        bench.App().Step(1.0 / 60.0);
    }
    if (cards != 6) state.SkipWithError("the shop does not show six cards");
}
// An explicit iteration count replaces the library's own search for one, which would repeat the
// loop until enough time had passed.
BENCHMARK(BM_ShopBuildAndOpen)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(300, 3));

void BM_AdBreakFromEventToResult(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GameBench bench(InstallOffersProject, InstallOffersScene);
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    int results = 0;
    // Built once and sent again by each iteration, so filling it in costs nothing inside the loop.
    Game::AdBreakEvent event;
    event.AdBreakType = Game::AdBreakType::Interstitial;
    event.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    // Counts answers without looking at their value. The counter is captured by reference, so it
    // has to stay alive while a callback can still arrive.
    event.OnInterResult = [&results](Lanmere::Corvane::Monetization::AdAttemptResult) { ++results; };
    for (auto _ : state) {
        bench.Scene().SendEvent(event, nullptr);
        // The first two steps add up to 1.05 s, just past the second of loading; the third leaves
        // one more second before the next event.
        bench.App().Step(0.5);
        bench.App().Step(0.55);
        bench.App().Step(1.0);
    }
    // Equality catches a missing answer as well as a doubled one: 500 iterations need exactly 500
    // callbacks.
    if (results != static_cast<int>(state.iterations())) state.SkipWithError("the ad break did not answer every time");
}
BENCHMARK(BM_AdBreakFromEventToResult)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(500, 3));

}  // namespace
