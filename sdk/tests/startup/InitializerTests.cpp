/*
 * Runs the SDK's start-up phases and compares the steps they record with the expected lists below.
 * Some tests start the application with the SDK's hooks, others call a single phase or step
 * directly. A failing step shows in two places, as an Error line in the log and as an exception
 * given to the placeholder analytics manager, and the steps after it still run. The last tests
 * cover the loader hold, which waits for several services, and the load timer that limits this
 * wait.
 */
#include "sdk/core/startup/Initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/DebugConsole.h"
#include "platform/engine/SceneManager.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/tests/support/PersistentDataFixture.h"

namespace Lanmere::Corvane::Core::Internal {

// Start-up steps of the tests: one that fails, one that counts.
struct FailingStartupStep {
    // The analytics report must carry exactly this text, while the log names the step by its full
    // namespace path.
    static void Init() { throw std::runtime_error("no network stack"); }
};
// Shared by all tests in the process, so the fixture's constructor sets it back to zero.
inline int countingStepRuns = 0;
struct CountingStartupStep {
    static void Init() { ++countingStepRuns; }
};

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Platform::Engine::LogType;

// The tests compare this list entry by entry, so a step that is added, removed or moved in the
// early phase needs the same change here. UserIdentification stands without a prefix because the
// class lies in the global namespace.
const std::vector<std::string> kEarlySteps = {
    "Lanmere.Corvane.Tools.Misc.Internal.MainThreadDispatcher.Init",
    "Lanmere.Corvane.Core.ConnectionListener.Init",
    "Lanmere.Corvane.Core.ConnectionTracker.Init",
    "Lanmere.Corvane.Admin.SuperUser.Init",
    "Lanmere.Corvane.Core.AppPauseTracker.Init",
    "Lanmere.Corvane.Core.PersistentData.Init",
    "Lanmere.Corvane.Core.SessionTracker.Init",
    "Lanmere.Corvane.Tools.PlayPassManager.Init",
    "Lanmere.Corvane.Core.UserData.Init",
    "Lanmere.Corvane.Tools.DateTimeAPI.Init",
    "Lanmere.Corvane.GameData.Analytics.Init",
    "Lanmere.Corvane.GameData.Internal.EventRate.Init",
    "Lanmere.Corvane.GameData.CountryTierTracker.Init",
    "UserIdentification.Init",
    "Lanmere.Corvane.Tools.Cloud.UserDataSynchronizer.Init",
    "Lanmere.Corvane.Privacy.PrivacyManager.Init",
    "Lanmere.Corvane.Core.OrientationManager.Init",
    "Lanmere.Corvane.Monetization.Ads.EarlyInit",
    "Lanmere.Corvane.Tools.Updater.Init",
    "Lanmere.Corvane.GameData.RevenueTracker.Init",
    "Lanmere.Corvane.GameData.FPSTracker.Init",
    "Lanmere.Corvane.Tools.AssetBundleManager.Init",
    "Lanmere.Corvane.Tools.QuickActionManager.Init",
};

// The size of this list also serves as an index in the debug console test, which expects the
// second late phase to begin right after these entries.
const std::vector<std::string> kLateSteps = {
    "Lanmere.Corvane.Tools.ArcadePromotionManager.Init",
    "Lanmere.Corvane.Tools.NativeData.InitMuteCheck",
    "Lanmere.Corvane.GameData.AppsFlyer.EarlyInit",
    "Lanmere.Corvane.Tools.NotificationManager.Init",
    "Lanmere.Corvane.Tools.PenaltyManager.Init",
    "Lanmere.Corvane.GameData.FastConversionTracker.Init",
    "Lanmere.Corvane.Tools.DeeplinkManager.Init",
    "Lanmere.Corvane.GameData.SessionSummarizer.Init",
    "Lanmere.Corvane.GameData.UserClassification.Init",
    "Lanmere.Corvane.GameData.NativeDataManager.Init",
    "Lanmere.Corvane.Tools.Support.HelpCenter.Init",
    "Lanmere.Corvane.GameData.ProgressiveReportLogger.Init",
};

// These steps depend on consent: on Linux they directly follow the late phase, and on Android they
// wait until the consent flow has ended.
const std::vector<std::string> kPostConsentSteps = {
    "Lanmere.Corvane.GameData.AppsFlyer.Init",
    "Lanmere.Corvane.GameData.FacebookSDK.Init",
    "Lanmere.Corvane.Monetization.Ads.Init",
    "Lanmere.Corvane.Tools.NativeConsentBeggar.Init",
};

// The first list is taken by value, so nested calls build up a copy and leave the constants as
// they are.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The early phase starts the persistent data store: each test begins and ends without data domains.
class InitializerTest : public Tests::PersistentDataFixture {
protected:
    InitializerTest() {
        Log::SetLogRate(LogLevel::Verbose);
        countingStepRuns = 0;
    }

