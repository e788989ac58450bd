// The program's cold start, headless, each run in a fresh data folder: from process start to the
// end of the first frame (sovi --headless --frames 1, which then saves and exits), and from process
// start to the moment the loader has handed over to the first level's scene, the tutorial level's
// on a first launch (the line "Scene loaded: TutorialLevel" on the program's output; the run is then
// stopped with SIGTERM). Wall time of each run (manual
// time) and the run's peak resident memory (counter PeakRssMB, from the kernel's accounting of the
// finished child). Medians over the repetitions. SOVI_PROGRAM names the release build of sovi.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFolders.h"
#include "bench/SmokeRun.h"

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakRssMb = 0;
};

// Runs sovi with the arguments in a fresh data folder; with `untilLine`, reads its output until a line
// contains the text, stops the clock there and sends SIGTERM.
Run RunSovi(std::vector<std::string> arguments, const std::string& untilLine) {
    const std::string folder = FreshBenchFolder("sovi-coldstart");
    arguments.insert(arguments.begin(), SOVI_PROGRAM);
    arguments.push_back("--data-dir");
    arguments.push_back(folder + "/data");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);

    Run run;
    std::FILE* output = ::fdopen(pipeFds[0], "r");
    std::string line;
    bool seen = untilLine.empty();
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        if (!seen && line.find(untilLine) != std::string::npos) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seen = true;
            ::kill(pid, SIGTERM);
        }
        line.clear();
    }
    std::fclose(output);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (untilLine.empty()) run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
    std::filesystem::remove_all(folder);
    if (!seen) throw std::runtime_error("the program ended before \"" + untilLine + "\"");
    return run;
}

void Report(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& untilLine) {
    double peak = 0;
    for (auto _ : state) {
        const Run run = RunSovi(arguments, untilLine);
        state.SetIterationTime(run.seconds);
        if (run.peakRssMb > peak) peak = run.peakRssMb;
    }
    state.counters["PeakRssMB"] = peak;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) { Report(state, {"--headless", "--frames", "1"}, ""); }

void BM_ColdStartToLevelScene(benchmark::State& state) {
    Report(state, {"--headless", "--seconds", "10"}, "Scene loaded: TutorialLevel");
}

}  // namespace

BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(FixedCount(15));
BENCHMARK(BM_ColdStartToLevelScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(FixedCount(9));
