/*
 * Fills the project context with app-wide services through chained registrations. Install runs
 * three steps on the same Context: the service list, the event records, then the helper for
 * returning from the background. The service list calls smaller group methods at set points, so
 * their entries take their place in one common creation order. NonLazy marks an entry for creation
 * when the context initialises, while an entry without it waits until something asks for it. To
 * and ToSelf decide under which types an entry can be resolved.
 */
#include "game/shell/root/ProjectContextInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "game/admin/AdminPanelGameConnector.h"
#include "game/core/background/BaseReturningFromBackgroundHelper.h"
#include "game/core/background/GameReturningFromBackgroundHelper.h"
#include "game/core/constants/GameConstants.h"
#include "game/core/sets/SetService.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyGiftService.h"
#include "game/daily/StreakService.h"
#include "game/daily/WelcomeBackService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/NoAdsButtonHelper.h"
#include "game/economy/OfferService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/seasonal/arena/IArenaSetSource.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/ExploreService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/menu/DailyExerciseNotificationManager.h"
#include "game/menu/LevelEndMilestoneController.h"
#include "game/menu/PublicRelationsService.h"
#include "game/menu/StreakNotificationManager.h"
#include "game/minigame/MiniGameService.h"
#include "game/presentation/AndroidHapticProvider.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/IBackgroundSetSource.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/ISoundGameState.h"
#include "game/presentation/MainThemeHelper.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/CloudSaveHelper.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/profile/language/LanguageService.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/loader/LoaderInitializationHelper.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/root/LifetimeRecordSources.h"
#include "game/shell/root/SoundGameState.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/ambiance/VirtualAmbianceService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/version/VersionUpdaterService.h"
#include "game/telemetry/AccuracySegmentationHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/MenuUserActionEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "game/telemetry/UserDataTrackingService.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/colors/IColorConfigSource.h"
#include "game/ui/feedback/IStreakStatus.h"
#include "game/ui/popups/IDailyCamAnimationStatus.h"
#include "game/ui/popups/ISetStartSetSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/tween/TweenManager.h"

