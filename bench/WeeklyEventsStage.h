/*
 * Builds a fixed weekly-events setting for benchmarks: one installer fills the project context
 * with the clock, the remote parameters and the services, another fills the scene context with the
 * popups' views and controllers. WeeklyEventsStage hands both to a PhoneFrameBench, then sends the
 * player through set-up steps until the events stand at the wanted progress. The installers write
 * to process-wide state (the wall clock and the last fetched parameters), so stages are meant to
 * live one at a time. A benchmark then opens a popup by sending its opened event to the scene and
 * advances it with Frames.
 */
#pragma once

#include <string>
#include <utility>

#include "bench/DispatcherEvents.h"
#include "bench/GameBench.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "framework/context/Context.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/achievements/AchievementController.h"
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
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The weekly events' popups on a 390 × 844 screen, each over its scene, on Monday 5 January 2026,
// for the player on level 20 who has seen both weeks' introductions: the plant-growing event of two
// stages (3 then 5 levels from level 10, 25 coins then 2 hints) and the vase-repair event of the
// stages given (the remote parameters' "Stages" list; by default the same two).
inline constexpr const char* WEEKLY_KINTSUGI_STAGES =
    R"([{"RequiredLevelProgress":3,"Rewards":[{"RewardTypeIndex":3,"Amount":25}]},)"
    R"({"RequiredLevelProgress":5,"Rewards":[{"RewardTypeIndex":0,"Amount":2}]}])";

// The clock and both parameter sets are put in place before anything is registered, so that a
// service created from this context finds the date and the stage lists already there. Moving them
// below the registrations would make the result depend on when each service first reads them.
inline void InstallWeeklyEventsProject(Lanmere::Tandrel::Context& c, const std::string& kintsugiStages) {
    // The function gives the same instant at each call: stepping frames advances the application
    // but not this clock, so a long run can't drift into another day of the event.
    Platform::WallClock::Set([] { return Platform::DateTime(2026, 1, 5, 12, 0, 0, Platform::DateTimeKind::Local); });
    using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
    // Rewards are keyed "RewardType" here but "RewardTypeIndex" in the vase event's list, so a
    // stage list can't be carried from one event to the other unchanged.
    BaseRemoteConfigManager::SetLastFetchedForTests(
        "botanic_parameters", R"({"IsActive":1,"ActiveDays":[0,6],"MinLevel":10,"Stages":[{"RequiredLevelProgress":3,"Rewards":[{"RewardType":3,"Amount":25}]},)"
                              R"({"RequiredLevelProgress":5,"Rewards":[{"RewardType":0,"Amount":2}]}]})");
    // The stage list is pasted into the JSON as it stands, with no escaping or check, so it must
    // be a whole JSON array, brackets included: "[]" gives ..."EndDayIndex":6,"Stages":[]}.
    BaseRemoteConfigManager::SetLastFetchedForTests(
        "kintsugi_parameters", R"({"IsActive":1,"MinLevel":10,"BeginDayIndex":0,"EndDayIndex":6,"Stages":)" + kintsugiStages + "}");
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
    // Bound to the base type, so code that asks for a BasePlatformHapticProvider gets the
    // recording one and needs no device.
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    // This service is a component, so it is made on the context's own game object and registered
    // as that existing instance; it must not outlive that object.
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

// Each popup is exposed as a view source of its interface, and this is where the concrete view is
// chosen: the lambda returns the address of the view's template, not a view made for the
// controller.
inline void InstallWeeklyEventsScene(Lanmere::Tandrel::Context& c) {
    InstallPopupStage(c);
    c.RegisterFactory<Game::BotanicPopupView, Game::BotanicPopupViewFactory>([] { return &Game::BotanicPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IBotanicPopupView>>();
    c.Register<Game::BotanicPopupViewController>().FromNew().NonLazy();
    c.RegisterFactory<Game::KintsugiPopupView, Game::KintsugiPopupViewFactory>([] { return &Game::KintsugiPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IKintsugiPopupView>>();
    c.Register<Game::KintsugiPopupViewController>().FromNew().NonLazy();
}

// Both events after `levels` counted levels (by default the first stage of each, so both open in a
// stage claim).
struct WeeklyEventsStage {
    // The order matters: the player gets 20 level items first, which puts him above the MinLevel
    // of 10 when the sessions are refreshed, the introductions are then marked as seen, and the
    // levels are counted last, on refreshed sessions. With the default 3, three events meet the
    // first RequiredLevelProgress of 3 in both lists. The stage list is moved into the lambda,
    // which keeps its own string for as long as the bench holds it.
    explicit WeeklyEventsStage(std::string kintsugiStages = WEEKLY_KINTSUGI_STAGES, int levels = 3)
        : phone([stages = std::move(kintsugiStages)](Lanmere::Tandrel::Context& c) { InstallWeeklyEventsProject(c, stages); },
                InstallWeeklyEventsScene),
          bench(phone.bench) {
        bench.Project().Resolve<Game::PlayerInventory>()->Add<Game::LevelNumberItem>(20, "bench");
        Botanic().RefreshSession();
        Kintsugi().RefreshSession();
        Botanic().SetBotanicIntroSeen();
        Kintsugi().SetKintsugiIntroSeen();
        Levels(levels);
    }
    // This body runs before the members are destroyed, so the fixed clock is already lifted while
    // the phone bench is torn down.
    ~WeeklyEventsStage() { Platform::WallClock::Reset(); }
    // A copy would keep its bench reference on the source's phone, and each of the two destructors
    // would reset the shared clock.
    WeeklyEventsStage(const WeeklyEventsStage&) = delete;
    WeeklyEventsStage& operator=(const WeeklyEventsStage&) = delete;

    // Runs frames of 1/60 s without drawing or timing them here: 300 frames are 5 s of application
    // time. A count of zero or less does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) bench.App().Step(1.0 / 60);
    }
    // Stands in for played levels: one last-word event per level goes to the project context,
    // where both services are registered, with no frame run in between.
    void Levels(int count) {
        for (int i = 0; i < count; ++i) bench.Project().SendEvent(Game::LastWordFoundEvent{}, nullptr);
    }
    // Resolved anew at each call from the project context; the reference is good only while the
    // stage lives.
    Game::BotanicService& Botanic() { return *bench.Project().Resolve<Game::BotanicService>(); }
    Game::KintsugiService& Kintsugi() { return *bench.Project().Resolve<Game::KintsugiService>(); }

    // Must stay declared before bench, which is bound to a part of it in the constructor's
    // initialiser list.
    PhoneFrameBench phone;
    GameBench& bench;
};
