/*
 * Checks the static Log calls: the shape of a line, the conversion of messages to text, the
 * filtering by level and the repeated critical error. The logger is made on first use and takes
 * its starting level from the debug and admin flags at that moment, so tests set flags first and
 * touch Log afterwards. Entries gives the raw engine log, including the logger's own announcement,
 * while SdkLines gives the first line of the SDK's entries, without the time. Tests that count raw
 * entries therefore create the logger and clear the log beforehand.
 */
#include "sdk/core/logging/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::LogType;
using Internal::Tag;

class LogTest : public Tests::CorvaneFixture {
protected:
    // The offset is process-wide; undoing it here also covers a test that leaves early through a
    // failed ASSERT.
    ~LogTest() override { Platform::DateTime::SetLocalOffsetForTests(std::nullopt); }
};

TEST_F(LogTest, LineIsDomainTagSeparatorMessageThenTheLocalTime) {
    Platform::DateTime::SetLocalOffsetForTests(Platform::TimeSpan::FromHours(2));
    auto settings = TestSettings();
    settings.StartUtc = Platform::DateTime(2026, 3, 1, 12, 3, 7, 250, Platform::DateTimeKind::Utc);
    // The start time is read from the settings when the application starts, so changing it takes a
    // restart.
    Restart(settings);
    Log::Level();  // the logger is made (and announced)
    ClearLog();
    Log::Any(Tag::DATA, "ready");
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].Type, LogType::Info);
    EXPECT_EQ(Entries()[0].Message, "CORVANE/DATA: ready\n14:03:07.250");
}

// Null gives an empty message, whether it comes as a typed pointer or as nullptr. A bool is
// written "True", a class goes through its ToString and an exception through what(). No level is
// set, because Any writes even when the log is suppressed.
TEST_F(LogTest, MessagesOfAnyKindAreTurnedIntoText) {
    struct Named {
        std::string ToString() const { return "named"; }
    };
    const char* none = nullptr;
    Log::Any("T", none);
    Log::Any("T", nullptr);
    Log::Any("T", 42);
    Log::Any("T", 0.5);
    Log::Any("T", true);
    Log::Any("T", Named{});
    Log::Any("T", std::runtime_error("broken"));
    EXPECT_EQ(SdkLines(), (std::vector<std::string>{"CORVANE/T: ", "CORVANE/T: ", "CORVANE/T: 42", "CORVANE/T: 0.5",
                                                    "CORVANE/T: True", "CORVANE/T: named", "CORVANE/T: broken"}));
}

// Which operations write at each level: Verbose, Info, Warning, Error, Exception, Severe, Any.
struct LevelCase {
    LogLevel level;
    std::vector<std::string> expected;
};

class LogLevelTest : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

// A level lets through its own operation and the more serious ones; Exception is tested as an
// Error. Severe and Any ignore the level, so they end every expected list.
TEST_P(LogLevelTest, LevelTestedOperationsWriteFromTheirLevelOn) {
    Log::SetLogRate(GetParam().level);
    Log::Verbose("T", "verbose");
    Log::Info("T", "info");
    Log::Warning("T", "warning");
    Log::Error("T", "error");
    // Adds one line to the expected list, although it makes two engine entries: the exception
    // itself is written without the domain prefix, so SdkLines leaves it out.
    Log::Exception("T", std::runtime_error("thrown"));
    Log::Severe("T", "severe");
    Log::Any("T", "any");
    EXPECT_EQ(SdkLines(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevelTest,
    ::testing::Values(
        LevelCase{LogLevel::Suppress, {"CORVANE/T: severe", "CORVANE/T: any"}},
        LevelCase{LogLevel::Error,
                  {"CORVANE/T: error", "CORVANE/T: Exception occurred:", "CORVANE/T: severe", "CORVANE/T: any"}},
        LevelCase{LogLevel::Warning,
                  {"CORVANE/T: warning", "CORVANE/T: error", "CORVANE/T: Exception occurred:", "CORVANE/T: severe",
                   "CORVANE/T: any"}},
        LevelCase{LogLevel::Info, {"CORVANE/T: info", "CORVANE/T: warning", "CORVANE/T: error",
                                   "CORVANE/T: Exception occurred:", "CORVANE/T: severe", "CORVANE/T: any"}},
        LevelCase{LogLevel::Verbose, {"CORVANE/T: verbose", "CORVANE/T: info", "CORVANE/T: warning",
                                      "CORVANE/T: error", "CORVANE/T: Exception occurred:", "CORVANE/T: severe",
                                      "CORVANE/T: any"}}));

// Four visible calls give five entries, because Exception writes its announcing line and then the
// exception itself. Info is filtered at Warning level, so the indexes start with the warning.
TEST_F(LogTest, EntriesCarryTheirKindAndExceptionsFollowTheirLine) {
    Log::SetLogRate(LogLevel::Warning);
    ClearLog();
    Log::Info(Tag::DATA, "hidden");
    Log::Warning(Tag::DATA, "careful");
    Log::Error(Tag::DATA, "failed");
    Log::Exception(Tag::EXECUTION, std::invalid_argument("bad input"));
    Log::Severe(Tag::DATA, "lost");
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].Type, LogType::Warning);
    EXPECT_EQ(Tests::FirstLine(entries[0].Message), "CORVANE/DATA: careful");
    EXPECT_EQ(entries[1].Type, LogType::Error);
    EXPECT_EQ(entries[2].Type, LogType::Error);
    EXPECT_EQ(Tests::FirstLine(entries[2].Message), "CORVANE/EXEC: Exception occurred:");
    EXPECT_EQ(entries[3].Type, LogType::Exception);
    // The exception entry has no domain, tag or time, and its type name is written with a dot in
    // place of the C++ scope operator.
    EXPECT_EQ(entries[3].Message, "std.invalid_argument: bad input");
    // Severe has no engine type of its own and arrives as an Error.
    EXPECT_EQ(entries[4].Type, LogType::Error);
}

