#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/listeners/Listener.h"
#include "platform/runtime/SafeInvocation.h"

namespace Lanmere::Tandrel::Tools {

// How the framework and the game notify listener lists. Each listener of an action list is called
// by itself, in order, over the list value as it stood when the call began; a listener that throws
// is logged through the framework's Log facade with the tag "CTX" ("<method> method is broken.")
// and, outside debug builds, reported through the Analytics facade, and the next listener runs. In a
// debug build the exception is rethrown after the log line, nothing is reported and the listeners
// after the failing one are not called. Exceptions derived from std::exception are caught; anything
// else passes. A function list is called as a whole and yields the result type's default value
// when it fails. No state; main thread only.
class SafeListenerExtensions {
public:
    SafeListenerExtensions() = delete;

    // Action lists (zero to three arguments, the same for every listener).
    template <class... P, class... A>
    static void SafeInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        Guard::SafeInvoke(list, std::forward<A>(args)...);
    }

    // A sequence of listeners fixed by the caller (the buses' sorted follower lists).
    template <class... P, class... A>
    static void SafeInvoke(std::span<const Listener<void(P...)>> listeners, A&&... args) {
        Guard::SafeInvoke(listeners, std::forward<A>(args)...);
    }

    // As SafeInvoke, and returns the list without the listeners that failed (each failure removes
    // the last entry equal to the failing listener); null when none is left. The given list is not
    // changed: a caller that wants the failing listeners gone stores the result.
    template <class... P, class... A>
    [[nodiscard]] static ListenerList<void(P...)> CleanInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        return Guard::CleanInvoke(list, std::forward<A>(args)...);
    }

    // Function lists: the whole list in one call, its last listener's value; the result type's
    // default value for the null list and on failure (reported under the last listener's name).
    template <class R, class... P, class... A>
        requires(!std::is_void_v<R>)
    static R SafeInvoke(const ListenerList<R(P...)>& function, A&&... args) {
        return Guard::SafeInvoke(function, std::forward<A>(args)...);
    }

    // The shared failure step. Call it from inside the handler that caught `exception`: in a debug
    // build it rethrows that exception.
    static void OnCatch(const std::exception& exception, std::string_view methodName);

    // Whether failures propagate: the development-build flag of the engine's live application
    // (ApplicationSettings::IsDevelopmentBuild), read at every failure; false without an application.
    static bool IsDebugBuild();
    // Replaces where the flag is read from (tests); an empty function restores the engine's flag.
    static void SetDebugBuildSource(std::function<bool()> source);

private:
    // The loops themselves, shared with the SDK's helpers; this class supplies the failure step.
    using Guard = Platform::SafeInvocation<SafeListenerExtensions>;
};

// Shorthands: Tools::SafeInvoke(list, args…), Tools::CleanInvoke(list, args…).
template <class L, class... A>
decltype(auto) SafeInvoke(const L& list, A&&... args) {
    return SafeListenerExtensions::SafeInvoke(list, std::forward<A>(args)...);
}

template <class L, class... A>
[[nodiscard]] auto CleanInvoke(const L& list, A&&... args) {
    return SafeListenerExtensions::CleanInvoke(list, std::forward<A>(args)...);
}

}  // namespace Lanmere::Tandrel::Tools
