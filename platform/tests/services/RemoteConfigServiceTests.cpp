/*
 * Runs the config client against server values, a fetch outcome and a latency that the test sets,
 * then checks what the callback, Info() and the active values say. Fetches complete in the
 * background, so each test calls WaitForIdle before it reads a result. New server values become
 * visible only through a fetch that succeeds.
 */
#include "platform/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Platform::Services {
namespace {

// The tests share the default instance, so it is reset on both sides of each one. The reference is
// bound before the constructor body runs, so ResetForTests must leave that instance in place.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() { RemoteConfigService::ResetForTests(); }
    ~RemoteConfigServiceTest() override { RemoteConfigService::ResetForTests(); }
    RemoteConfigService& service = RemoteConfigService::DefaultInstance();
};

TEST_F(RemoteConfigServiceTest, WithoutAServiceAFetchFailsAndActivatesNothing) {
    service.SetServerValues({{"a", "1"}});
    std::atomic<int> calls = 0;
    // Adds 10 for an activation and 1 otherwise, so the sum shows both how often the callback ran
    // and with what: 1 is a single call with false.
    service.FetchAndActivateAsync([&](bool activated) { calls += activated ? 10 : 1; });
    service.WaitForIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(service.Info().LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.Info().LastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(service.Keys().empty());
}

TEST_F(RemoteConfigServiceTest, ASuccessfulFetchActivatesTheServerValuesOnTheClientsOwnThread) {
    service.SetServerValues({{"b", "2"}, {"a", ""}});
    service.SetFetchOutcome(LastFetchStatus::Success);
    service.SetLatency(std::chrono::milliseconds(5));
    std::atomic<bool> activated = false;
    std::thread::id completedOn;
    service.FetchAndActivateAsync([&](bool changed) {
        // A plain variable written on the client's thread; it may be read only after WaitForIdle.
        completedOn = std::this_thread::get_id();
        activated = changed;
    });
    service.WaitForIdle();
    EXPECT_TRUE(activated);
    EXPECT_NE(completedOn, std::this_thread::get_id());
    // Keys keep the order the server gave, not the alphabetical one.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(service.GetValue("b"), "2");
    // A missing key reads as an empty text, just like "a", whose value is empty; Keys() tells them
    // apart.
    EXPECT_EQ(service.GetValue("missing"), "");
    service.SetInfoFailure("boom");
    EXPECT_THROW((void)service.Info(), std::runtime_error);
}

TEST_F(RemoteConfigServiceTest, FetchesTooCloseTogetherAreThrottledAndASlowAnswerTimesOut) {
    RemoteConfigSettings settings;
    settings.MinimumFetchIntervalInMilliseconds = 60000;
    settings.FetchTimeoutInMilliseconds = 20;
    service.SetConfigSettingsAsync(settings, nullptr);
    service.SetFetchOutcome(LastFetchStatus::Success);
    service.SetServerValues({{"a", "1"}});
    service.FetchAndActivateAsync(nullptr);
    service.WaitForIdle();
    EXPECT_EQ(service.GetValue("a"), "1");

    service.SetServerValues({{"a", "2"}});
    std::atomic<int> calls = 0;
    // This comes well within 60000 ms of the first fetch, so it is refused and "a" stays "1".
    service.FetchAndActivateAsync([&](bool activated) { calls += activated ? 10 : 1; });
    service.WaitForIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(service.Info().LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.Info().LastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(service.GetValue("a"), "1");

    // With no minimum interval the next fetch is not throttled and meets the latency instead: 30 s
    // against a time-out of 20 ms.
    settings.MinimumFetchIntervalInMilliseconds = 0;
    service.SetConfigSettingsAsync(settings, nullptr);
    service.SetLatency(std::chrono::seconds(30));
    const auto asked = std::chrono::steady_clock::now();
    service.FetchAndActivateAsync([&](bool activated) { calls += activated ? 10 : 1; });
    service.WaitForIdle();
    // The 5 s limit leaves a slow machine ample room above 20 ms, yet stays far below the full 30
    // s.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));  // given up at the time-out
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(service.Info().LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.Info().LastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(service.GetValue("a"), "1");
}

}  // namespace
}  // namespace Platform::Services
