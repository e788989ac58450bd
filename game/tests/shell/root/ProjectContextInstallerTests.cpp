/*
 * Builds the project context from the game's template and checks what its installation leaves
 * behind: which services exist, through which types they resolve, how full the pools are, and
 * which events and remote values get through. Created asks the store without making anything,
 * while Resolve may make the service, so a check for absence has to come before a look-up of the
 * same type. Anything the installation is to act on, such as a stored preference, is set before
 * the first call of Project().
 */
#include <gtest/gtest.h>

#include "framework/context/Context.h"
#include "framework/core/ServiceType.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "game/core/background/BaseReturningFromBackgroundHelper.h"
#include "game/core/background/GameReturningFromBackgroundHelper.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/SetAsset.h"
#include "game/core/sets/SetService.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/AndroidHapticProvider.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/ambiance/VirtualAmbianceService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/loader/LoaderInitializationHelper.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/root/ProjectContextInstaller.h"
#include "game/shell/root/ProjectContextMonoInstaller.h"
#include "game/shell/root/ProjectContextTemplate.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/tween/TweenManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace Game {
namespace {

using Lanmere::Tandrel::ServiceType;

// The project context made from the game's own template, as the program makes it.
class ProjectContextInstallerTest : public Tests::GameFixture {
protected:
    // The context is made from this template, so the registration has to come before the first
    // Project() call. The constructor runs ahead of each test body, where those calls are.
    ProjectContextInstallerTest() { ProjectContextTemplate::Register(); }

