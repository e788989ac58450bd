#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "platform/runtime/Listener.h"
#include "platform/runtime/SafeInvocation.h"

namespace Lanmere::Corvane {

// The SDK's listener lists are the platform's generic ones.
using Platform::Listener;
using Platform::ListenerList;

}  // namespace Lanmere::Corvane

// Binds a member function as an SDK listener, keeping the method's name for failure reports:
//     CORVANE_LISTENER(this, &OrientationWatcher::OnPauseChanged)
#define CORVANE_LISTENER(receiver, method) PLATFORM_LISTENER(receiver, method)

namespace Lanmere::Corvane::Tools::Internal {

// How the SDK notifies its listener lists. Each listener is called by itself, in order, over the
// list value as it stood when the call began; a listener that throws is logged at error level under
// "EXEC" ("<method> method is broken.") and reported to crash reporting, and the next one runs. In a
// debug build (Initializer::IsDebug) the exception is rethrown after the log line instead: nothing
// is reported and the listeners after the failing one are not called. Exceptions derived from
// std::exception are caught; anything else passes. Action lists only (no listeners that return a
// value). No locks: listeners run on the caller's thread.
//
// A service that notifies keeps two lists per notification, an ordinary one (emptied at every scene
// unload) and a persistent one; it calls the ordinary list first, then the persistent one.
class ListenerControlExtensions {
public:
    ListenerControlExtensions() = delete;

    template <class... P, class... A>
    static void SafeInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        Guard::SafeInvoke(list, std::forward<A>(args)...);
    }

    // One listener by itself, guarded the same way (the main-thread queue runs its actions so).
    template <class... P, class... A>
    static void SafeInvoke(const Listener<void(P...)>& listener, A&&... args) {
        Guard::SafeInvoke(listener, std::forward<A>(args)...);
    }

    // As SafeInvoke, and returns the list without the listeners that failed (each failure removes
    // the last entry equal to it, before the failure is logged); null when none is left. The caller
    // stores the result if it wants the failing listeners gone.
    template <class... P, class... A>
    [[nodiscard]] static ListenerList<void(P...)> CleanInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        return Guard::CleanInvoke(list, std::forward<A>(args)...);
    }

    // The shared failure step. Call it from inside the handler that caught `exception`: in a debug
    // build it rethrows that exception.
    static void OnCatch(const std::exception& exception, std::string_view methodName);

private:
    // The loops themselves, shared with the framework's helpers; this class supplies the failure step.
    using Guard = Platform::SafeInvocation<ListenerControlExtensions>;
};

// Shorthands: Tools::Internal::SafeInvoke(list, args…), CleanInvoke(list, args…).
template <class L, class... A>
void SafeInvoke(const L& list, A&&... args) {
    ListenerControlExtensions::SafeInvoke(list, std::forward<A>(args)...);
}

template <class L, class... A>
[[nodiscard]] auto CleanInvoke(const L& list, A&&... args) {
    return ListenerControlExtensions::CleanInvoke(list, std::forward<A>(args)...);
}

}  // namespace Lanmere::Corvane::Tools::Internal
