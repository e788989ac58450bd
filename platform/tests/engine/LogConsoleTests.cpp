/*
 * Sends entries through the global log and compares what arrives at its outlets: sinks, the log
 * file and the terminal. The captured log is a reference to a list that grows as entries come in,
 * so it is taken before anything is logged.
 */
#include "platform/engine/LogConsole.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

using LogConsoleTest = Tests::EngineFixture;

TEST_F(LogConsoleTest, EntriesReachSinksWithTheirKinds) {
    const auto& log = CaptureLog();
    LogConsole::Info("one");
    LogConsole::Warning("two");
    LogConsole::Error("three");
    LogConsole::Exception(std::make_exception_ptr(std::out_of_range("four")));
    // The value thrown is no std::exception and has no message to read, so a fixed text stands in
    // for it; a standard exception is shown with its type name, written with a dot.
    LogConsole::Exception(std::make_exception_ptr(42));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].Type, LogType::Info);
    EXPECT_EQ(log[1].Type, LogType::Warning);
    EXPECT_EQ(log[2].Type, LogType::Error);
    EXPECT_EQ(log[3].Type, LogType::Exception);
    EXPECT_EQ(log[3].Message, "std.out_of_range: four");
    EXPECT_EQ(log[4].Message, "Unknown exception");
}

TEST_F(LogConsoleTest, SinkThatLogsIsNotCalledAgainAndRemovedSinkHearsNothing) {
    int calls = 0;
    // The sink logs from within its own call. The entry made there is not passed back to it, which
    // prevents endless recursion and leaves the count at 1.
    const int id = LogConsole::AddSink([&](const LogEntry&) {
        ++calls;
        LogConsole::Info("from inside a sink");
    });
    LogConsole::Info("outer");
    LogConsole::RemoveSink(id);
    LogConsole::Info("after removal");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogConsoleTest, LogFileReceivesEveryEntry) {
    const auto path = DataFolder() / "engine.log";
    ASSERT_TRUE(LogConsole::OpenLogFile(path));
    LogConsole::Info("hello");
    LogConsole::Error("bad");
    // Closing first makes sure that buffered text has reached the disk before the file is read.
    LogConsole::CloseLogFile();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // An error gets its kind as a prefix, a plain info entry does not.
    EXPECT_EQ(text.str(), "hello\nError: bad\n");
    EXPECT_FALSE(LogConsole::OpenLogFile(DataFolder() / "missing" / "engine.log"));
}

// The terminal shows what a player or tester reads; the developer's debug entries reach only the log
// file and the sinks.
TEST_F(LogConsoleTest, DebugEntriesStayOutOfTheTerminal) {
    const auto& log = CaptureLog();
    const auto path = DataFolder() / "engine.log";
    ASSERT_TRUE(LogConsole::OpenLogFile(path));
    LogConsole::SetStderrEnabled(true);
    testing::internal::CaptureStderr();
    LogConsole::Debug("made a thing");
    LogConsole::Info("a level started");
    // Ends the capture begun above, so stderr is restored before the checks report anything.
    const std::string terminal = testing::internal::GetCapturedStderr();
    LogConsole::CloseLogFile();
    EXPECT_EQ(terminal, "a level started\n");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "made a thing\na level started\n");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Type, LogType::Debug);
    EXPECT_EQ(log[0].Message, "made a thing");
}

}  // namespace
}  // namespace Platform::Engine
