/*
 * Drives the pause tracker from two sides, NotifyPause and NotifyResume for the SDK's own reasons
 * and App().SetPaused for the user leaving, and checks the combined reason flags, listener calls,
 * log lines and elapsed times. The fixture's persistent listeners write each change into two
 * transcripts that the tests compare. A resume by the user takes effect a frame late, so tests
 * step frames where that matters. Further tests check that leaving the app saves persistent data,
 * and how reason flags are turned into text.
 */
#include "sdk/core/lifecycle/AppPauseTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Files.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/PersistentDataFixture.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::LogType;

class AppPauseTrackerTest : public Tests::CorvaneFixture {
protected:
    AppPauseTrackerTest() {
        // The pause and resume notices are logged at Info, and one test compares those lines
        // exactly.
        Log::SetLogRate(LogLevel::Info);
        AppPauseTracker::Init();
        // Persistent listeners are used because the scene test loads a new scene and still expects
        // the final R.
        AppPauseTracker::AddPersistentPauseStateChangedListener(
            Listener<void(bool)>::FromCallable([this](bool paused) { states_ += paused ? 'P' : 'R'; }));
        // Each entry is the reason's name with + for a pause and - for a resume, such as
        // "Purchase+".
        AppPauseTracker::AddPersistentPauseReasonChangedListener(
            Listener<void(PauseReason, bool)>::FromCallable([this](PauseReason reason, bool paused) {
                reasons_.push_back(ToString(reason) + (paused ? "+" : "-"));
            }));
        Step();  // start-up: the engine reports focus and "not paused"
        // Drops whatever start-up logged, since the tests compare the complete list of SDK lines.
        ClearLog();
    }

    // One letter for each change of the overall state, so overlapping reasons still give a single
    // P and a single R.
    std::string states_;
    std::vector<std::string> reasons_;
};

TEST_F(AppPauseTrackerTest, TheUserLeavingDuringAnInterstitialIsIgnored) {
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    // The interstitial is already recorded as the reason, so this pause adds no flag and calls no
    // state listener.
    App().SetPaused(true);
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Interstitial);
    EXPECT_TRUE(AppPauseTracker::IsPausedInternally());
    EXPECT_FALSE(AppPauseTracker::IsPausedByUser());
    EXPECT_EQ(states_, "P");
    App().SetPaused(false);
    // A user resume is delivered a frame late, so stepping past that point shows that none was
    // queued for the ignored pause.
    StepFrames(2);
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Interstitial);
}

// The flags go from Interstitial to both, then to Purchase, then to None. State listeners hear
// only the step away from None and the step back to it, while reason listeners hear all four
// notices.
TEST_F(AppPauseTrackerTest, OverlappingReasonsChangeTheStateOnlyAtTheEnds) {
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    AppPauseTracker::NotifyPause(PauseReason::Purchase);
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    EXPECT_EQ(states_, "P");
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Purchase);
    // This holds the whole set of flags from before the last change, not just the flag that was
    // removed.
    EXPECT_EQ(AppPauseTracker::PreviousPauseReason(), PauseReason::Interstitial | PauseReason::Purchase);
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
    EXPECT_EQ(states_, "PR");
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(reasons_, (std::vector<std::string>{"Interstitial+", "Purchase+", "Interstitial-", "Purchase-"}));
    EXPECT_EQ(SdkLines(LogType::Info),
              (std::vector<std::string>{
                  "CORVANE/LCYCLE: Pause notified with reason: Interstitial, final status: Interstitial",
                  "CORVANE/LCYCLE: Pause notified with reason: Purchase, final status: Interstitial, Purchase",
                  "CORVANE/LCYCLE: Resume notified with reason: Interstitial, final status: Purchase",
                  "CORVANE/LCYCLE: Resume notified with reason: Purchase, final status: None"}));
}

TEST_F(AppPauseTrackerTest, TheUserResumeArrivesAFrameLaterAfterAnInternalOneOfThatFrame) {
    App().SetPaused(true);
    // A pause by the user with no other reason active is recorded as Unknown.
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Unknown);
    AppPauseTracker::NotifyPause(PauseReason::RewardedVideo);
    // The resume is held back until the next frame, so the RewardedVideo resume below is handled
    // first. Unknown keeps the state paused in between, which is why states_ has no R yet.
    App().SetPaused(false);
    AppPauseTracker::NotifyResume(PauseReason::RewardedVideo);
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Unknown);
    EXPECT_EQ(states_, "P");
    Step();
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(states_, "PR");
    EXPECT_EQ(reasons_, (std::vector<std::string>{"Unknown+", "RewardedVideo+", "RewardedVideo-", "Unknown-"}));
}

TEST_F(AppPauseTrackerTest, InconsistentNoticesAreRefusedAndChangeNothing) {
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    AppPauseTracker::NotifyPause(PauseReason::None);
    // Resuming with None is refused with the message for a reason that was not paused with, while
    // pausing with None has a message of its own.
    AppPauseTracker::NotifyResume(PauseReason::None);
    AppPauseTracker::NotifyPause(PauseReason::Share);
    AppPauseTracker::NotifyPause(PauseReason::Share);
    EXPECT_EQ(SdkLines(LogType::Error),
              (std::vector<std::string>{
                  "CORVANE/LCYCLE: Trying to resume with a reason that was not paused with: Interstitial",
                  "CORVANE/LCYCLE: Trying to pause with reason None",
                  "CORVANE/LCYCLE: Trying to resume with a reason that was not paused with: None",
                  "CORVANE/LCYCLE: Trying to pause with a reason that was already paused with: Share"}));
    // Of the five notices only the first Share pause was accepted, and the refused repeat neither
    // called the listener again nor cleared the flag.
    EXPECT_EQ(reasons_, std::vector<std::string>{"Share+"});
    EXPECT_EQ(AppPauseTracker::GetPauseReason(), PauseReason::Share);
}

