/*
 * Starts real bash and Python processes through CommandExecutor and checks the output text, the
 * working folder, the passing of arguments and the time limit. Both programs must therefore be
 * present on the machine that runs the tests.
 */
#include "sdk/devtools/CommandExecutor.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

class CommandExecutorTest : public Tests::CorvaneFixture {
protected:
    std::string WriteScript(const std::string& text) {
        const auto path = scripts_.Path() / "tool.py";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(path) << text;
        return path.string();
    }
    Tests::TemporaryFolder scripts_;
};

TEST_F(CommandExecutorTest, BashRunsAboveTheDataFolderAndTrimsItsOutput) {
    std::string output;
    // The second command writes to the error stream, so its folder name must not turn up in the
    // output.
    CommandExecutor::ExecuteBashCommand("echo '  padded  '; pwd >&2", output);
    EXPECT_EQ(output, "padded");
    CommandExecutor::ExecuteBashCommand("pwd -P", output);
    // canonical resolves symbolic links just as pwd -P does; without that the two paths could
    // differ in text.
    EXPECT_EQ(output, std::filesystem::canonical(App().Data().Path() / "..").string());
}

TEST_F(CommandExecutorTest, PythonArgumentsArePassedOneByOne) {
    const std::string script = WriteScript("import sys\nprint('|'.join(sys.argv[1:]))\n");
    std::string output;
    // A space, quotes, a semicolon and an empty text would be split, lost or run as commands if
    // the arguments were joined into one shell line.
    CommandExecutor::RunPythonScript(script, output, {"two words", "\"q\"", "a; rm -rf /tmp/x", ""});
    // The last "|" stands before the empty argument. The line break stays, unlike with the bash
    // call, which trims.
    EXPECT_EQ(output, "two words|\"q\"|a; rm -rf /tmp/x|\n");
    CommandExecutor::RunPythonScript(script, output, {});
    EXPECT_EQ(output, "\n");
}

TEST_F(CommandExecutorTest, AFailingScriptAnswersItsErrorText) {
    const std::string script = WriteScript("import sys\nprint('partial')\nsys.stderr.write('broken')\nsys.exit(2)\n");
    std::string output;
    CommandExecutor::RunPythonScript(script, output, {});
    // On a non-zero exit the error text takes the place of the output, so "partial" is gone.
    EXPECT_EQ(output, "broken");
}

TEST_F(CommandExecutorTest, AHangingCommandFailsAtTheTimeLimit) {
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_THROW(CommandExecutor::ExecuteBashCommand("sleep 60"), CommandExecutor::CommandFailure);
    // Ten seconds is far below the 60 the command would sleep, so the command was cut off and did
    // not finish by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