    // Asks only whether an instance is in the store, so it does not bring a lazy service to life
    // as Resolve would. It does go through Project(), which makes the context itself if a test has
    // not done so yet.
    template <class T>
    bool Created() {
        return Project().Store().IsServiceAvailable(ServiceType::Of<T>());
    }
};

TEST_F(ProjectContextInstallerTest, EagerServicesExistAndLazyOnesWaitForTheirFirstLookUp) {
    Project();
    EXPECT_TRUE(Created<SessionRefreshService>());
    EXPECT_TRUE(Created<PlayerInventory>());
    EXPECT_TRUE(Created<LevelInfo>());
    EXPECT_TRUE(Created<MonoActionService>());
    // The set service has made the player's chapter current, for the level logic's rows.
    EXPECT_TRUE(Created<SetService>());
    // A new player is expected in the set with id 1. Resolve can be used here because the line
    // above has already checked that the service exists.
    EXPECT_EQ(Resolve<SetService>().CurrentSet()->id, 1);
    EXPECT_TRUE(Created<AdController>());
    EXPECT_TRUE(Created<VirtualAmbianceService>());
    // Lazy, but the sound manager (eager) reads the player's volumes at once.
    EXPECT_TRUE(Created<SettingsService>());
    // Lazy, but the set service asks it at once which background of the set to show.
    EXPECT_TRUE(Created<FidelityService>());
    // Must stay ahead of a look-up of this helper in the test, as the look-up would make it and
    // the check would fail.
    EXPECT_FALSE(Created<LoaderInitializationHelper>());
    // The address is kept and compared with that of a second look-up, so a registration that built
    // a new object for each request would fail.
    auto* settings = &Resolve<SettingsService>();
    EXPECT_EQ(&Resolve<SettingsService>(), settings);  // made once
    // The facade heard of fetches before the services came; the tween capacity is the game's.
    EXPECT_EQ(Platform::Tween::TweenManager::Default().Capacity(), ProjectContextInstaller::TWEEN_CAPACITY);
    // The services hang on this object's context. If it went with a scene, a scene load would take
    // the app-wide services away.
    EXPECT_TRUE(Project().GetGameObject().SurvivesSceneLoads());
}

// Each pair checks both sides of an alias. The base look-up must yield the concrete class, which
// dynamic_cast on a pointer shows by not giving null. The look-up by the concrete class must
// throw, so code that asks for the derived type compiles but fails at run time.
TEST_F(ProjectContextInstallerTest, AliasedRowsResolveOnlyThroughTheirBase) {
    EXPECT_NE(dynamic_cast<AndroidHapticProvider*>(&Resolve<BasePlatformHapticProvider>()), nullptr);
    EXPECT_THROW(Project().Resolve<AndroidHapticProvider>(), Lanmere::Tandrel::ServiceResolutionException);
    EXPECT_NE(dynamic_cast<GameReturningFromBackgroundHelper*>(&Resolve<BaseReturningFromBackgroundHelper>()), nullptr);
    EXPECT_THROW(Project().Resolve<GameReturningFromBackgroundHelper>(), Lanmere::Tandrel::ServiceResolutionException);
}

TEST_F(ProjectContextInstallerTest, PoolsHoldTheirMinimumCountsOnceInitialised) {
    Project();
    // Looks at direct children only and takes the first one with the name. A holder that is not
    // there counts as 0, the same as an empty one, so a renamed holder shows up below as a wrong
    // count.
    const auto holder = [this](const char* name) -> std::size_t {
        for (auto* child : Project().GetGameObject().Children()) {
            if (child->Name() == name) return child->ChildCount();
        }
        return 0;
    };
    // No Resolve comes before these checks, so the pools have to be made by the installation
    // itself.
    EXPECT_TRUE(Created<BoardCellPool>());
    EXPECT_TRUE(Created<CellHintIndicatorPool>());
    EXPECT_TRUE(Created<AudioSourcePool>());
    EXPECT_TRUE(Created<PersistentAmbientAudioSourcePool>());
    // Board cells and hint indicators share one holder, so its count is the sum of the two pool
    // sizes. The two audio pools have a holder each and use the same size constant.
    EXPECT_EQ(holder("BoardCellPoolHolder"),
              std::size_t{ProjectContextMonoInstaller::BOARD_CELL_POOL_SIZE + ProjectContextMonoInstaller::HINT_INDICATOR_POOL_SIZE});
    EXPECT_EQ(holder("AudioSourcePoolHolder"), std::size_t{ProjectContextMonoInstaller::AUDIO_SOURCE_POOL_SIZE});
    EXPECT_EQ(holder("AmbientAudioSourceHolder"), std::size_t{ProjectContextMonoInstaller::AUDIO_SOURCE_POOL_SIZE});
}

// Compares addresses, not contents: the service must hold the very handlers that the context
// resolves, as a second pair would be shown and hidden apart from them.
TEST_F(ProjectContextInstallerTest, TheBackgroundServiceIsBuiltOnTheTemplatesViewHandlers) {
    auto& background = Resolve<BackgroundService>();
    EXPECT_EQ(background.viewHandler, &Resolve<BackgroundViewHandler>());
    EXPECT_EQ(background.facadeViewHandler, &Resolve<FacadeBackgroundViewHandler>());
}

TEST_F(ProjectContextInstallerTest, TheObsoleteLevelSkipPreferenceIsDeleted) {
    auto& prefs = App().Preferences();
    // Written before Project(), because the key is deleted while the context is installed. The
    // second key shows that an unrelated preference is kept.
    prefs.SetInt(ProjectContextInstaller::STARTING_LEVEL_SKIP_KEY, 5);
    prefs.SetInt("first_run", 1);
    Project();
    EXPECT_FALSE(prefs.HasKey(ProjectContextInstaller::STARTING_LEVEL_SKIP_KEY));
    // The fallback of 0 differs from the stored 1, so a lost key cannot pass for a kept one.
    EXPECT_EQ(prefs.GetInt("first_run", 0), 1);
}

TEST_F(ProjectContextInstallerTest, TheAppWideEventsAreOnTheProjectBus) {
    // Has to be bound as a reference: the list is still empty here, and a copy would miss the
    // event sent below.
    auto& completions = RecordEvents<CompleteLevelEvent>();
    Project().SendEvent(CompleteLevelEvent{}, nullptr);
    Step();
    EXPECT_EQ(completions.size(), 1u);
    // This count has to be changed together with the app scope's list of events, so an event type
    // added or dropped unnoticed fails here.
    EXPECT_EQ(EventRegistration::Types(EventScope::App).size(), 78u);
}

TEST_F(ProjectContextInstallerTest, TheFacadeHearsOfFetchesForTheServicesItServes) {
    // The extra-words controller (an eager service) reloads its record through the facade's
    // callbacks, which only a facade hooked to the manager's fetch listeners runs.
    Project();
    // The values and the outcome are set before the manager is started, so the fetch that follows
    // finds them ready.
    auto& service = Platform::Services::RemoteConfigService::DefaultInstance();
    service.SetServerValues({{"extra_words_config_v2", R"({"IsEnabled":true,"ExtraWordCount":4})"}});
    service.SetFetchOutcome(Platform::Services::LastFetchStatus::Success, Platform::Services::FetchFailureReason::Error);
    Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
    Lanmere::Corvane::GameData::RemoteConfigManager::Init();
    // Each round waits for the service's pending work and then runs a frame in which its results
    // can be handled. Several rounds leave room for one result to start further work.
    for (int i = 0; i < 3; ++i) {
        service.WaitForIdle();
        Step();
    }
    // Without a successful fetch the count below would say nothing about the facade, so the test
    // stops here.
    ASSERT_TRUE(Lanmere::Corvane::GameData::RemoteConfigManager::FetchStatus());
    // The 4 is the ExtraWordCount of the JSON above, which can only have come in through the
    // reload.
    EXPECT_EQ(Resolve<ExtraWordsController>().RemainingExtraWords(), 4);
}

// Builds the context twice in one process, with a restart between. State that outlives the first
// launch must not keep the second from making its services, both the eager inventory and the lazy
// settings that the sound manager asks for.
TEST_F(ProjectContextInstallerTest, ALaterLaunchMakesTheSameServices) {
    Project();
    Restart();
    Project();
    EXPECT_TRUE(Created<PlayerInventory>());
    EXPECT_TRUE(Created<SettingsService>());
}

}  // namespace
}  // namespace Game
