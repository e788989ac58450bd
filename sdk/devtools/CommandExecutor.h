#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lanmere::Corvane::Tools {

// A desktop tool for the SDK's developers: runs a shell command line or a Python script in the
// folder above the app's data folder and captures its output. It is built into the developer tool
// target only, never into the game. Programs get their arguments as a vector (the command line is
// the one argument after "-c"; a script's arguments are passed one by one, never joined or quoted).
// Both output pipes are read together within a real time limit; a program still running at the
// limit is killed and the call fails. Failures (no shell or interpreter, the time limit) raise
// CommandFailure. Blocks the caller.
class CommandExecutor {
public:
    CommandExecutor() = delete;

    static constexpr const char* BASH = "/bin/bash";
    static constexpr const char* PYTHON = "/usr/bin/python3";
    static constexpr std::chrono::milliseconds BASH_TIME_LIMIT{5000};
    static constexpr std::chrono::milliseconds PYTHON_TIME_LIMIT{std::chrono::minutes(5)};

    class CommandFailure : public std::runtime_error {
    public:
        explicit CommandFailure(const std::string& message) : std::runtime_error(message) {}
    };

    // "/bin/bash" "-c" command; the output is the standard output with surrounding white space trimmed.
    static void ExecuteBashCommand(const std::string& command);
    static void ExecuteBashCommand(const std::string& command, std::string& output);

    // "/usr/bin/python3" scriptPath args…; the output is the standard output, or the standard error
    // when the script exits with a code other than 0.
    static void RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args);
    static void RunPythonScript(const std::string& scriptPath, std::string& output, const std::vector<std::string>& args);
};

}  // namespace Lanmere::Corvane::Tools
