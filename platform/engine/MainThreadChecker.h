#pragma once

#include <cstdint>

namespace Platform::Engine {

// Asserts, in debug builds, that its owner is used on the thread that created it (or the thread it
// was last bound to). A background thread that sends an event or starts a routine is caught at the
// call, which the sanitizers cannot do. Compiled out when NDEBUG is defined: the class is then empty
// and every call does nothing. A failed check prints what was misused and aborts.
class MainThreadChecker {
public:
#ifndef NDEBUG
    MainThreadChecker() : owner_(CurrentThread()) {}
    // `what` names the owner in the failure message ("RoutineScheduler").
    void Check(const char* what) const {
        if (CurrentThread() != owner_) Fail(what);
    }
    // Binds the checker to the calling thread (an owner handed over before first use).
    void Rebind() { owner_ = CurrentThread(); }

private:
    static std::uintptr_t CurrentThread();
    [[noreturn]] static void Fail(const char* what);

    std::uintptr_t owner_;
#else
    void Check(const char*) const {}
    void Rebind() {}
#endif
};

}  // namespace Platform::Engine
