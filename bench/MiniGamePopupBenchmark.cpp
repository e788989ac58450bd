/*
 * Measures the mini-game popup in two ways: a steady frame while its board is in play, and the
 * path from the opening event to the first drawn frame. Both benchmarks build the same stage,
 * which installs a project context and a scene context, adds a camera and stocks the player's
 * inventory. The popup is opened by sending an event through the scene context, and its view is
 * then read back from the controller that handles the event. Parameters come from a fixed JSON
 * text, so the results do not depend on a fetched configuration.
 */
#include <benchmark/benchmark.h>

#include "bench/DispatcherEvents.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/ui/Button.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MiniGamePopupView.h"
#include "game/minigame/MiniGamePopupViewController.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MinigamePopupAnimationController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The mini-game popup's costs on a 390 × 844 screen. BM_MiniGamePopupGameplayFrame: one frame of
// the popup in play on the 3 × 4 board of stage 5 with the bowl's twelve tiles (the frame's update
// and the off-screen draw; median_us, draw_median_us). BM_MiniGamePopupOpening: from
// OpenMiniGamePopupEvent to the first frame drawn (the view spawned and built: the stage path, the
// boxes, the bowl's tiles, the board loaded and fitted), the popup then closed outside the timing.
namespace {

using Lanmere::Tandrel::Context;

// Adjacent raw literals join into one JSON object, so the comma that ends a piece is part of the
// data and must survive edits. MoveCountArray and RequiredStoneArray have nine entries each and
// should stay equally long.
constexpr const char* kBenchParameters =
    R"({"IsActive":true,"MinLevel":1,"ActiveDays":[],"LevelEndRewards":[1,2,3],)"
    R"("RewardArray":[{"ItemType":3,"Amount":50},{"ItemType":0,"Amount":1},{"ItemType":4,"Amount":1}],)"
    R"("MoveCountArray":[12,14,16,18,20,22,24,26,28],"RequiredStoneArray":[3,3,4,4,5,5,6,6,7],)"
    R"("DefaultExtraMovePrice":50,"OverCoinMovePrice":100,"CoinLimit":2000})";

Game::GameIconConfig& Icons() {
    // Built by the first call and kept until the program ends, so the address registered below
    // stays valid for every stage, and the icons are filled in once however many stages are built.
    static Game::GameIconConfig icons = [] {
        Game::GameIconConfig config;
        Game::TemplateIcons::FillItemIcons(config);
        return config;
    }();
    return icons;
}

void InstallMiniGameProject(Context& c) {
    Game::CardMiniGameTemplate::Register();
    // The parameters are put in place first and the cache dropped after, so the next read parses
    // this text and not a result kept from an earlier stage.
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("mini_game_parameters_v2", kBenchParameters);
    Game::RemoteConfigController::ResetMiniGameParametersCache();
    c.RegisterEvent<Game::ColorProviderRegistered>();
    // Declared in the project context although MiniGameStage::Open sends it through the scene
    // context.
    c.RegisterEvent<Game::OpenMiniGamePopupEvent>();
    c.RegisterEvent<Game::ClaimPopupOpenEvent>();
    RegisterDispatcherEvents(c);
    c.RegisterEvent<Game::UpdateConsumableItemVisuallyEvent>();
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::SessionRefreshService>().FromNew().NonLazy();
    c.Register<Game::PlayerInventory>().FromNew().NonLazy();
    c.Register<Game::LootChestInventory>().FromNew();
    c.Register<Game::MiniGameService>().FromNew().NonLazy();
    // Registered by pointer because the object is static; stages built one after another share it.
    c.Register<Game::GameIconConfig>().FromInstance(&Icons());
}

void InstallMiniGameScene(Context& c) {
    InstallPopupStage(c);
    // The factory is given a function that returns the view's template, and is exposed as the view
    // source for the interface, so the controller can obtain a view without naming the concrete
    // class.
    c.RegisterFactory<Game::MiniGamePopupView, Game::MiniGamePopupFactory>([] { return &Game::MiniGamePopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IMiniGamePopupView>>();
    // NonLazy matters here: both benchmarks send the opening event before they first resolve the
    // controller, so a controller built on demand would not yet exist to receive it.
    c.Register<Game::MiniGamePopupViewController>().FromNew().NonLazy();
}

// Owns the phone-sized bench. The member order is a rule: bench is a reference into phone, so
// phone must be declared, and therefore constructed, first.
struct MiniGameStage {
    MiniGameStage() : phone(InstallMiniGameProject, InstallMiniGameScene), bench(phone.bench) {
        auto& cameraObject = Platform::Engine::GameObject::Create("Main Camera");
        auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        camera.SetMainCamera(true);
        auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
        // Level 60 is well above the MinLevel of 1, and 200 stones exceed the whole
        // RequiredStoneArray, which adds up to 43.
        player.Add<Game::LevelNumberItem>(60, "bench");
        player.Add<Game::TempleStoneItem>(200, "bench");
        // Refreshed after the items are added, so the session is worked out with them in the
        // inventory; the service is NonLazy and may have been built before they were there.
        bench.Project().Resolve<Game::MiniGameService>()->RefreshSession();
    }
    Game::MiniGamePopupViewController& Controller() { return bench.Resolve<Game::MiniGamePopupViewController>(); }
    // Gives null when the controller holds no view, which is how both benchmarks detect that the
    // popup failed to open.
    Game::MiniGamePopupView* View() { return dynamic_cast<Game::MiniGamePopupView*>(Controller().view()); }
    void Open() { bench.Scene().SendEvent(Game::OpenMiniGamePopupEvent{}, nullptr); }

    PhoneFrameBench phone;
    GameBench& bench;
};

void BM_MiniGamePopupGameplayFrame(benchmark::State& state) {
    MiniGameStage stage;
    // The stage is chosen before the popup opens, because the board is loaded for the stage that
    // is active by then.
    stage.bench.Project().Resolve<Game::MiniGameService>()->SetActiveStage(5);
    stage.Open();
    // Sixty steps of 1/60 s give the opening one simulated second before the play button is
    // pressed.
    for (int i = 0; i < 60; ++i) stage.bench.App().Step(1.0 / 60);
    Game::MiniGamePopupView* view = stage.View();
    if (view == nullptr) {
        state.SkipWithError("the popup did not open");
        return;
    }
    view->playButtonView->button->Press();
    // 360 steps are six simulated seconds, all spent before the measured loop starts.
    for (int i = 0; i < 360; ++i) stage.bench.App().Step(1.0 / 60);   // the fee's flight, the board's intro
    // The null check on the board controller must come before its cards are counted. Twelve cards
    // are the full 3 × 4 board; a smaller count would mean a cheaper frame and a misleading
    // figure.
    if (!view->IsInGameplayMode() || view->BoardController() == nullptr || view->BoardController()->SpawnedCards().size() != 12 ||
        view->basketTilesAnimationController->Tiles().size() != 12) {
        state.SkipWithError("the 3 x 4 board is not in play");
        return;
    }
    FrameMedians frames;
    for (auto _ : state) frames.Frame(stage.bench, stage.phone.display, 1.0 / 60);
    frames.Report(state, stage.phone.display);
}
// The fixed count bounds how far play advances: 600 frames of 1/60 s are ten simulated seconds on
// one stage.
BENCHMARK(BM_MiniGamePopupGameplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 20));

void BM_MiniGamePopupOpening(benchmark::State& state) {
    MiniGameStage stage;
    // Opening, one step and one draw are timed. No stage is set here, so the popup opens on the
    // one the refreshed session left active.
    for (auto _ : state) {
        stage.Open();
        stage.bench.App().Step(1.0 / 60);
        stage.phone.display.Draw();
        state.PauseTiming();
        // Checked with the timer paused; leaving the loop early is allowed once SkipWithError has
        // marked the run as failed.
        if (stage.View() == nullptr) {
            state.SkipWithError("the popup did not open");
            return;
        }
        stage.Controller().CloseImmediately();
        // Three untimed frames let the closing settle, so the next iteration opens from a closed
        // popup and its cost excludes the previous one's clean-up.
        for (int i = 0; i < 3; ++i) stage.bench.App().Step(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MiniGamePopupOpening)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(100, 5));

}  // namespace