    // Keeps only the lines that begin with the prefix; a line that merely contains it further on
    // is dropped.
    static std::vector<std::string> DataErrors(std::vector<std::string> lines) {
        std::vector<std::string> found;
        for (auto& line : lines) {
            if (line.rfind("CORVANE/DATA: ", 0) == 0) found.push_back(std::move(line));
        }
        return found;
    }

    // Starts the application the way the game does, with the SDK's three start-up hooks.
    void StartWithHooks(Platform::Engine::ApplicationSettings settings) {
        // The new application must exist before anything is registered with it, and the hooks must
        // be added before Start, which is when they run.
        Restart(settings);
        App().Scenes().Register("Loader", [] {});
        Initializer::AddStartupHooks(App());
        App().Start("Loader");
    }

    GameData::Internal::AnalyticsManagerPlaceholder& Reports() {
        return *GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }
};

TEST_F(InitializerTest, AfterStartUpAValueStoredWithoutADomainGetsTheDefaultDomainsFile) {
    StartWithHooks(TestSettings());
    Step();
    const auto file = DataFolder() / "CRV.Preferences" / "Default";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing stored yet";
    PersistentData::Set("LastLevel", 12);
    // The value is written to disk in the background: the step gives the store time to begin its
    // save, and the wait below makes sure the file is finished before the check.
    Step(0.2);
    PersistentData::WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(InitializerTest, AFailingStepIsLoggedOnceUnderDataAndReportedAndTheNextRuns) {
    Initializer::Try(CORVANE_STEP(FailingStartupStep, Init));
    Initializer::Try(CORVANE_STEP(CountingStartupStep, Init));
    EXPECT_EQ(countingStepRuns, 1);
    const auto errors = DataErrors(SdkLines(LogType::Error));
    ASSERT_EQ(errors.size(), 1u);
    // Only the heading is expected in the SDK line; the exception's own text is looked for in the
    // engine's entries below.
    EXPECT_EQ(errors[0], "CORVANE/DATA: Lanmere.Corvane.Core.Internal.FailingStartupStep.Init method is broken:");
    bool fullText = false;
    for (const auto& entry : Entries()) {
        // One matching entry is enough. The type and message of the exception must follow the
        // heading on the next line, with the type written with dots.
        fullText |= entry.Message.find("FailingStartupStep.Init method is broken:\nstd.runtime_error: no network stack") !=
                    std::string::npos;
    }
    EXPECT_TRUE(fullText) << "the message carries the exception as the engine renders it";
    EXPECT_THAT(Reports().Exceptions(), ElementsAre("no network stack"));
}

TEST_F(InitializerTest, AStepWithoutADeclaringTypeIsReportedByItsMethodAlone) {
    // An empty type name still leaves its dot, hence ".Run" in the log.
    Initializer::Try(Initializer::Step{"", "Run", [] { throw std::logic_error("bad"); }});
    EXPECT_THAT(DataErrors(SdkLines(LogType::Error)), ElementsAre("CORVANE/DATA: .Run method is broken:"));
}

TEST_F(InitializerTest, PhasesRunTheirStepsInOrderAndOffMobileThePostConsentPhaseFollowsTheLatePhase) {
    auto settings = TestSettings();
    // No consent flow is awaited on this platform, so all phases finish within the start itself.
    settings.PlatformKind = Platform::Engine::RuntimePlatform::LinuxPlayer;
    settings.IsDevelopmentBuild = true;
    StartWithHooks(settings);
    EXPECT_TRUE(Initializer::IsDebug) << "copied from the engine's development-build flag";
    // A debug build is in admin mode, which opens the debug console first in the late phase.
    EXPECT_THAT(Initializer::StepsRun(),
                ElementsAreArray(Concat(Concat(Concat(Concat({"Lanmere.Corvane.GameData.RemoteConfigManager.EarlyInit"},
                                                             kEarlySteps),
                                                      {"Platform.Engine.DebugConsole.Initialize"}),
                                               kLateSteps),
                                        kPostConsentSteps)));
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    EXPECT_TRUE(DataErrors(SdkLines(LogType::Error)).empty()) << "every step starts cleanly";
}

TEST_F(InitializerTest, OnAndroidThePostConsentPhaseWaitsForTheConsentFlowAndRunsOnce) {
    auto settings = TestSettings();
    // Without the development flag the application is not in admin mode, so the debug console step
    // is missing from the expected list.
    settings.IsDevelopmentBuild = false;
    StartWithHooks(settings);
    EXPECT_FALSE(Initializer::IsDebug);
    EXPECT_THAT(Initializer::StepsRun(),
                ElementsAreArray(Concat(Concat({"Lanmere.Corvane.GameData.RemoteConfigManager.EarlyInit"}, kEarlySteps),
                                        kLateSteps)));
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    Step();  // the consent flow (which needs nothing here) ends
    // Two further requests after the flow has ended: the counts of 1 below prove that they did not
    // run the steps again.
    Initializer::PostPrivacyInitializeSystems();
    Initializer::PostPrivacyInitializeSystems();
    EXPECT_EQ(EntryPoints::Count("Lanmere.Corvane.Monetization.Ads.Init"), 1);
    EXPECT_EQ(EntryPoints::Count("Lanmere.Corvane.Tools.NativeConsentBeggar.Init"), 1);
    EXPECT_EQ(Reports().CustomKey("last_corvane_event_1"), "ads_init");
}

TEST_F(InitializerTest, AStepThatFailsInTheEarlyPhaseLeavesTheRestUnaffected) {
    // The missing canvas makes OrientationManager.Init throw in the middle of the phase.
    // QuickActionManager.Init, the last early step, must still run.
    auto settings = std::make_unique<ResourceData>();  // build settings without the overlay canvas
    ResourceData::SetInstanceForTests(std::move(settings));
    Initializer::EarlyInitializeSystems();
    // The failed step is listed too, because a step is recorded whether or not it succeeds. The
    // remote configuration step is absent since the phase is called directly, without the hooks.
    EXPECT_THAT(Initializer::StepsRun(), ElementsAreArray(kEarlySteps));
    EXPECT_THAT(DataErrors(SdkLines(LogType::Error)),
                ElementsAre("CORVANE/DATA: Lanmere.Corvane.Core.OrientationManager.Init method is broken:"));
    EXPECT_EQ(Reports().Exceptions().size(), 1u);
    EXPECT_EQ(EntryPoints::Count("Lanmere.Corvane.Tools.QuickActionManager.Init"), 1);
}

TEST_F(InitializerTest, TheDebugConsoleStartsOnlyInAdminMode) {
    App().Start();
    Initializer::LateInitializeSystems();
    EXPECT_EQ(Platform::Engine::DebugConsole::Instance(), nullptr);
    Admin::SuperUser::SetActiveForTests(true);
    Initializer::LateInitializeSystems();
    EXPECT_NE(Platform::Engine::DebugConsole::Instance(), nullptr);
    // StepsRun keeps growing over both calls. The first added the twelve late steps at indexes 0
    // to 11, so index 12 is the first step of the second call.
    EXPECT_EQ(Initializer::StepsRun()[kLateSteps.size()], "Platform.Engine.DebugConsole.Initialize");
}

TEST_F(InitializerTest, TheHoldAsksItsQuestionsInOrderAndStopsAtTheFirstThatHolds) {
    std::vector<std::string> asked;
    struct Answers {
        bool privacy = false, identity = false, cloud = false, playPass = false;
    } answers;
    // Each replacement notes its name before it answers, so the list shows which questions were
    // asked and in what order.
    Privacy::PrivacyManager::SetLoaderHoldForTests([&] { asked.push_back("privacy"); return answers.privacy; });
    ::UserIdentification::SetRequestingForTests([&] { asked.push_back("identity"); return answers.identity; });
    Tools::Cloud::UserDataSynchronizer::SetRequestingForTests([&] { asked.push_back("cloud"); return answers.cloud; });
    Tools::PlayPassManager::SetRequestingForTests([&] { asked.push_back("playpass"); return answers.playPass; });

    EXPECT_FALSE(Initializer::LoaderHoldRequired());
    // When nothing holds, all four questions have to be asked before the answer is no.
    EXPECT_THAT(asked, ElementsAre("privacy", "identity", "cloud", "playpass"));
    asked.clear();
    answers.identity = true;
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    // The second question holds, so the last two are not asked.
    EXPECT_THAT(asked, ElementsAre("privacy", "identity"));
    asked.clear();
    answers.identity = false;
    answers.playPass = true;
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    // The last question holds, which is known only after the other three have said no.
    EXPECT_THAT(asked, ElementsAre("privacy", "identity", "cloud", "playpass"));
}

class LoadTimerTest : public InitializerTest {
protected:
    LoadTimerTest() {
        Step();
        AppPauseTracker::Init();
        // Comes last, so that lines logged during the set-up do not get into the timer's expected
        // lines.
        ClearLog();
    }
    // Narrows the Info lines to the prefix the load timer uses, so that other SDK messages do not
    // disturb the comparison.
    std::vector<std::string> TimerLines() {
        std::vector<std::string> found;
        for (auto& line : SdkLines(LogType::Info)) {
            if (line.rfind("CORVANE/PRV: ", 0) == 0) found.push_back(line);
        }
        return found;
    }
};

TEST_F(LoadTimerTest, TimesOutAfterFiveSecondsAndThenNoLongerHolds) {
    Tools::Cloud::UserDataSynchronizer::SetRequestingForTests([] { return true; });  // a cloud request never ends
    Initializer::StartLoadTimer();
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    StepFrames(49, 0.1);  // 4.9 s
    EXPECT_TRUE(Initializer::HasTimeToLoad());
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    // Brings the total to 5.1 s, just past the limit of five seconds.
    StepFrames(2, 0.1);
    EXPECT_FALSE(Initializer::HasTimeToLoad());
    EXPECT_GT(Initializer::PassedLoadTime(), 5.0f);
    // The timeout also locks the user data, although the request is still open.
    EXPECT_TRUE(Tools::Cloud::UserDataSynchronizer::IsUserDataLocked());
    // This question also ends the timer, which is where the "stopped" line after "timed out" comes
    // from.
    EXPECT_FALSE(Initializer::LoaderHoldRequired()) << "even while the cloud request runs";
    EXPECT_THAT(TimerLines(), ElementsAre("CORVANE/PRV: Load Timer started", "CORVANE/PRV: Load Timer timed out",
                                          "CORVANE/PRV: Load Timer stopped"));
}

TEST_F(LoadTimerTest, APauseIsNotCheckedButKeepsTheClockRunning) {
    Initializer::StartLoadTimer();
    App().SetPaused(true);
    // Well past five seconds, yet no timeout is reported, because the check does not run during a
    // pause.
    StepFrames(80, 0.1);  // 8 s away
    EXPECT_TRUE(Initializer::HasTimeToLoad()) << "nothing is measured while paused";
    App().SetPaused(false);
    Step(0.1);  // the resume reaches the pause tracker a frame later
    Step(0.1);
    // The first check after the resume counts the 8 seconds away as well, so the time is up at
    // once.
    EXPECT_FALSE(Initializer::HasTimeToLoad());
    // No "stopped" line here: nobody asked about the loader hold after the timeout.
    EXPECT_THAT(TimerLines(), ElementsAre("CORVANE/PRV: Load Timer started", "CORVANE/PRV: Load Timer timed out"));
}

TEST_F(LoadTimerTest, AStoppedTimerNeverStartsAgainAndEveryStopIsLogged) {
    Initializer::StopLoadTimer();  // never started: nothing to stop
    EXPECT_TRUE(TimerLines().empty());
    Initializer::StartLoadTimer();
    EXPECT_FALSE(Initializer::LoaderHoldRequired());  // nothing holds: the hold ends and stops the timer
    // Has no effect after a stop: no second "started" line appears, and the six seconds stepped
    // below bring no timeout.
    Initializer::StartLoadTimer();
    // Logged although the timer has already stopped, which makes two "stopped" lines for one
    // start.
    Initializer::StopLoadTimer();
    StepFrames(60, 0.1);
    EXPECT_TRUE(Initializer::HasTimeToLoad());
    EXPECT_THAT(TimerLines(), ElementsAre("CORVANE/PRV: Load Timer started", "CORVANE/PRV: Load Timer stopped",
                                          "CORVANE/PRV: Load Timer stopped"));
}

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
