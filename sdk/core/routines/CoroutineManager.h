#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/routines/WebRequestOutcome.h"

namespace Lanmere::Corvane::Core::Internal {

// The SDK's routine host: one hidden object, "CoroutineManager", that survives scene loads and runs
// multi-frame routines for any SDK code, with ready-made routines that call an action after some
// frames, after some seconds of real time or once the network is reachable, and one that fetches a
// text over HTTP. The first use creates the host; if its object is destroyed anyway its routines end
// with it and the next use makes a new host. Starting a routine runs its first step inside the
// starting call, up to its first wait. An action that throws ends its routine and is logged by the
// engine's routine runner. Main thread only: other threads start routines through the main-thread
// queue.
class CoroutineManager final : public Platform::Engine::Cloneable<CoroutineManager> {
public:
    using Handle = Platform::Engine::RoutineHandle;
    using Routine = Platform::Engine::Routine;

    static CoroutineManager& Instance();

    static Handle Invoke(Routine routine);
    // Calls the factory at once and starts the routine it returns.
    static Handle Invoke(const std::function<Routine()>& factory);
    // A stopped routine never calls its action.
    static void Stop(const Handle& handle);

    // The action runs `frameCount` frames later; with 0 or less, inside this call.
    static Handle InvokeAfterFrames(std::function<void()> action, int frameCount);
    // The action runs once `seconds` of real (unscaled) time have passed.
    static Handle InvokeAfterSecondsRealtime(std::function<void()> action, float seconds);
    template <class T>
    static Handle InvokeAfterSecondsRealtime(std::function<void(T)> action, T value, float seconds) {
        return Invoke(InvokeAfterSecondsRealtimeIEnumerator(std::move(action), std::move(value), seconds));
    }
    // The action runs at the first per-frame test that finds ConnectionListener::Reachable true (at
    // once when it already is); the flag is the connectivity listener's last known state.
    static Handle InvokeAfterConnection(std::function<void()> action);
    // One HTTP GET of `url` with a time-out of `timeout` seconds (0: none), handed to the engine as
    // is. The callback gets the body on success and the empty text on any failure, through
    // SafeInvoke; `outcome`, when given, is called after it with the full outcome, so that a caller
    // can tell a failure from an empty body. Plain HTTP is refused except to loopback addresses.
    static Handle SendWebRequest(std::string url, Listener<void(std::string)> callback, int timeout,
                                 Listener<void(WebRequestOutcome)> outcome = {});

    // The routines of the operations above, not started.
    static Routine InvokeAfterFramesIEnumerator(std::function<void()> action, int frameCount);
    static Routine InvokeAfterSecondsRealtimeIEnumerator(std::function<void()> action, float seconds);
    template <class T>
    static Routine InvokeAfterSecondsRealtimeIEnumerator(std::function<void(T)> action, T value, float seconds) {
        co_await Platform::Engine::WaitSecondsRealtime{seconds};
        if (action) action(std::move(value));
    }
    static Routine InvokeAfterConnectionIEnumerator(std::function<void()> action);
    static Routine SendWebRequestIeEnumerator(std::string url, Listener<void(std::string)> callback, int timeout,
                                              Listener<void(WebRequestOutcome)> outcome = {});
};

}  // namespace Lanmere::Corvane::Core::Internal
