#include "sdk/devtools/CommandExecutor.h"

#include <filesystem>
#include <system_error>

#include "platform/devtools/Process.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"

namespace Lanmere::Corvane::Tools {
namespace {

// The folder above the running app's data folder; the caller's own folder without an app.
std::filesystem::path WorkingFolder() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Data().Path() / ".." : std::filesystem::path();
}

Platform::DevTools::ProcessResult Run(const char* program, std::vector<std::string> arguments,
                                      std::chrono::milliseconds timeLimit) {
    Platform::DevTools::ProcessRequest request;
    request.Program = program;
    request.Arguments = std::move(arguments);
    request.WorkingDirectory = WorkingFolder();
    request.TimeLimit = timeLimit;
    Platform::DevTools::ProcessResult result;
    try {
        result = Platform::DevTools::RunProcess(request);
    } catch (const std::system_error& failure) {
        throw CommandExecutor::CommandFailure(failure.what());
    }
    if (result.TimedOut) {
        throw CommandExecutor::CommandFailure(std::string(program) + " did not end within " +
                                              std::to_string(timeLimit.count()) + " ms");
    }
    return result;
}

std::string Trim(const std::string& text) {
    constexpr const char* space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void CommandExecutor::ExecuteBashCommand(const std::string& command) {
    std::string output;
    ExecuteBashCommand(command, output);
}

void CommandExecutor::ExecuteBashCommand(const std::string& command, std::string& output) {
    output = Trim(Run(BASH, {"-c", command}, BASH_TIME_LIMIT).StandardOutput);
}

void CommandExecutor::RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args) {
    std::string output;
    RunPythonScript(scriptPath, output, args);
}

void CommandExecutor::RunPythonScript(const std::string& scriptPath, std::string& output,
                                      const std::vector<std::string>& args) {
    std::vector<std::string> arguments{scriptPath};
    arguments.insert(arguments.end(), args.begin(), args.end());
    const auto result = Run(PYTHON, std::move(arguments), PYTHON_TIME_LIMIT);
    output = result.ExitCode == 0 ? result.StandardOutput : result.StandardError;
}

}  // namespace Lanmere::Corvane::Tools
