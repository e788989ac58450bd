#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Platform::Engine::Tests {

// A display for the windows: the one in DISPLAY, or else an Xvfb server started for this test
// process (its number read from -displayfd once it is ready) and stopped when the process ends (the
// windows' connection lasts as long).
class VirtualDisplay {
public:
    VirtualDisplay() {
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0') {
            ready_ = true;
            return;
        }
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(pipeFds[0]);
            // The server's own output would hold the test's output open after the test ends.
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            const std::string fd = std::to_string(pipeFds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        if (server_ < 0) {
            close(pipeFds[0]);
            return;
        }
        std::string number;
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ready_ = true;
    }
    ~VirtualDisplay() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }
    bool Ready() const { return ready_; }

    static VirtualDisplay& Shared() {
        static VirtualDisplay display;
        return display;
    }

private:
    pid_t server_ = -1;
    bool ready_ = false;
};

}  // namespace Platform::Engine::Tests
