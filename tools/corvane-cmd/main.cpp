// corvane-cmd: the SDK developers' command runner on the desktop.
//
//     corvane-cmd bash "<command line>"
//     corvane-cmd python <script> [arguments…]
//
// Prints the captured output; exits 1 when the command cannot run or exceeds its time limit.
#include <iostream>
#include <string>
#include <vector>

#include "sdk/devtools/CommandExecutor.h"

int main(int argc, char** argv) {
    using Lanmere::Corvane::Tools::CommandExecutor;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || (args[0] != "bash" && args[0] != "python") || (args[0] == "bash" && args.size() != 2)) {
        std::cerr << "usage: corvane-cmd bash \"<command line>\" | corvane-cmd python <script> [arguments...]\n";
        return 2;
    }
    try {
        std::string output;
        if (args[0] == "bash") {
            CommandExecutor::ExecuteBashCommand(args[1], output);
        } else {
            CommandExecutor::RunPythonScript(args[1], output, std::vector<std::string>(args.begin() + 2, args.end()));
        }
        std::cout << output << (output.empty() || output.back() == '\n' ? "" : "\n");
        return 0;
    } catch (const CommandExecutor::CommandFailure& failure) {
        std::cerr << "corvane-cmd: " << failure.what() << "\n";
        return 1;
    }
}
