#pragma once

#include <exception>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/runtime/Listener.h"

namespace Platform {

// Guarded notification of listener lists, for the layers' safe-invocation helpers. Each listener of
// an action list is called by itself, in order, over the list value as it stood when the call began,
// with the same arguments; a listener that throws an exception derived from std::exception is handed
// to the layer's failure step, and the next listener runs. Anything else passes.
//
// `FailureStep` supplies `static void OnCatch(const std::exception&, std::string_view methodName)`,
// called from inside the handler that caught the exception: it logs and reports as its layer does,
// and may rethrow (std::rethrow_exception(std::current_exception())), which ends the notification
// there. No state; listeners run on the caller's thread.
template <class FailureStep>
class SafeInvocation {
public:
    SafeInvocation() = delete;

    // One listener; nothing for an empty one.
    template <class... P, class... A>
    static void SafeInvoke(const Listener<void(P...)>& listener, A&&... args) {
        if (listener.IsEmpty()) return;
        Guarded(listener, args...);
    }

    // A sequence of listeners fixed by the caller.
    template <class... P, class... A>
    static void SafeInvoke(std::span<const Listener<void(P...)>> listeners, A&&... args) {
        for (const auto& listener : listeners) Guarded(listener, args...);
    }

    template <class... P, class... A>
    static void SafeInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        if (list.IsNull()) return;
        const ListenerList<void(P...)> snapshot = list;  // keeps the entries alive for the whole call
        SafeInvoke(snapshot.Listeners(), args...);
    }

    // As SafeInvoke, and returns the list without the listeners that failed (each failure removes
    // the last entry equal to the failing listener before the failure step runs); null when none is
    // left. The given list is not changed.
    template <class... P, class... A>
    [[nodiscard]] static ListenerList<void(P...)> CleanInvoke(const ListenerList<void(P...)>& list, A&&... args) {
        const ListenerList<void(P...)> snapshot = list;
        ListenerList<void(P...)> result = snapshot;
        for (const auto& listener : snapshot.Listeners()) {
            try {
                listener(args...);
            } catch (const std::exception& exception) {
                result = result.Remove(listener);
                FailureStep::OnCatch(exception, listener.MethodName());
            }
        }
        return result;
    }

    // A function list: the whole list in one call, its last listener's value; the result type's
    // default value for the null list and on failure (handed on under the last listener's name).
    template <class R, class... P, class... A>
        requires(!std::is_void_v<R>)
    static R SafeInvoke(const ListenerList<R(P...)>& function, A&&... args) {
        static_assert(std::is_default_constructible_v<R>, "a function list's result needs a default value");
        if (function.IsNull()) return R{};
        const ListenerList<R(P...)> snapshot = function;
        try {
            return snapshot(args...);
        } catch (const std::exception& exception) {
            FailureStep::OnCatch(exception, snapshot.Listeners().back().MethodName());
            return R{};
        }
    }

private:
    template <class... P, class... A>
    static void Guarded(const Listener<void(P...)>& listener, A&... args) {
        try {
            listener(args...);
        } catch (const std::exception& exception) {
            FailureStep::OnCatch(exception, listener.MethodName());
        }
    }
};

}  // namespace Platform
