/*
 * Runs a program to its end or to a time limit and collects its output and exit code. RunProcess
 * makes two pipes, starts the program in its own process group, reads both pipes together until
 * they close, and then waits for the exit. One deadline covers reading and waiting. A run that
 * passes it is killed as a group and reaped, and keeps the output read so far. Small owner types
 * release the descriptors and spawn settings on each way out, exceptions included.
 */
#include "platform/devtools/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace Platform::DevTools {
namespace {

// Closes its descriptor when it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    void Close() {
        // A negative value means no descriptor, so closing twice or closing an empty one has no
        // effect.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Descriptor read;
    Descriptor write;
};

void MakePipe(Pipe& pipe) {
    int fds[2];
    // Close-on-exec keeps the pipe ends themselves out of the started program; the copies made by
    // dup2 on its standard streams do not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pipe.read.Reset(fds[0]);
    pipe.write.Reset(fds[1]);
}

// Destroys the spawn attributes and file actions however the start ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Follows the shell's convention for signals: a program ended by SIGKILL, number 9, gives 137.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

ProcessResult RunProcess(const ProcessRequest& request) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + request.TimeLimit;

    Pipe out;
    Pipe err;
    MakePipe(out);
    MakePipe(err);

    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, out.write.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, err.write.Get(), STDERR_FILENO);
    // The program reads end of file at once instead of waiting for input from the caller's
    // terminal.
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!request.WorkingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(&setup.actions, request.WorkingDirectory.c_str());
    }
    // Group 0 makes the program the leader of a new group whose id is its pid, which the kill at
    // the time limit relies on.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&setup.attributes, 0);

    const std::string program = request.Program.string();
    // The array only borrows its characters from program and request.Arguments, which both outlive
    // the spawn call. It must end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : request.Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    // posix_spawn returns its error number rather than setting errno.
    if (started != 0) throw std::system_error(started, std::generic_category(), "cannot start " + program);
    // While the caller held a write end, the pipes would never report end of file and the loop
    // below would run to the deadline.
    out.write.Close();
    err.write.Close();

    ProcessResult result;
    std::array<pollfd, 2> watched{pollfd{out.read.Get(), POLLIN, 0}, pollfd{err.read.Get(), POLLIN, 0}};
    std::array<std::string*, 2> targets{&result.StandardOutput, &result.StandardError};
    std::array<char, 4096> buffer{};
    int open = 2;
    // Watching both pipes at once keeps the program from blocking on one full pipe while the other
    // is being read. A child process that inherited the pipes keeps them open even after the
    // program itself has ended.
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Whole milliseconds are counted, so a rest under 1 ms is already a timeout.
        if (left <= 0) {
            result.TimedOut = true;
            break;
        }
        const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left));
        if (ready < 0) {
            if (errno == EINTR) continue;
            result.TimedOut = true;  // cannot watch the pipes any longer: end the run
            break;
        }
        for (std::size_t i = 0; i < watched.size(); ++i) {
            // A hang-up also sets revents, so reading goes on in pieces of up to 4096 bytes until
            // the rest is drained and read returns 0.
            if (watched[i].fd < 0 || watched[i].revents == 0) continue;
            const ssize_t count = ::read(watched[i].fd, buffer.data(), buffer.size());
            if (count > 0) {
                targets[i]->append(buffer.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
                watched[i].fd = -1;  // closed: poll skips negative descriptors
                --open;
            }
        }
    }

    int status = 0;
    if (!result.TimedOut) {
        // Both pipes closed; the program may still be running (it closed them itself).
        while (true) {
            // Asks without blocking, about every 2 ms, so that the deadline still holds for a
            // program that closed its output early.
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            if (done < 0 && errno != EINTR) break;
            if (Clock::now() >= deadline) {
                result.TimedOut = true;
                break;
            }
            ::usleep(2000);
        }
    }
    // The negative pid addresses the whole group, so child processes still in it end too. The
    // blocking wait then collects the killed program, so that no zombie is left.
    if (result.TimedOut) {
        ::kill(-pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    result.ExitCode = ExitCodeOf(status);
    return result;
}

}  // namespace Platform::DevTools