TEST_F(AppPauseTrackerTest, AfterASceneUnloadOnlyPersistentListenersAreCalled) {
    App().Scenes().Register("First", [] {});
    App().Scenes().Register("Next", [] {});
    // The first scene is loaded before the ordinary listener is added, so it is the load of Next
    // that unloads a scene and drops the listener.
    App().Scenes().LoadScene("First");
    std::string ordinary;
    AppPauseTracker::AddPauseStateChangedListener(
        Listener<void(bool)>::FromCallable([&ordinary](bool paused) { ordinary += paused ? 'p' : 'r'; }));
    AppPauseTracker::NotifyPause(PauseReason::Purchase);
    EXPECT_EQ(ordinary, "p");
    App().Scenes().LoadScene("Next");
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
    EXPECT_EQ(ordinary, "p");
    EXPECT_EQ(states_, "PR");
}

TEST_F(AppPauseTrackerTest, TimesCountFromInitOrFromProcessStart) {
    // Undoes the fixture's Init, so that Init can run again ten seconds later and the two starting
    // points differ.
    ResetSdk();
    App().AdvanceClock(10);
    AppPauseTracker::Init();
    App().AdvanceClock(2);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastUserPause(), 2);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastInternalResume(), 2);
    // No pause of any kind has happened yet, and this time then counts from process start, whereas
    // the user and internal times above count from Init.
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastPause(), App().RealtimeSinceStartup());
    AppPauseTracker::NotifyPause(PauseReason::InAppRating);
    App().AdvanceClock(1);
    AppPauseTracker::NotifyResume(PauseReason::InAppRating);
    App().AdvanceClock(0.5);
    // The internal pause came 1 + 0.5 seconds ago and the resume 0.5. The user time is not touched
    // by an internal pause and still counts from Init: 2 + 1 + 0.5 = 3.5.
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastInternalPause(), 1.5f);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastResume(), 0.5f);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastUserPause(), 3.5f);
}

TEST_F(AppPauseTrackerTest, TheServiceLogNamesStatusAndTimes) {
    AppPauseTracker::NotifyPause(PauseReason::SettingsOpened);
    const std::string log = AppPauseTracker::GetServiceLog();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the log begins with the text.
    EXPECT_EQ(log.rfind("\npause reason: SettingsOpened\nprevious pause reason: None\ntime since last user pause: ", 0),
              0u)
        << log;
    // The clock has not been advanced since the pause, so its time begins with 0. For the user and
    // internal resume times only the labels are checked.
    for (const char* label : {"\ntime since last user resume: ", "\ntime since last internal pause: 0",
                              "\ntime since last internal resume: "}) {
        EXPECT_NE(log.find(label), std::string::npos) << label;
    }
}

using PauseSavesDataTest = Tests::PersistentDataFixture;

TEST_F(PauseSavesDataTest, TheUserLeavingTheAppSavesThePersistentDataAtOnce) {
    AppPauseTracker::Init();
    PersistentData::Init();
    Step();
    // A gathering wait far longer than any disk takes: only a save made at once ends within it.
    PersistentDataDomain::SetSaveDelayForTests(std::chrono::minutes(1));
    PersistentData::Set("score", 12, "Progress");
    const auto start = std::chrono::steady_clock::now();
    App().SetPaused(true);  // through the callback hub and the pause tracker
    PersistentData::WaitForSaves();
    // A save left to the gathering delay would need a minute, so ending within 30 seconds shows
    // that the pause started it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    // The domain name given to Set is also the file name inside the data folder.
    EXPECT_TRUE(Platform::Engine::Files::Exists(PersistentData::Folder() / "Progress"));
}

struct NameCase {
    PauseReason reason;
    const char* name;
};

class PauseReasonNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PauseReasonNameTest, NamesTheSetFlags) { EXPECT_EQ(ToString(GetParam().reason), GetParam().name); }

// Combined flags are joined in an order of their own, so SettingsOpened | Share gives "Share,
// SettingsOpened". Internal and All have names of their own instead of a list, User reads as
// Unknown, and a value without a name is written as its number.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PauseReasonNameTest,
    ::testing::Values(NameCase{PauseReason::None, "None"}, NameCase{PauseReason::User, "Unknown"},
                      NameCase{PauseReason::Internal, "Internal"}, NameCase{PauseReason::All, "All"},
                      NameCase{PauseReason::Unknown | PauseReason::Interstitial, "Unknown, Interstitial"},
                      NameCase{PauseReason::SettingsOpened | PauseReason::Share, "Share, SettingsOpened"},
                      NameCase{static_cast<PauseReason>(1024), "1024"}));

}  // namespace
}  // namespace Lanmere::Corvane::Core
