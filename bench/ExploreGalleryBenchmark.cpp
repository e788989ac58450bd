/*
 * Times the gallery inside a game built in two layers: the project context gets the services,
 * settings and events, the scene context the popup's factory and controller. GallerySetup owns
 * both layers and drives them, opening the gallery by an event and moving time on by fixed steps
 * of 1/60 second. Each benchmark registers the layer types and sorting layers before it makes its
 * setup, and reports an error when the gallery has not opened, so that an empty run cannot pass
 * for a fast one.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/DispatcherEvents.h"
#include "bench/GameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/ExploreService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/explore/ExplorePopupView.h"
#include "game/menu/explore/ExplorePopupViewController.h"
#include "game/menu/explore/ExploreVirtualScroll.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingBackgroundService.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Font.h"
#include "platform/engine/Screen.h"

// The explore gallery's costs, on a manual clock with 301 portals. BM_OpenGallery: the gallery
// opened on set 150 (spawned, its portal strip and dots built, every button set up) and its first
// frame stepped and drawn off-screen at 390 x 844, then closed at once and its object destroyed in
// the next frame. BM_SnapStep: one animated snap to the neighbouring portal (the texts, colours,
// lock state and dots of the new set, the portals' fades) and the frames of its glide, back and
// forth.
namespace {

using Lanmere::Tandrel::Context;

// Builds 301 sets, indexed 0 to 300, which differ in location, image name and first level but
// share their colours. Levels start ten apart: set 150 starts at level index 1500 and set 300 at
// 3000.
std::shared_ptr<Game::ExploreConfig> BenchConfig() {
    auto config = std::make_shared<Game::ExploreConfig>();
    for (int i = 0; i < 301; ++i) {
        Game::ExploreContentItem item;
        item.location = "ExploreLocation_" + std::to_string(i);
        item.darkPrimary = {0.2f, 0.3f, 0.4f, 1};
        item.bgColor = {0.9f, 0.9f, 0.95f, 1};
        item.lowResImage = "Set" + std::to_string(i) + "lowres";
        item.levelStartIndex = 10 * i;
        config->exploreItems.push_back(item);
    }
    return config;
}

void InstallGalleryProject(Context& c, const std::shared_ptr<Game::ExploreConfig>& config) {
    c.RegisterEvent<Game::ColorProviderRegistered>();
    RegisterDispatcherEvents(c);
    c.Register<Game::SoundManager>().FromNew();
    // Registered under the base type only, so whoever asks for the platform's haptic provider gets
    // this recording one. The background service further down is bound under both its own type and
    // its base.
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::BannerController>().FromNew().To<Game::IBannerController>().ToSelf();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::PlayerInventory>().FromNew().NonLazy();
    c.Register<Game::ExploreService>().FromNew().NonLazy();
    // Hands over a raw pointer, which takes no share in the ownership: the shared pointer in
    // GallerySetup has to keep the config alive for as long as the context uses it.
    c.Register<Game::ExploreConfig>().FromInstance(config.get());
    c.Register<Game::ArenaService>().FromNew();
    c.RegisterEvent<Game::ArenaStateChangedEvent>();   // what the arena follows and sends
    c.RegisterEvent<Game::ArenaEntryOccuredEvent>();
    // The gallery without pictures: what is measured is the gallery, not the loading of pictures.
    c.Register<Game::Tests::RecordingBackgroundService>().FromNew().ToSelf().To<Game::BackgroundService>();
    c.RegisterEvent<Game::ShowExploreScreenEvent>();
    c.RegisterEvent<Game::ExploreShowcasePopupEvent>();
    c.RegisterEvent<Game::FadeUIEvent>();
    c.RegisterEvent<Game::ShowPopoverPopupEvent>();
    c.RegisterEvent<Game::OpenSerenityPopupEvent>();
}

void InstallGalleryScene(Context& c) {
    InstallPopupStage(c);
    // The factory makes popups from the view's template and is reachable both as a source of the
    // view interface and under its own type.
    c.RegisterFactory<Game::ExplorePopupView, Game::ExplorePopupFactory>([] { return &Game::ExplorePopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IExplorePopupView>>()
        .ToSelf();
    // Must not be lazy: Open only sends an event, and BM_SnapStep does so before anything resolves
    // the controller, so it has to exist already in order to answer.
    c.Register<Game::ExplorePopupViewController>().FromNew().NonLazy();
}

struct GallerySetup {
    // The order of these members matters. The config is made before the bench, whose install
    // function reads it through this, and is destroyed after it, so the raw pointer in the project
    // context stays valid throughout.
    std::shared_ptr<Game::ExploreConfig> config = BenchConfig();
    GameBench bench{[this](Context& c) { InstallGalleryProject(c, config); }, InstallGalleryScene};
    // Held as a scene with texts holds it (fonts are cached only while someone holds them).
    std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();

    GallerySetup() {
        auto& inventory = *bench.Project().Resolve<Game::PlayerInventory>();
        // Adds the difference, so the count ends at 150 whatever the inventory starts with: from 1
        // it adds 149. Set 150 is the middle of 0 to 300 and has a neighbour on either side.
        inventory.Add<Game::SetNumberItem>(150 - inventory.Get<Game::SetNumberItem>(), "bench");
        // Matches the size of the off-screen display in BM_OpenGallery, and is set before any
        // gallery is opened.
        Platform::Engine::Screen::SetResolution(390, 844);
    }
    Game::ExplorePopupViewController& Controller() { return bench.Resolve<Game::ExplorePopupViewController>(); }
    // The empty braces initialise the event's base part; true is the event's own first field.
    void Open() { bench.Scene().SendEvent(Game::ShowExploreScreenEvent{{}, true}, nullptr); }
    void Step() { bench.App().Step(1.0 / 60.0); }
};

void BM_OpenGallery(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GallerySetup setup;
    Platform::Display::OffscreenDisplay display(390, 844);
    int opened = 0;
    for (auto _ : state) {
        setup.Open();
        setup.Step();
        display.Draw();
        // Counts an opening only if a view exists and stands on the expected set, so a gallery
        // opened elsewhere is not taken for a success.
        if (setup.Controller().view() != nullptr && setup.Controller().CurrentSetIndex() == 150) ++opened;
        state.PauseTiming();
        // Closing is left out of the timing. The step after it lets the destroyed object really
        // go, so the next iteration opens from a clean stage and old galleries do not pile up.
        setup.Controller().CloseImmediately();
        setup.Step();
        state.ResumeTiming();
    }
    // One missed opening is enough to mark the whole run as failed, since its average would mix
    // full openings with empty frames.
    if (opened != static_cast<int>(state.iterations())) state.SkipWithError("the gallery did not open on set 150");
}
BENCHMARK(BM_OpenGallery)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(200, 5));

void BM_SnapStep(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GallerySetup setup;
    setup.Open();
    // 120 steps are two seconds of game time, spent outside the timing so that the opening's
    // animations do not run into the first snap.
    for (int i = 0; i < 120; ++i) setup.Step();   // the opening
    // The controller gives out the view by its interface, while the snap scroll belongs to the
    // concrete class. The cast yields null both when no view is open and when it is of another
    // type, so the single check below covers both.
    auto* view = dynamic_cast<Game::ExplorePopupView*>(setup.Controller().view());
    if (view == nullptr) {
        state.SkipWithError("the gallery did not open");
        return;
    }
    // Changes sign after every snap, so the gallery swings between two neighbours, such as 150 and
    // 151, and never nears the ends of the strip however many iterations run.
    int forward = 1;
    for (auto _ : state) {
        view->horizontalSnapScroll->SnapToIndex(view->horizontalSnapScroll->currentDataIndex() + forward, false);
        // Leaves as soon as the glide has ended. The limit of 30 steps, half a second of game
        // time, keeps a snap that does not settle from holding the loop forever.
        for (int i = 0; i < 30 && view->horizontalSnapScroll->IsSnapping(); ++i) setup.Step();
        forward = -forward;
    }
    benchmark::DoNotOptimize(view->TextIndex());
}
BENCHMARK(BM_SnapStep)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(500, 10));

}  // namespace

BENCHMARK_MAIN();
