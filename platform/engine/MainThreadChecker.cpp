/*
 * Identifies threads by the address of a thread-local variable, and aborts with a message when a
 * check fails.
 */
#include "platform/engine/MainThreadChecker.h"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>

namespace Platform::Engine {

std::uintptr_t MainThreadChecker::CurrentThread() {
    // Each running thread has its own marker, so no two share an address.
    static thread_local char marker;
    return reinterpret_cast<std::uintptr_t>(&marker);
}

void MainThreadChecker::Fail(const char* what) {
    std::fprintf(stderr, "MainThreadChecker: %s used on a thread other than the one that owns it\n",
                 what != nullptr ? what : "object");
    std::fflush(stderr);
    std::abort();
}

}  // namespace Platform::Engine
#endif
