#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/DispatcherEvents.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/UiCaptureAndShare.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WallClock.h"
#include "platform/services/GalleryPlugin.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The weekly events' popups on a 390 × 844 screen, each over its scene, on Monday 5 January 2026.
// BM_BotanicPopupHoldFrame: one frame of the plant-growing popup in a stage claim while its tap
// button is held (the hold's update, the gauge, the plant scene; the off-screen draw): median_us,
// draw_median_us. BM_KintsugiPopupClaimFrame: one frame of the vase-repair popup after a stage
// claim's tap (the glued vase, the next stage's card). BM_SharePictureCapture: the capture of the
// share picture of the vase-repair popup's frame (the vase over its scene), drawn off-screen and saved
// to the gallery as PNG.
namespace {

using Lanmere::Tandrel::Context;

void InstallWeeklyEventsProject(Context& c) {
    Platform::WallClock::Set([] { return Platform::DateTime(2026, 1, 5, 12, 0, 0, Platform::DateTimeKind::Local); });
    using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
    BaseRemoteConfigManager::SetLastFetchedForTests(
        "botanic_parameters", R"({"IsActive":1,"ActiveDays":[0,6],"MinLevel":10,"Stages":[{"RequiredLevelProgress":3,"Rewards":[{"RewardType":3,"Amount":25}]},)"
                              R"({"RequiredLevelProgress":5,"Rewards":[{"RewardType":0,"Amount":2}]}]})");
    BaseRemoteConfigManager::SetLastFetchedForTests(
        "kintsugi_parameters", R"({"IsActive":1,"MinLevel":10,"BeginDayIndex":0,"EndDayIndex":6,"Stages":[)"
                               R"({"RequiredLevelProgress":3,"Rewards":[{"RewardTypeIndex":3,"Amount":25}]},)"
                               R"({"RequiredLevelProgress":5,"Rewards":[{"RewardTypeIndex":0,"Amount":2}]}]})");
    c.RegisterEvent<Game::ColorProviderRegistered>();
    c.RegisterEvent<Game::ArenaEntryOccuredEvent>();
    c.RegisterEvent<Game::BotanicPopupOpenedEvent>();
    c.RegisterEvent<Game::BotanicPopupClosedEvent>();
    c.RegisterEvent<Game::KintsugiPopupOpenedEvent>();
    c.RegisterEvent<Game::KintsugiPopupClosedEvent>();
    c.RegisterEvent<Game::KintsugiIntroStartEvent>();
    c.RegisterEvent<Game::UpdateConsumableItemVisuallyEvent>();
    c.RegisterEvent<Game::FadeUIEvent>();
    RegisterDispatcherEvents(c);
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
    c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
    c.Register<Game::SessionRefreshService>().FromNew().NonLazy();
    c.Register<Game::PlayerInventory>().FromNew().NonLazy();
    c.Register<Game::AchievementController>().FromNew().NonLazy();
    c.Register<Game::SegmentationService>().FromNew().NonLazy();
    c.Register<Game::BotanicConfig>().FromInstance(Game::SeasonalContent::MakeBotanicConfig());
    c.Register<Game::BotanicService>().FromNew().NonLazy();
    c.Register<Game::KintsugiVaseConfig>().FromInstance(Game::SeasonalContent::MakeKintsugiVaseConfig());
    c.Register<Game::KintsugiService>().FromNew().NonLazy();
    c.Register<Game::PublicRelationsService>().FromNew();
}

void InstallWeeklyEventsScene(Context& c) {
    InstallPopupStage(c);
    c.RegisterFactory<Game::BotanicPopupView, Game::BotanicPopupViewFactory>([] { return &Game::BotanicPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IBotanicPopupView>>();
    c.Register<Game::BotanicPopupViewController>().FromNew().NonLazy();
    c.RegisterFactory<Game::KintsugiPopupView, Game::KintsugiPopupViewFactory>([] { return &Game::KintsugiPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IKintsugiPopupView>>();
    c.Register<Game::KintsugiPopupViewController>().FromNew().NonLazy();
}

// Both events in a stage claim: the player on level 20 has finished each event's first stage, and
// has seen both weeks' introductions.
struct WeeklyEventsStage {
    WeeklyEventsStage() : phone(InstallWeeklyEventsProject, InstallWeeklyEventsScene), bench(phone.bench) {
        bench.Project().Resolve<Game::PlayerInventory>()->Add<Game::LevelNumberItem>(20, "bench");
        auto& botanic = *bench.Project().Resolve<Game::BotanicService>();
        auto& kintsugi = *bench.Project().Resolve<Game::KintsugiService>();
        botanic.RefreshSession();
        kintsugi.RefreshSession();
        botanic.SetBotanicIntroSeen();
        kintsugi.SetKintsugiIntroSeen();
        for (int i = 0; i < 3; ++i) bench.Project().SendEvent(Game::LastWordFoundEvent{}, nullptr);
    }
    ~WeeklyEventsStage() { Platform::WallClock::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) bench.App().Step(1.0 / 60);
    }

    PhoneFrameBench phone;
    GameBench& bench;
};

void BM_BotanicPopupHoldFrame(benchmark::State& state) {
    WeeklyEventsStage stage;
    stage.bench.Scene().SendEvent(Game::BotanicPopupOpenedEvent{}, nullptr);
    stage.Frames(300);   // the opening and the card's fill: the tap button is given
    auto& controller = stage.bench.Resolve<Game::BotanicPopupViewController>();
    auto* view = dynamic_cast<Game::BotanicPopupView*>(controller.view());
    if (view == nullptr || !view->IsTapButtonShown()) {
        state.SkipWithError("the stage claim's tap button did not show");
        return;
    }
    controller.OnTapButtonPressed();
    FrameMedians frames;
    // 200 frames of 1/60 s stay inside the hold's 4 s.
    for (auto _ : state) frames.Frame(stage.bench, stage.phone.display, 1.0 / 60);
    if (!controller.IsHoldRunning()) state.SkipWithError("the hold ended inside the timing");
    frames.Report(state, stage.phone.display);
}
BENCHMARK(BM_BotanicPopupHoldFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(200, 20));

// The vase-repair popup after its stage claim's tap, settled.
Game::KintsugiPopupView* OpenClaimedKintsugi(WeeklyEventsStage& stage) {
    stage.bench.Scene().SendEvent(Game::KintsugiPopupOpenedEvent{}, nullptr);
    stage.Frames(300);
    auto& controller = stage.bench.Resolve<Game::KintsugiPopupViewController>();
    auto* view = dynamic_cast<Game::KintsugiPopupView*>(controller.view());
    if (view == nullptr || !view->IsTapButtonShown()) return nullptr;
    controller.OnTapButtonClicked();
    stage.Frames(180);
    return view;
}

void BM_KintsugiPopupClaimFrame(benchmark::State& state) {
    WeeklyEventsStage stage;
    if (OpenClaimedKintsugi(stage) == nullptr) {
        state.SkipWithError("the stage claim's tap did not show");
        return;
    }
    FrameMedians frames;
    for (auto _ : state) frames.Frame(stage.bench, stage.phone.display, 1.0 / 60);
    frames.Report(state, stage.phone.display);
}
BENCHMARK(BM_KintsugiPopupClaimFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 20));

void BM_SharePictureCapture(benchmark::State& state) {
    WeeklyEventsStage stage;
    stage.bench.Scene().SendEvent(Game::KintsugiPopupOpenedEvent{}, nullptr);
    stage.Frames(300);
    if (stage.bench.Resolve<Game::KintsugiPopupViewController>().view() == nullptr) {
        state.SkipWithError("the popup did not open");
        return;
    }
    Platform::Services::GalleryPlugin::Install(stage.bench.App().Data().Path());
    auto* capture = stage.bench.Resolve<Game::KintsugiPopupViewController>().view()->GetGameObject().GetComponent<Game::UiCaptureAndShare>();
    int saved = 0;
    for (auto _ : state) {
        // The picture at the end of the frame, the gallery's answer at the next.
        Game::MonoActionService::Instance()->AddCoroutine(
            capture->CaptureRoutine(true, [&saved] { ++saved; }, [](const std::string&) {}, [] {}), true);
        stage.Frames(2);
    }
    Platform::Services::GalleryPlugin::Uninstall();
    if (saved != static_cast<int>(state.iterations())) state.SkipWithError("a picture was not saved");
}
BENCHMARK(BM_SharePictureCapture)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(30, 2));

}  // namespace

BENCHMARK_MAIN();
