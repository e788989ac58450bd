#include "sdk/analytics/FirebaseRemoteConfigManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::Data {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using GameData::RemoteConfigManager;
using GameData::Internal::BaseRemoteConfigManager;
using Platform::Engine::LogType;
using Platform::Services::FetchFailureReason;
using Platform::Services::LastFetchStatus;

class FirebaseRemoteConfigManagerTest : public Tests::RemoteConfigFixture {
protected:
    std::optional<std::string> Key(std::string_view key) { return Reports().CustomKey(key); }
    // Reads the preference itself, so the tests see what was persisted and not just what the
    // manager holds in memory.
    std::string StoredVersion() { return App().Preferences().GetString(BaseRemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION); }
};

TEST_F(FirebaseRemoteConfigManagerTest, ASuccessfulFetchActivatesTheValuesAndRecordsTheOutcome) {
    // One non-empty value is enough: with "300" present the status is true and rc_fetch_empty is
    // "false", although the other value is empty.
    FetchWith({{"CRV_admin_key", ""}, {"initial_coin", "300"}});
    EXPECT_EQ(Service().Settings().FetchTimeoutInMilliseconds, 60000u);
    EXPECT_EQ(Service().Settings().MinimumFetchIntervalInMilliseconds, 0u);
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), true);
    EXPECT_EQ(RemoteConfigManager::GetIntValue("initial_coin", 0), 300);
    EXPECT_EQ(Key("last_rc_fetch"), "success");
    EXPECT_EQ(Key("last_rc_fetch_version"), App().Settings().Version);
    EXPECT_EQ(Key("rc_fetch_empty"), "false");
    EXPECT_EQ(StoredVersion(), App().Settings().Version);
    // The cached form is key, U+222B, value, with a newline between entries and none at the end.
    // An empty value keeps its entry, so the first line ends right after the separator.
    EXPECT_EQ(App().Preferences().GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY),
              "CRV_admin_key\u222B\ninitial_coin\u222B300");
}

TEST_F(FirebaseRemoteConfigManagerTest, ASuccessWithOnlyEmptyValuesLeavesTheStatusFalse) {
    // The status needs at least one non-empty value, while the stored version needs only a
    // successful fetch, so the two part ways here.
    FetchWith({{"a", ""}, {"b", ""}});
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), false);
    EXPECT_EQ(Key("rc_fetch_empty"), "true");
    EXPECT_EQ(StoredVersion(), App().Settings().Version) << "still a successful fetch";
}

TEST_F(FirebaseRemoteConfigManagerTest, AFailureNamesItsReasonAndTheLastSuccessfulVersion) {
    // Seeded so that the reported version can be told from the running one: a failure reports the
    // last version that fetched successfully.
    App().Preferences().SetString(BaseRemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION, "0.8.1");
    FetchWith({{"a", "1"}}, LastFetchStatus::Failure, FetchFailureReason::Throttled);
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), false);
    EXPECT_EQ(Key("last_rc_fetch"), "Throttled");
    EXPECT_EQ(Key("last_rc_fetch_version"), "0.8.1");
    // Emptiness is recorded for successes only, so after a failure the key is absent rather than
    // "false".
    EXPECT_FALSE(Key("rc_fetch_empty").has_value());
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/DATA: Remote config fetch failed"));
}

TEST_F(FirebaseRemoteConfigManagerTest, APendingFetchAndFailedSettingsStillEndTheFirstFetch) {
    // Failing settings must not hold back the fetch itself: the count still reaches 1, and the
    // pending result ends as false instead of leaving the status unset.
    Service().SetSettingsFail(true);
    FetchWith({{"a", "1"}}, LastFetchStatus::Pending);
    EXPECT_EQ(Service().FetchCount(), 1);
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), false);
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/DATA: Remote config fetch is pending"));
}

TEST_F(FirebaseRemoteConfigManagerTest, AValueHoldingTheSeparatorIsNotCached) {
    // Written to the cache, this value would give a line with two separators, which could not be
    // split back reliably. Just that entry is left out; "a" is still cached.
    FetchWith({{"a", "1"}, {"bad", "x\u222By"}});
    EXPECT_EQ(App().Preferences().GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY), "a\u222B1");
    EXPECT_EQ(RemoteConfigManager::GetStringValue("bad", ""), "x\u222By") << "the live value is still read";
    EXPECT_THAT(SdkLines(LogType::Warning), Contains("CORVANE/DATA: Remote config value of bad holds a separator and is not cached"));
}

