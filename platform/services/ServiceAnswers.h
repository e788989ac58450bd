#pragma once

#include <cstddef>
#include <functional>

namespace Platform::Services {

// How the stand-ins of outside SDKs hand their answers to the game's main thread, as the real SDKs
// do through a hidden object of their own: any thread may post an answer; the answers run in the
// order posted, on the main thread, in the per-frame update of a hidden host object that survives
// scene loads ("ServiceAnswers"). Stand-ins make the host from the main thread when they are first
// asked something (EnsureHost); without a running application the answers wait until RunPending.
class ServiceAnswers {
public:
    ServiceAnswers() = delete;

    // Any thread.
    static void Post(std::function<void()> answer);
    // Main thread: makes the host object when there is none (and an application runs).
    static void EnsureHost();
    // Main thread: runs every answer posted so far, including those posted meanwhile.
    static void RunPending();
    static std::size_t PendingCount();
    // Drops every waiting answer and forgets the host.
    static void ResetForTests();
};

}  // namespace Platform::Services
