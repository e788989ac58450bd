/*
 * Calls the static Analytics functions with AnalyticsManagerPlaceholder as the current manager and
 * checks both results of each call: the placeholder's records and the SDK log. Requests go in
 * through Analytics and come back out through Recorded(), so each test makes its calls first and
 * reads afterwards. The fixture supplies SdkLines() for the log side.
 */
#include "sdk/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Internal::AnalyticsManagerPlaceholder;
using Platform::Engine::LogType;

class AnalyticsTest : public Tests::CorvaneFixture {
protected:
    AnalyticsManagerPlaceholder& Recorded() {
        AnalyticsManagerPlaceholder* placeholder = AnalyticsManagerPlaceholder::Current();
        EXPECT_NE(placeholder, nullptr);
        return *placeholder;
    }
};

TEST_F(AnalyticsTest, WithoutTheClientThePlaceholderAnswersEveryRequestWithItsLine) {
    // Must come before the first request, since the lines checked at the end are read back at Info
    // level.
    Core::Log::SetLogRate(Core::LogLevel::Info);
    Analytics::Init();
    Analytics::LogEvent("retention_1");
    Analytics::LogEvent("first_week_daily_login", {EventParam("day", 2), EventParam("active_day", 3)});
    // A pair whose parameters are nullopt ends up as an event without a parameter list, the same
    // as the call with a name alone.
    Analytics::LogEvent(std::pair<std::string, std::optional<Analytics::Parameters>>("pair_event", std::nullopt));
    Analytics::SetUserProperty("sessionCount", std::int64_t{12});
    Analytics::SetUserProperty("ratio", 0.25);
    Analytics::SetCustomKey("country", "us");
    Analytics::CrashlyticsLog("line");
    Analytics::LogIAPEvent("t", "gems", 1.0f, "EUR", 1.1f, 1);
    Analytics::LogAdImpressionEvent("p", "s", "u", "f", std::nullopt, "USD");

    auto& recorded = Recorded();
    EXPECT_TRUE(recorded.IsInitialized());
    const auto events = recorded.Events();
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].Parameters.has_value());
    EXPECT_EQ(*events[1].Parameters, (std::vector<EventParam>{EventParam("day", 2), EventParam("active_day", 3)}));
    EXPECT_EQ(events[2].Name, "pair_event");
    EXPECT_FALSE(events[2].Parameters.has_value());
    // Properties are kept as text whatever type was passed: the integer 12 reads "12" and 0.25
    // reads "0.25".
    EXPECT_EQ(recorded.UserProperty("sessionCount"), "12");
    EXPECT_EQ(recorded.UserProperty("ratio"), "0.25");
    EXPECT_EQ(Analytics::GetServiceLog(), "AnalyticsPlaceholder");
    EXPECT_EQ(Analytics::GetAppId(), "");
    const auto lines = SdkLines(LogType::Info);
    for (const char* line : {"CORVANE/DATA: Event retention_1 cannot be logged. Reason: AnalyticsPlaceholder",
                             "CORVANE/DATA: User property sessionCount cannot be set. Reason: AnalyticsPlaceholder",
                             "CORVANE/DATA: Custom key country cannot be set. Reason: AnalyticsPlaceholder",
                             "CORVANE/DATA: Message cannot be logged. Reason: AnalyticsPlaceholder",
                             "CORVANE/DATA: IAP Event cannot be logged. Reason: AnalyticsPlaceholder",
                             "CORVANE/DATA: Ad Impression Event cannot be logged. Reason: AnalyticsPlaceholder"}) {
        // Comparing the count with 1 fails on a repeated line as well as on a missing one.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    }
}

TEST_F(AnalyticsTest, ExceptionsAreTakenFromAnyThreadAndOfAnyKind) {
    std::thread worker([] { Analytics::LogException(std::runtime_error("save failed")); });
    // Joining before the next call fixes the order, so "save failed" is the first record.
    worker.join();
    // The pointer holds an int, which has no what() text, so the record reads "Unknown exception".
    // The null pointer after it leaves no record: three calls, two entries.
    Analytics::LogException(std::make_exception_ptr(42));
    Analytics::LogException(std::exception_ptr());

    EXPECT_EQ(Recorded().Exceptions(), (std::vector<std::string>{"save failed", "Unknown exception"}));
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