struct PeriodicCase {
    double hoursSinceFetch;
    bool refetches;
};

void PrintTo(const PeriodicCase& c, std::ostream* os) { *os << c.hoursSinceFetch << " h"; }

class PeriodicFetchTest : public FirebaseRemoteConfigManagerTest, public ::testing::WithParamInterface<PeriodicCase> {};

// The hours component is what remains after whole days, not the total. 23.5 h gives 23 and
// refetches, 24.0 h is one day and 0 hours and does not, and 25.5 h gives 1 and does again.
TEST_P(PeriodicFetchTest, GoingToTheBackgroundRefetchesByTheHoursComponent) {
    FetchWith({{"a", "1"}});
    Service().SetFetchTime(Platform::DateTime::Now() - Platform::TimeSpan::FromHours(GetParam().hoursSinceFetch));
    // Called before the background case, so an age that is due, such as 1.5 h, shows that resuming
    // alone leaves the count at 1.
    Manager().PeriodicFetch(false);
    EXPECT_EQ(Service().FetchCount(), 1) << "resuming never refetches";
    Manager().PeriodicFetch(true);
    EXPECT_EQ(Service().FetchCount(), GetParam().refetches ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Hours, PeriodicFetchTest,
                         ::testing::Values(PeriodicCase{0.5, false}, PeriodicCase{1.5, true}, PeriodicCase{23.5, true},
                                           PeriodicCase{24.0, false}, PeriodicCase{25.5, true}));

TEST_F(FirebaseRemoteConfigManagerTest, TheIntervalKeyAndAnUnreadableFetchTimeDecideTheRefetch) {
    // The interval comes from the fetched values themselves. An age of 2.5 h has the hours
    // component 2, which is not above 3, so the fetch is skipped; without this key 1.5 h was
    // already enough.
    FetchWith({{"a", "1"}, {"CRV_rc_fetch_interval", "3"}});
    Service().SetFetchTime(Platform::DateTime::Now() - Platform::TimeSpan::FromHours(2.5));
    Manager().PeriodicFetch(true);
    EXPECT_EQ(Service().FetchCount(), 1) << "2 hours is not above 3";

    // When the fetch time can't be read, the manager refetches instead of skipping, and logs the
    // error as handled. The age is still 2.5 h, so only the failure can explain the second fetch.
    Service().SetInfoFailure("no information");
    Manager().PeriodicFetch(true);
    EXPECT_EQ(Service().FetchCount(), 2);
    EXPECT_THAT(SdkLines(LogType::Error), Contains("CORVANE/DATA: Handled:no information"));
}

TEST_F(FirebaseRemoteConfigManagerTest, APeriodicRefetchRaisesThePeriodicListenersAfterSixtySeconds) {
    int periodic = 0;
    int completed = 0;
    RemoteConfigManager::AddPeriodicFetchListener(Listener<void()>::FromCallable([&] { ++periodic; }));
    RemoteConfigManager::AddFetchListener(Listener<void(bool)>::FromCallable([&](bool) { ++completed; }));
    FetchWith({{"a", "1"}});
    ASSERT_EQ(completed, 1);
    // The new server value lets the cached text prove that the refetch stored its own result: "1"
    // becomes "2".
    Service().SetServerValues({{"a", "2"}});
    Service().SetFetchTime(Platform::DateTime::Now() - Platform::TimeSpan::FromHours(5));
    Manager().PeriodicFetch(true);
    Settle();
    EXPECT_EQ(completed, 2) << "the refetch's WaitForFetch raises the fetch listeners again";
    EXPECT_EQ(App().Preferences().GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY), "a\u222B2");
    EXPECT_EQ(periodic, 0);
    // The refetch has already finished and raised the fetch listeners, yet the periodic ones stay
    // silent until the clock has moved 60 seconds and a further step has run.
    AdvanceClock(60.0);
    Step();
    EXPECT_EQ(periodic, 1);
}

}  // namespace
}  // namespace Lanmere::Corvane::Data
