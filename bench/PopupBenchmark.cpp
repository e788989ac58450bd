#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/DispatcherEvents.h"
#include "bench/GameBench.h"
#include "bench/LevelProject.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/Cell.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/scene/GameMonoInstaller.h"
#include "game/core/scene/GameScene.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/InfoPopupProbe.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

// The popup framework's costs. BM_PopupThroughTheQueue: one information popup queued on the scene
// stream and closed, on a manual clock (the default font held, as in a scene with texts): spawned
// by its factory, built (its text and button laid out), given its sorting orders and a pooled fade
// panel, opened, closed at once, despawned, the queue's step ended; one frame follows, in which the
// view's object is destroyed. BM_GameFrameWithPopup:
// one frame of the "Game" scene of packaged level 100 at 390 x 844 with an information popup open
// over it, stepped and drawn off-screen; the median frame is reported beside the mean.
namespace {

using Lanmere::Tandrel::Context;
using Probe = Game::Tests::InfoPopupProbe<1>;

// What the view-controller bases stand on in the project context; the colour provider's event is
// registered by the caller.
void InstallPopupServices(Context& c) {
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::BannerController>().FromNew().To<Game::IBannerController>().ToSelf();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
}

void InstallPopupProject(Context& c) {
    c.RegisterEvent<Game::ColorProviderRegistered>();   // what the colour provider announces
    RegisterDispatcherEvents(c);
    InstallPopupServices(c);
}

void InstallInfoPopup(Context& c) {
    c.RegisterFactory<Game::BaseInfoPopupView, Game::InfoPopupFactory>([] { return &Game::BaseInfoPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IBaseInfoPopupView>>()
        .ToSelf();
    c.Register<Probe>().FromNew().NonLazy();
}

void InstallPopupScene(Context& c) {
    InstallPopupStage(c);
    InstallInfoPopup(c);
}

void BM_PopupThroughTheQueue(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GameBench bench(InstallPopupProject, InstallPopupScene);
    // Held as the scene's other texts hold it: fonts are cached only while someone holds them, and
    // reloading the font file at every opening is not what a scene with texts pays.
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    Probe& popup = bench.Resolve<Probe>();
    popup.openingDuration = 0;
    for (auto _ : state) {
        popup.Queue();
        popup.CloseImmediately();
        bench.App().Step(1.0 / 60.0);
    }
    if (popup.builds != static_cast<int>(state.iterations())) state.SkipWithError("a popup did not open");
}
BENCHMARK(BM_PopupThroughTheQueue)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(2000, 20));

// An installer the benchmark adds to the game screen's context template.
class PopupBenchInstaller final
    : public Platform::Engine::Cloneable<PopupBenchInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    // The information popup's factory is the game screen's own.
    void Install(Context& context) override { context.Register<Probe>().FromNew().NonLazy(); }
};

// The level's app-wide services and, beside them, what the view-controller bases add.
void InstallGameProject(Context& c) {
    Bench::InstallLevelProject(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::BannerController>().FromNew().To<Game::IBannerController>().ToSelf();
}

void BM_GameFrameWithPopup(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GameBench bench(InstallGameProject, [](Context&) {});
    Platform::Engine::Screen::SetResolution(390, 844);
    auto& inventory = *bench.Project().Resolve<Game::PlayerInventory>();
    inventory.Add<Game::LevelNumberItem>(100 - inventory.Get<Game::LevelNumberItem>(), "bench");
    Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
    Game::GameScene::RegisterTemplates();
    Context& prefab = *Lanmere::Tandrel::ContextTemplates::Load(Game::GameScene::ContextTemplateName);
    auto* ui = const_cast<Context*>(prefab.GetGameObject().GetComponent<Game::GameMonoInstaller>()->gameUIContext);
    ui->MonoInstallers().push_back(&ui->GetGameObject().AddComponent<PopupBenchInstaller>());
    Context* scene = &Platform::Engine::GameObject::Instantiate(prefab);
    scene->Register(&bench.Project());
    scene->Initialize();
    auto step = [&bench] { bench.App().Step(1.0 / 60.0); };
    for (int i = 0; i < 150; ++i) step();   // the game start, the fade-in, the wheel's appearance
    Probe& popup = *scene->ChildContexts().at(0)->Resolve<Probe>();
    popup.Queue();
    for (int i = 0; i < 60; ++i) step();    // the popup's opening
    if (!popup.isOpen()) {
        state.SkipWithError("the popup did not open");
        scene->Destroy();
        return;
    }
    Platform::Display::OffscreenDisplay display(390, 844);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        display.Draw();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
    scene->Destroy();
}
BENCHMARK(BM_GameFrameWithPopup)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(1000, 10));

}  // namespace

BENCHMARK_MAIN();