namespace Game {

using Lanmere::Tandrel::Context;

void ProjectContextInstaller::Install(Context& context) {
    // App-wide from the start: services that add never-removed scene-load listeners in their
    // Initialize must find their context surviving scene loads (the root context creator marks it
    // only after initialising it).
    context.GetGameObject().SurviveSceneLoads();
    // Registering creates no service yet: the eager ones follow when the context initialises, so a
    // service may depend on one that is listed further down or in a later step.
    RegisterServices(context);
    RegisterEvents(context);
    RegisterNormal(context);
}

// Moving a line here changes when an eager service is created relative to its neighbours. A
// dependency taken by injection is created on demand, but any effect of one service on another
// that is not expressed as an injection follows the line order alone.
void ProjectContextInstaller::RegisterServices(Context& context) {
    // The facade hears of fetches before any service exists (services add their reload handlers).
    RemoteConfigController::Init();
    context.Register<SessionRefreshService>().FromNew().NonLazy();
    context.Register<AccuracySegmentationHelper>().FromNew().NonLazy();
    // The tween library warns about nothing the game does on purpose (zero durations, disabled
    // targets, unchanged end values, custom curves); only its capacity is set.
    Platform::Tween::TweenManager::Default().SetCapacity(TWEEN_CAPACITY);

    // Resolvable both as IExtraWordsProgress and as ExtraWordsController; with To alone, the class
    // could not be requested by its own type.
    context.Register<ExtraWordsController>().FromNew().To<IExtraWordsProgress>().ToSelf().NonLazy();
    context.Register<PlayerInventory>().FromNew().NonLazy();
    context.Register<AnimationInventory>().FromNew().NonLazy();
    // Without NonLazy this inventory is created at its first request, unlike the two above, which
    // exist once the context has initialised.
    context.Register<LootChestInventory>().FromNew();
    context.Register<LanguageService>().FromNew();
    context.Register<LevelInfo>().FromNew().NonLazy();
    context.Register<TutorialInfo>().FromNew().NonLazy();
    context.Register<AdminPanelGameConnector>().FromNew().NonLazy();
    context.Register<SettingsService>().FromNew();
    context.Register<LoaderInitializationHelper>().FromNew();
    context.Register<NoAdsButtonHelper>().FromNew();
    context.Register<CameraMovementService>().FromNew().NonLazy();
    context.Register<InputBlockerService>().FromNew().NonLazy();
    context.Register<ExploreService>().FromNew().NonLazy();
    context.Register<VirtualAmbianceService>().FromNew().NonLazy();
    context.Register<CloudSaveHelper>().FromNew();
    context.Register<SessionTrackingService>().FromNew().NonLazy();
    // The four groups expand in place: SetService from the first is created before ArenaService,
    // which in turn precedes CorvaneIAPInit and DailyGameService, unless a dependency pulls one of
    // them forward.
    RegisterMainFixtures(context);
    RegisterArena(context);
    RegisterMoneyMakers(context);
    RegisterDailyGameMode(context);
    context.Register<KintsugiService>().FromNew().NonLazy();
    context.Register<BotanicService>().FromNew().NonLazy();
    context.Register<MatchaDashService>().FromNew().NonLazy();
    context.Register<SegmentationService>().FromNew().NonLazy();
    context.Register<LifecycleSegmentationService>().FromNew().NonLazy();
    context.Register<MiniGameService>().FromNew().NonLazy();
    context.Register<AnalyticsEventDispatcher>().FromNew().NonLazy();
    // One entry answers four interfaces, and ToSelf is absent, so consumers can ask for the
    // interfaces but not for LifetimeRecordSources itself. It is lazy and comes into being when
    // one of them is first requested.
    context.Register<LifetimeRecordSources>()
        .FromNew()
        .To<IHighestStreakSource>()
        .To<ICompletedQuestSource>()
        .To<ICompletedDailySource>()
        .To<IDailyStageSource>();
    context.Register<UserDataTrackingService>().FromNew().NonLazy();
    RegisterNotifiers(context);
    context.Register<DailyGiftService>().FromNew().NonLazy();
    // Consumers ask for BasePlatformHapticProvider and so do not depend on the Android class;
    // another provider could take its place by changing the class named here.
    context.Register<AndroidHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
    context.Register<GooglePlayGamesService>().FromNew().NonLazy();
    context.Register<AchievementController>().FromNew().NonLazy();
    // IStreakStatus is declared with the UI code, which can thus reach the streak service without
    // including its header; ToSelf keeps StreakService available by its own type as well.
    context.Register<StreakService>().FromNew().NonLazy().ToSelf().To<IStreakStatus>();
    context.Register<WelcomeBackService>().FromNew().NonLazy();
    context.Register<VersionUpdaterService>().FromNew().NonLazy();
    context.Register<LevelEndMilestoneController>().FromNew().NonLazy();
    context.Register<UpperFontSizeConfig>().FromNew().NonLazy();
    context.Register<MenuUserActionEventDispatcher>().FromNew().NonLazy();
    // Runs during installation, before the context creates its eager services, so those services
    // find the old key already gone when they read the preferences.
    ClearPrefs();
}

void ProjectContextInstaller::RegisterMainFixtures(Context& context) {
    context.Register<MainThemeHelper>().FromNew();
    // SoundGameState takes SetService by injection although that is registered further down: being
    // lazy, it is injected when first requested, not on this line.
    context.Register<SoundGameState>().FromNew().To<ISoundGameState>();
    context.Register<BackgroundAnimationService>().FromNew().NonLazy();
    context.Register<ColorProvider>().FromNew().NonLazy();
    context.Register<GameConstants>().FromNew().NonLazy();
    // Four interfaces and the class itself lead to this entry, so each consumer can ask for the
    // narrow view it needs. Dropping one To makes that interface unresolvable here, even though
    // SetService still implements it.
    context.Register<SetService>()
        .FromNew()
        .NonLazy()
        .ToSelf()
        .To<IColorConfigSource>()
        .To<ISetStartSetSource>()
        .To<IBackgroundSetSource>()
        .To<IArenaSetSource>();
    context.Register<CanvasOrderHelper>().FromNew().NonLazy();
    context.Register<FidelityService>().FromNew();
    context.Register<PublicRelationsService>().FromNew().To<IRemainingTimeText>().ToSelf().NonLazy();
}

void ProjectContextInstaller::RegisterArena(Context& context) { context.Register<ArenaService>().FromNew().NonLazy(); }

// The entries are all eager, so the order below is also their creation order, from CorvaneIAPInit
// to TimedOfferService, barring a dependency that needs one earlier.
void ProjectContextInstaller::RegisterMoneyMakers(Context& context) {
    context.Register<CorvaneIAPInit>().FromNew().NonLazy();
    context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf().NonLazy();
    context.Register<AdController>().FromNew().NonLazy();
    context.Register<StoreItemService>().FromNew().NonLazy();
    context.Register<OfferService>().FromNew().NonLazy();
    context.Register<TimedOfferService>().FromNew().NonLazy();
}

void ProjectContextInstaller::RegisterDailyGameMode(Context& context) {
    context.Register<DailyGameService>().FromNew().NonLazy().ToSelf().To<IDailyCamAnimationStatus>();
    context.Register<DailyQuestService>().FromNew().NonLazy();
    // Lazy, unlike the two services above it: it is created when something first requests it.
    context.Register<DailyCardDataLoader>().FromNew();
}

void ProjectContextInstaller::RegisterNotifiers(Context& context) {
    context.Register<StreakNotificationManager>().FromNew().NonLazy();
    context.Register<DailyExerciseNotificationManager>().FromNew().NonLazy();
}

// Runs at each installation; once the key has been deleted, HasKey returns false and the
// preferences stay untouched.
void ProjectContextInstaller::ClearPrefs() {
    auto& prefs = Platform::Engine::Application::Current().Preferences();
    if (prefs.HasKey(STARTING_LEVEL_SKIP_KEY)) prefs.DeleteKey(STARTING_LEVEL_SKIP_KEY);
}

// The records themselves are listed in EventRegistration; the scope argument selects the ones that
// belong in this context.
void ProjectContextInstaller::RegisterEvents(Context& context) { EventRegistration::Register(context, EventScope::App); }

void ProjectContextInstaller::RegisterNormal(Context& context) {
    // Being eager, the helper exists after context initialisation even if nothing asks for it, and
    // its turn comes after the eager entries of the service list.
    context.Register<GameReturningFromBackgroundHelper>().FromNew().NonLazy().To<BaseReturningFromBackgroundHelper>();
}

}  // namespace Game
