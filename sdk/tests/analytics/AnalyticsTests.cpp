#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Internal::AnalyticsManagerPlaceholder;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() { Analytics::ResetInstance(); }
    ~AnalyticsTest() override { Analytics::ResetInstance(); }

    AnalyticsManagerPlaceholder& Recorded() {
        AnalyticsManagerPlaceholder* placeholder = AnalyticsManagerPlaceholder::Current();
        EXPECT_NE(placeholder, nullptr);
        return *placeholder;
    }
};

TEST_F(AnalyticsTest, WithoutABridgeThePlaceholderKeepsEveryRequestInOrder) {
    Analytics::Init();
    Analytics::LogEvent("retention_1");
    Analytics::LogEvent("first_week_daily_login", {EventParam("day", 2), EventParam("active_day", 3)});
    Analytics::SetUserProperty("sessionCount", std::int64_t{12});
    Analytics::SetUserProperty("active_store", "unknown");
    Analytics::SetCustomKey("country", "us");

    auto& recorded = Recorded();
    EXPECT_TRUE(recorded.IsInitialized());
    const auto events = recorded.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "retention_1");
    EXPECT_FALSE(events[0].Parameters.has_value());
    ASSERT_TRUE(events[1].Parameters.has_value());
    EXPECT_EQ(*events[1].Parameters,
              (std::vector<EventParam>{EventParam("day", 2), EventParam("active_day", 3)}));
    EXPECT_EQ(recorded.UserProperty("sessionCount"), "12");
    EXPECT_EQ(recorded.UserProperty("active_store"), "unknown");
    EXPECT_EQ(recorded.CustomKey("country"), "us");
    EXPECT_EQ(recorded.UserProperty("missing"), std::nullopt);
}

TEST_F(AnalyticsTest, ExceptionsAreTakenFromAnyThreadAndOfAnyKind) {
    std::thread worker([] { Analytics::LogException(std::runtime_error("save failed")); });
    worker.join();
    Analytics::LogException(std::make_exception_ptr(42));
    Analytics::LogException(std::exception_ptr());

    EXPECT_EQ(Recorded().Exceptions(), (std::vector<std::string>{"save failed", "Unknown exception"}));
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
