/*
 * Runs real Unix programs through RunProcess and checks the exit code, both outputs, the
 * time-limit flag, the working directory and the error for a program that does not exist. Each
 * test builds its own request and shares nothing with the others.
 */
#include "platform/devtools/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <system_error>

namespace Platform::DevTools {
namespace {

using namespace std::chrono_literals;

TEST(Process, ArgumentsReachTheProgramAsTheyAre) {
    ProcessRequest request;
    request.Program = "/usr/bin/printf";
    // printf reuses its format for each remaining argument, so each one appears in its own
    // brackets. A shell in between would expand $HOME and strip the quotes.
    request.Arguments = {"[%s]", "two words", "\"quoted\"", "$HOME", "; echo injected"};
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.StandardOutput, "[two words][\"quoted\"][$HOME][; echo injected]");
}

TEST(Process, BothPipesAreReadSoALoudProgramCannotBlock) {
    ProcessRequest request;
    request.Program = "/bin/sh";
    // 200 kB on standard error first: more than a pipe holds, so it only ends if stderr is drained.
    request.Arguments = {"-c", "head -c 200000 /dev/zero | tr '\\0' e >&2; echo done; exit 3"};
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.StandardOutput, "done\n");
    EXPECT_EQ(result.StandardError.size(), 200000u);
}

TEST(Process, TheTimeLimitEndsTheWholeRun) {
    ProcessRequest request;
    request.Program = "/bin/sh";
    request.Arguments = {"-c", "echo started; sleep 30 & sleep 30"};  // a child keeps the pipes open too
    request.TimeLimit = 300ms;
    const auto begin = std::chrono::steady_clock::now();
    const ProcessResult result = RunProcess(request);
    EXPECT_TRUE(result.TimedOut);
    // Output written before the limit is still returned.
    EXPECT_EQ(result.StandardOutput, "started\n");
    // Well above the 300 ms limit to allow for a slow machine, but well below 30 s, so waiting for
    // either sleep to finish fails the test.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
}

TEST(Process, TheWorkingDirectoryIsUsed) {
    ProcessRequest request;
    request.Program = "/bin/pwd";
    request.WorkingDirectory = "/tmp";
    EXPECT_EQ(RunProcess(request).StandardOutput, "/tmp\n");
}

TEST(Process, AMissingProgramIsAnError) {
    ProcessRequest request;
    request.Program = "/nonexistent/program";
    EXPECT_THROW(RunProcess(request), std::system_error);
}

}  // namespace
}  // namespace Platform::DevTools
