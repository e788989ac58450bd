/*
 * Times a reward claim from the event that opens the popup to the goods reaching the player, and a
 * single addition to the player's inventory. InstallClaimProject binds the inventories,
 * configurations and events that last as long as the application, and InstallClaimScene adds the
 * popup's factory and controller. Each claim fills the chest, sends the event, finds the view
 * through the controller and presses its close button. Time moves only by the steps the benchmark
 * makes, and both runs end by checking the coin totals.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/DispatcherEvents.h"
#include "bench/GameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/ui/Button.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Font.h"

// The claim popup's costs, on a manual clock. BM_ClaimFromEventToHandOver: five goods put into the
// loot chest, a ClaimPopupOpenEvent naming them (on top), the view spawned and built (five reward
// cards laid out) and opened, a frame of 1.1 s for the tap's delay, the tap, the chest moved to the
// player with the two reports of each item, a frame of 1 s for the closing, and a frame in which
// the view is destroyed. BM_PlayerInventoryAdd: one coin added to the player's inventory, written at
// once to the preference store as ten-digit text.
namespace {

using Lanmere::Tandrel::Context;

// A function-local static is made on first use and lives to the end of the program, so the address
// registered with the container stays valid for every bench.
Game::GameIconConfig& Icons() {
    static Game::GameIconConfig icons;
    return icons;
}

// The lambda runs once, on first use, so the templates are filled a single time and the cost is
// not repeated when a benchmark function is entered again.
Game::RewardPrefabConfig& Rewards() {
    static Game::RewardPrefabConfig rewards = [] {
        Game::RewardPrefabConfig config;
        Game::RewardViewTemplates::Fill(config);
        return config;
    }();
    return rewards;
}

// Bindings for the project context, where the benchmark later resolves both inventories. The
// events are registered here too, ahead of the services.
void InstallClaimProject(Context& c) {
    c.RegisterEvent<Game::ColorProviderRegistered>();
    c.RegisterEvent<Game::ClaimPopupOpenEvent>();
    RegisterDispatcherEvents(c);
    c.RegisterEvent<Game::UpdateConsumableItemVisuallyEvent>();
    c.RegisterEvent<Game::FadeUIEvent>();
    c.Register<Game::SoundManager>().FromNew();
    // Bound under the base type, so code that asks for a haptic provider gets the recording one.
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<Game::LootChestInventory>().FromNew();
    c.Register<Game::LanguageService>().FromNew();
    // The popups' calls on the animated background, without a background to animate.
    c.Register<Game::Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<Game::BackgroundAnimationService>();
    c.Register<Game::GameIconConfig>().FromInstance(&Icons());
    c.Register<Game::RewardPrefabConfig>().FromInstance(&Rewards());
}

// Bindings for the scene context: the popup stage first, then what is particular to the claim
// popup.
void InstallClaimScene(Context& c) {
    InstallPopupStage(c);
    // The factory gets a function that returns the template, not the template itself. It is bound
    // under the view-source interface, for code that knows just IClaimPopupView, and under its own
    // type.
    c.RegisterFactory<Game::ClaimPopupView, Game::ClaimPopupFactory>([] { return &Game::ClaimPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IClaimPopupView>>()
        .ToSelf();
    // NonLazy creates the controller with the scene, so it exists before the first
    // ClaimPopupOpenEvent is sent.
    c.Register<Game::ClaimPopupViewController>().FromNew().NonLazy();
}

void BM_ClaimFromEventToHandOver(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    // Comes before the bench because InstallClaimProject registers CanvasOrderHelper as NonLazy,
    // so the helper is made during set-up.
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    GameBench bench(InstallClaimProject, InstallClaimScene);
    // Held for the whole run so that destroying one popup does not release the font and make the
    // next one load it again.
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
    auto& chest = *bench.Project().Resolve<Game::LootChestInventory>();
    player.Add<Game::LevelNumberItem>(30, "bench");
    auto& claims = bench.Resolve<Game::ClaimPopupViewController>();
    Game::ClaimPopupOpenEvent event;
    // The amounts must match the goods added to the chest in the loop, as the event only names
    // what the chest is to hand over.
    event.ItemList = {{Game::ItemType::Coin, 250}, {Game::ItemType::Hint, 2}, {Game::ItemType::MultipleHint, 1},
                      {Game::ItemType::KoiToken, 3}, {Game::ItemType::TempleStone, 2}};
    event.TitleTextKey = "HintRewardedClaimTitle1";
    event.ConsumableSource = Game::ConsumableSource::IAP;
    event.HasFade = true;
    event.FadeGame = true;
    event.OnTop = true;
    event.Order = 105;
    for (auto _ : state) {
        // Each claim empties the chest, so it is filled again in every turn, and these five
        // additions count towards the time.
        chest.Add<Game::CoinItem>(250, "bench");
        chest.Add<Game::HintItem>(2, "bench");
        chest.Add<Game::MultipleHintItem>(1, "bench");
        chest.Add<Game::KoiTokenItem>(3, "bench");
        chest.Add<Game::TempleStoneItem>(2, "bench");
        bench.Scene().SendEvent(event, nullptr);
        // A single long step passes the delay at the cost of one frame; at 1/60 s the same 1.1 s
        // would take 66.
        bench.App().Step(1.1);
        // The controller gives the view by its interface, while closeButtonPanel belongs to the
        // concrete class. The cast also yields null when there is no view, so one test covers both
        // cases.
        auto* view = dynamic_cast<Game::ClaimPopupView*>(claims.view());
        if (view == nullptr) {
            state.SkipWithError("the claim popup did not open");
            return;
        }
        // Presses the button directly, so no touch input has to be simulated.
        view->closeButtonPanel->Press();
        bench.App().Step(1.0);
        // Lets the closed view go before the next turn sends its event, so that two popups never
        // overlap.
        bench.App().Step(1.0 / 60.0);
    }
    // The player starts without coins and gains 250 per turn, so 3 turns must leave 750 with the
    // player and none in the chest. The check comes after the loop and costs no measured time.
    if (chest.Get<Game::CoinItem>() != 0 || player.Get<Game::CoinItem>() != 250 * static_cast<int>(state.iterations())) {
        state.SkipWithError("the chest was not handed over");
    }
}
BENCHMARK(BM_ClaimFromEventToHandOver)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(500, 3));

void BM_PlayerInventoryAdd(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    // One binding is enough here, which leaves the rest of the claim set-up out of the run.
    GameBench bench([](Context& c) { c.Register<Game::PlayerInventory>().FromNew(); }, [](Context&) {});
    auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
    for (auto _ : state) player.Add<Game::CoinItem>(1, "bench");
    // One coin per turn from an empty inventory makes the total equal to the number of turns, so a
    // dropped addition would show.
    if (player.Get<Game::CoinItem>() != static_cast<int>(state.iterations())) state.SkipWithError("coins were lost");
}
BENCHMARK(BM_PlayerInventoryAdd)->Unit(benchmark::kNanosecond)->Iterations(FixedCount(200000, 10));

}  // namespace

BENCHMARK_MAIN();
