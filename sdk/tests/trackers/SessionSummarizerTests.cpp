/*
 * Plays through the sessions of a simulated player and checks which summary events the analytics
 * placeholder and AppsFlyer have recorded at each point. Tests move the clock or step frames
 * themselves, so a session ends by a pause above the 30-minute limit without any waiting. Launch
 * starts the trackers in order, Relaunch stands for a process that died and came back, and ShowAd
 * turns an ad into a pause with a reason. The trackers keep static state, which a relaunch resets,
 * while the saved session data has to carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/SessionSummarizer.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::AppPauseTracker;
using Core::PauseReason;
using Core::SessionTracker;

class SessionSummarizerTest : public Tests::CorvaneFixture {
protected:
    void Launch() {
        StepFrames(2);
        AppPauseTracker::Init();
        SessionTracker::Init();
        SessionSummarizer::Init();
    }
    // The process dies while paused and a new one starts `seconds` later.
    void Relaunch(double seconds) {
        // The pause has to come before the resets, as the totals gathered so far must outlast
        // them: the first test finds its revenue again two launches later.
        AppPauseTracker::NotifyPause(PauseReason::Unknown);
        SessionSummarizer::ResetForTests();
        SessionTracker::ResetForTests();
        AppPauseTracker::ResetForTests();
        AdvanceClock(seconds);
        Launch();
    }
    // The clock jumps between a pause and a resume with the same reason, so the whole gap counts
    // as that ad's running time.
    void ShowAd(PauseReason reason, double seconds) {
        AppPauseTracker::NotifyPause(reason);
        AdvanceClock(seconds);
        AppPauseTracker::NotifyResume(reason);
    }
    static std::vector<AppsFlyer::Event> AttributionSummaries() {
        std::vector<AppsFlyer::Event> found;
        for (const auto& e : AppsFlyer::Events()) {
            if (e.Name == "Session_Summary") found.push_back(e);
        }
        return found;
    }
    static std::vector<Internal::AnalyticsManagerPlaceholder::Event> Summaries() {
        return Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("Session_Summary");
    }
};

TEST_F(SessionSummarizerTest, TheFirstSessionEverIsSummedUpOnlyWithTheNext) {
    Launch();
    RevenueTracker::AddAdRevenue(1234.567f, AdType::Banner);
    RevenueTracker::AddIAPRevenue(2.5f);
    SessionSummarizer::LogSummary();  // still the first session ever
    EXPECT_TRUE(Summaries().empty());

    Relaunch(100);  // the same session continues
    EXPECT_TRUE(Summaries().empty());
    // Each ad's time is cut at a limit before it is added: 300 seconds of rewarded video count as
    // 180, and 300 of an interstitial as 120.
    ShowAd(PauseReason::RewardedVideo, 300);
    ShowAd(PauseReason::Interstitial, 300);
    ShowAd(PauseReason::Interstitial, 30);
    // The first dur of a list is the one that counts, so this adds 42.5 and not 51.5. The next
    // list has no dur and adds nothing.
    SessionSummarizer::AddLevelDuration({EventParam("lvl", 3), EventParam("dur", 42.5f), EventParam("dur", 9.0f)});
    SessionSummarizer::AddLevelDuration({EventParam("lvl", 4)});

    Relaunch(2000);  // a new session: the previous one is summed up
    const auto summaries = Summaries();
    ASSERT_EQ(summaries.size(), 1u);
    const auto& p = *summaries[0].Parameters;
    ASSERT_EQ(p.size(), 13u);
    const std::vector<std::string> keys = {"value", "value_iap", "currency", "dur", "f_lvl", "l_lvl", "uday",
                                           "inter_dur", "rewarded_dur", "level_dur", "fps", "spike", "unstable_dur"};
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(p[i].Key(), keys[i]);
    // Ad revenue is added in thousandths, so 1234.567 is reported as 1.234567, while the IAP
    // amount of 2.5 is reported unscaled.
    EXPECT_EQ(p[0], EventParam("value", 1.234567f));
    EXPECT_EQ(p[1], EventParam("value_iap", 2.5f));
    EXPECT_EQ(p[2], EventParam("currency", "USD"));
    EXPECT_EQ(p[7], EventParam("inter_dur", 150.0f));  // 120 + 30
    EXPECT_EQ(p[8], EventParam("rewarded_dur", 180.0f));
    EXPECT_EQ(p[9], EventParam("level_dur", 42.5f));
    // Sending the summary empties the accumulators, or the next session would count the same
    // amounts again.
    EXPECT_EQ(SessionSummarizer::AdRevenue(), 0);
    EXPECT_EQ(SessionSummarizer::RewardedVideoDuration(), 0);

    // The attribution summary follows five seconds of real time later, rounded to five decimals.
    StepFrames(4, 1.0);
    EXPECT_TRUE(AttributionSummaries().empty());
    // These frames bring the total from four to six seconds, past the delay.
    StepFrames(2, 1.0);
    ASSERT_EQ(AttributionSummaries().size(), 1u);
    EXPECT_EQ(AttributionSummaries()[0].Parameters,
              (std::vector<EventParam>{EventParam("af_revenue", 1.23457), EventParam("af_currency", "USD")}));
}

TEST_F(SessionSummarizerTest, ASessionStartInsideTheProcessSendsTheSummary) {
    Launch();
    // 2000 seconds exceed the 1800 of the limit, so the first session ever is closed here with a
    // summary of its own. The session that follows can then be summed up without another launch.
    Relaunch(2000);
    ASSERT_FALSE(SessionTracker::IsFirstSessionEver());
    ASSERT_EQ(Summaries().size(), 1u);
    RevenueTracker::AddAdRevenue(500, AdType::Rewarded);
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    AdvanceClock(1000);
    AppPauseTracker::NotifyResume(PauseReason::Unknown);
    StepFrames(2);
    EXPECT_EQ(Summaries().size(), 1u);  // back within 30 minutes: the session goes on
    // This pause is above the limit on its own. The 500 earned before the short pause still
    // belongs to the session it closes and arrives as 0.5.
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    AdvanceClock(2000);
    AppPauseTracker::NotifyResume(PauseReason::Unknown);
    StepFrames(2);
    const auto summaries = Summaries();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ((*summaries[1].Parameters)[0], EventParam("value", 0.5f));
}

TEST_F(SessionSummarizerTest, TheServiceLogListsTheAccumulators) {
    Launch();
    SessionSummarizer::SetSpikeCount(2);
    const std::string log = SessionSummarizer::GetServiceLog();
    // Searching backwards from position 0 can match at the very start alone, so the log must begin
    // with this text. The text stops before the session length's value, which stays unchecked.
    EXPECT_EQ(log.rfind("current level: 0\nactive day count: 1\nsession length: ", 0), 0u) << log;
    EXPECT_NE(log.find("\nspike count: 2\ntotal unstable duration: 0"), std::string::npos) << log;
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
