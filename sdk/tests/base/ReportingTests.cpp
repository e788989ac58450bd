/*
 * Sends one report of each kind through the static Reporting calls and then reads back what the
 * analytics side recorded. Ordinary events, user properties, custom keys and exceptions end up in
 * the placeholder manager, while attribution events end up in the AppsFlyer record. Both records
 * outlive a single call, so they are emptied before the first report.
 */
#include "sdk/core/base/Reporting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using GameData::EventParam;
using GameData::Internal::AnalyticsManagerPlaceholder;

class ReportingTest : public Tests::CorvaneFixture {
protected:
    // Instance() is called first and its result dropped, because Current() is dereferenced
    // straight after without a null check.
    static AnalyticsManagerPlaceholder& Analytics() {
        GameData::Analytics::Instance();
        return *AnalyticsManagerPlaceholder::Current();
    }
};

// Filled in by the SDK's type registration (the test main's), every report reaches the analytics
// call of the same name, with its parameters as given.
TEST_F(ReportingTest, EveryReportReachesAnalytics) {
    Analytics().ClearRecords();
    GameData::AppsFlyer::ResetForTests();

    Reporting::LogEvent("plain");
    Reporting::LogEvent("with", {EventParam("day", 3)});
    Reporting::SetUserProperty("text", "value");
    Reporting::SetUserProperty("number", std::int64_t{42});
    Reporting::SetCustomKey("key", "on");
    Reporting::LogException(std::runtime_error("object"));
    // An exception may come as an object or as a captured pointer; both are recorded by their
    // what() text.
    Reporting::LogException(std::make_exception_ptr(std::logic_error("captured")));
    Reporting::LogAttributionEvent("store", {EventParam("name", "x")});

    const auto events = Analytics().Events();
    // Eight reports were sent, yet two events are expected: the attribution event must not show up
    // here.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "plain");
    EXPECT_FALSE(events[0].Parameters.has_value()) << "logged without parameters, as Analytics::LogEvent(name)";
    EXPECT_EQ(events[1].Name, "with");
    EXPECT_EQ(events[1].Parameters, (Reporting::Parameters{EventParam("day", 3)}));
    EXPECT_EQ(Analytics().UserProperty("text"), "value");
    // The integer overload stores its number as text.
    EXPECT_EQ(Analytics().UserProperty("number"), "42");
    EXPECT_EQ(Analytics().CustomKey("key"), "on");
    EXPECT_EQ(Analytics().Exceptions(), (std::vector<std::string>{"object", "captured"}));
    ASSERT_EQ(GameData::AppsFlyer::Events().size(), 1u);
    EXPECT_EQ(GameData::AppsFlyer::Events()[0].Name, "store");
}

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
