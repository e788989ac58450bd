#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DevTools {

// One run of a program, for the developer tools (never part of the game). The program gets its
// arguments as a vector, exactly as given: nothing is quoted, joined or read by a shell.
struct ProcessRequest {
    std::filesystem::path Program;           // absolute path of the executable
    std::vector<std::string> Arguments;      // argv[1..]
    std::filesystem::path WorkingDirectory;  // empty: the caller's
    std::chrono::milliseconds TimeLimit{5000};  // for the whole run, output included
};

struct ProcessResult {
    int ExitCode = -1;        // the exit status, or 128 + the signal that ended it
    bool TimedOut = false;    // the time limit ended it (the program was killed)
    std::string StandardOutput;
    std::string StandardError;
};

// Starts the program in a process group of its own and reads its standard output and standard
// error together until both close, then waits for it, all within the time limit; past the limit the
// whole group is killed and the result says TimedOut. Throws std::system_error when the program
// cannot be started (missing, not executable, bad working directory). Any thread; blocks the caller.
ProcessResult RunProcess(const ProcessRequest& request);

}  // namespace Platform::DevTools