TEST_F(LogTest, SilentTwinsBehaveAsTheirPlainForms) {
    Log::SetLogRate(LogLevel::Info);
    Log::InfoSilent("T", "a");
    // The silent forms obey the level as well: at Info this line is dropped.
    Log::VerboseSilent("T", "hidden");
    Log::WarningSilent("T", "b");
    Log::ErrorSilent("T", "c");
    Log::AnySilent("T", "d");
    EXPECT_EQ(SdkLines(), (std::vector<std::string>{"CORVANE/T: a", "CORVANE/T: b", "CORVANE/T: c", "CORVANE/T: d"}));
}

TEST_F(LogTest, AFilteredMessageIsNeverBuilt) {
    int built = 0;
    // A callable may be passed in place of a text; it is called after the level test has passed,
    // so a costly message costs nothing when filtered.
    auto message = [&built] {
        ++built;
        return std::string("costly");
    };
    Log::SetLogRate(LogLevel::Warning);
    Log::Info("T", message);
    Log::Verbose("T", message);
    EXPECT_EQ(built, 0);
    Log::Warning("T", message);
    // Still one after the write: the callable runs once per written line.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SdkLines(), std::vector<std::string>{"CORVANE/T: costly"});
}

TEST_F(LogTest, ReleaseBuildStartsSuppressedAndALaterDebugFlagChangesNothing) {
    // This first call makes the logger and fixes its level while the debug flag is off. Setting
    // the flag afterwards has no effect; SetLogRate is what can still change the level.
    EXPECT_EQ(Log::Level(), LogLevel::Suppress);
    Internal::Initializer::IsDebug = true;
    EXPECT_EQ(Log::Level(), LogLevel::Suppress);
    Log::SetLogRate(LogLevel::Verbose);
    Log::Verbose("T", "now");
    EXPECT_EQ(SdkLines(), std::vector<std::string>{"CORVANE/T: now"});
}

// Flags as they stand when the logger is made, and the level it should start with.
struct StartCase {
    bool debug;
    bool admin;
    bool verbose;
    LogLevel expected;
};

class LogStartLevelTest : public LogTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LogStartLevelTest, LevelIsFixedWhenTheLoggerIsMade) {
    Internal::Initializer::IsDebug = GetParam().debug;
    Admin::SuperUser::SetActiveForTests(GetParam().admin);
    Admin::SuperUser::SetVerboseModeForTests(GetParam().verbose);
    // The flags must be set before this call, since it is the one that makes the logger.
    EXPECT_EQ(Log::Level(), GetParam().expected);
}

// Verbose mode counts only together with debug or admin: alone it leaves the log suppressed.
// Either of the two gives Info, and with verbose mode it gives Verbose.
INSTANTIATE_TEST_SUITE_P(Starts, LogStartLevelTest,
                         ::testing::Values(StartCase{false, false, false, LogLevel::Suppress},
                                           StartCase{false, false, true, LogLevel::Suppress},
                                           StartCase{true, false, false, LogLevel::Info},
                                           StartCase{true, false, true, LogLevel::Verbose},
                                           StartCase{false, true, false, LogLevel::Info},
                                           StartCase{false, true, true, LogLevel::Verbose}));

TEST_F(LogTest, TheLoggerIsAnnouncedOnceWhenMade) {
    Log::Any("T", "a");
    Log::Any("T", "b");
    // The announcement goes to the engine log as Debug and appears although the log starts
    // suppressed, so it does not pass the level test.
    EXPECT_EQ(CountEntries(LogType::Debug, "Instance created: LogPlaceholder"), 1);
}

TEST_F(LogTest, CriticalErrorWritesAtOnceAndThenTenTimesASecond) {
    Step();  // the application runs
    ClearLog();
    Log::CriticalError("T", "disk full");
    // The first line is written by the call itself, before any frame has passed.
    EXPECT_EQ(SdkLines(LogType::Error).size(), 1u);
    StepFrames(10, 0.1);
    const auto lines = SdkLines(LogType::Error);
    // One line at once plus one for each of the ten frames of 0.1 seconds makes eleven.
    EXPECT_EQ(lines.size(), 11u);
    for (const auto& line : lines) EXPECT_EQ(line, "CORVANE/T: disk full");
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
