/*
 * Times the opening of the streak popup on a stage that has already played its way to a streak of
 * three. Two installers fill the project and scene contexts, and the stage built on them seeds the
 * player and the streak, then sends one level-end event. The benchmark loop sends the opening
 * event, runs a fixed number of frames, and closes the popup with the timer paused so that the
 * next pass can open it again. The stage is shared by all passes, so the order seed, level end,
 * open, close matters.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/DispatcherEvents.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "game/daily/StreakPopupView.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The streak popup's costs on a 390 × 844 screen. BM_StreakThirdDayOpening: the opening after the
// level that reaches a third day, from StreakPopupOpenedEvent to the tap-to-continue line at 3.6 s
// and a little past it (4.2 s of 60 frames a second), each frame stepped and drawn off-screen: the
// count's roll, the check mark, the row's slide back and the fourth and fifth days' rise, with the
// flame's sprite states. The popup is closed outside the timing. Reported: the mean opening, and
// the median frame (median_us, draw_median_us) over every frame of every opening.
namespace {

using Lanmere::Tandrel::Context;

constexpr double FRAME = 1.0 / 60;
// 252 frames / 60 = 4.2 s. The tap-to-continue line at 3.6 s falls at frame 216, which leaves 36
// frames after it.
constexpr int OPENING_FRAMES = 252;   // 4.2 s

// Puts a value in the remote config as if it had been the last one fetched, so the benchmark needs
// no fetch.
void Remote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

// The remote values come first, ahead of every registration, so they are in place before any
// service here can be built.
void InstallStreakProject(Context& c) {
    Remote("streak_config", R"({"IsActive":1,"DayOffset":0,"MinLevel":0})");
    Remote("streak_revive_coin", "200");
    c.RegisterEvent<Game::ColorProviderRegistered>();
    RegisterDispatcherEvents(c);
    c.RegisterEvent<Game::StreakPopupOpenedEvent>();
    c.RegisterEvent<Game::FadeUIEvent>();
    c.RegisterEvent<Game::AdBreakEvent>();
    c.RegisterEvent<Game::RewardedRequestedEvent>();
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::BannerController>().FromNew().To<Game::IBannerController>().ToSelf();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    // The action service is a component, so it is added to the context's own game object and
    // registered as that instance, where the other services are registered with FromNew.
    auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
    c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
    c.Register<Game::PlayerInventory>().FromNew().NonLazy();
    c.Register<Game::AdController>().FromNew();
    c.Register<Game::StreakService>().FromNew().NonLazy();
}

void InstallStreakScene(Context& c) {
    InstallPopupStage(c);
    c.RegisterEvent<Game::StreakUpdatedEvent>();
    // The factory is also bound as the view source for the popup's interface, so the view can be
    // asked for without naming its concrete class.
    c.RegisterFactory<Game::StreakPopupView, Game::StreakPopupFactory>(&Game::StreakPopupView::Template())
        .To<Lanmere::Tandrel::View::IViewSource<Game::IStreakPopupView>>();
    c.Register<Game::StreakPopupViewController>().FromNew().NonLazy();
}

// Construction does all the seeding: the contexts are installed while phone is built, and the body
// then relies on their services and events.
struct StreakStage {
    StreakStage() : phone(InstallStreakProject, InstallStreakScene), bench(phone.bench) {
        auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
        player.Add<Game::LevelNumberItem>(20, "bench");
        Game::StreakService& streak = *bench.Project().Resolve<Game::StreakService>();
        streak.UpdateActiveState();
        // A count of 2 dated yesterday makes today the next day in a row, so the level-end event
        // below should carry it to 3. The benchmark checks that before timing.
        streak.SetStreakCountAtDate(2, Game::DateExtension::Today().AddDays(-1));
        bench.Scene().SendEvent(Game::LastWordFoundEvent{}, nullptr);
    }
    Game::StreakPopupViewController& Controller() { return bench.Resolve<Game::StreakPopupViewController>(); }
    // The cast gives null both when the controller has no view and when its view is of another
    // type.
    bool Shown() { return dynamic_cast<Game::StreakPopupView*>(Controller().view()) != nullptr; }
    void Open() { bench.Scene().SendEvent(Game::StreakPopupOpenedEvent{}, nullptr); }

    // Must stay declared before bench: members are initialised in declaration order, and bench
    // refers to an object inside phone.
    PhoneFrameBench phone;
    GameBench& bench;
};

void BM_StreakThirdDayOpening(benchmark::State& state) {
    StreakStage stage;
    if (stage.bench.Project().Resolve<Game::StreakService>()->CurrentStreak() != 3) {
        state.SkipWithError("the level did not reach a third day");
        return;
    }
    // Declared outside the loop so that the medians cover the frames of all openings, not just the
    // last.
    FrameMedians frames;
    for (auto _ : state) {
        stage.Open();
        for (int frame = 0; frame < OPENING_FRAMES; ++frame) frames.Frame(stage.bench, stage.phone.display, FRAME);
        state.PauseTiming();
        // Checked with the timer paused; without it, a popup that failed to open would be reported
        // as a very fast opening.
        if (!stage.Shown()) {
            state.SkipWithError("the popup did not open");
            return;
        }
        stage.Controller().CloseImmediately();
        // Three undrawn steps, 0.05 s of game time, run after the close and before the next
        // opening event.
        for (int i = 0; i < 3; ++i) stage.bench.App().Step(FRAME);
        state.ResumeTiming();
    }
    frames.Report(state, stage.phone.display);
}
// 20 openings make 20 × 252 = 5040 timed frames; a smoke run does 2 openings, 504 frames, so the
// close and reopen path is still exercised once.
BENCHMARK(BM_StreakThirdDayOpening)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(20, 2));

}  // namespace
