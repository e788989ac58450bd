/*
 * Runs the SDK's routines on one game object that survives scene loads, so a routine is not tied
 * to the scene it was started in. The delayed calls and web requests wrap their callback in a
 * coroutine and pass it through Invoke to that host. The handle that comes back is what Stop takes
 * to end the routine early.
 */
#include "sdk/core/routines/CoroutineManager.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/WebRequest.h"
#include "sdk/core/routines/RoutineHooks.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::ObjectRef;
using ::Lanmere::Corvane::Tools::Internal::SafeInvoke;

ObjectRef<CoroutineManager>& Host() {
    static ObjectRef<CoroutineManager> host;
    return host;
}

}  // namespace

// Creates the host on first use, and again whenever the stored reference no longer yields a live
// one.
CoroutineManager& CoroutineManager::Instance() {
    auto& host = Host();
    if (CoroutineManager* live = host.Get()) return *live;
    auto& object = Platform::Engine::GameObject::Create("CoroutineManager");
    auto& manager = object.AddComponent<CoroutineManager>();
    object.SurviveSceneLoads();
    host = &manager;
    return manager;
}

CoroutineManager::Handle CoroutineManager::Invoke(Routine routine) { return Instance().StartRoutine(std::move(routine)); }

// The host is fetched before the factory runs, so a factory that itself calls Invoke finds it in
// place. The factory must not be empty: calling an empty std::function throws.
CoroutineManager::Handle CoroutineManager::Invoke(const std::function<Routine()>& factory) {
    CoroutineManager& host = Instance();
    return host.StartRoutine(factory());
}

void CoroutineManager::Stop(const Handle& handle) { Instance().StopRoutine(handle); }

CoroutineManager::Handle CoroutineManager::InvokeAfterFrames(std::function<void()> action, int frameCount) {
    return Invoke(InvokeAfterFramesIEnumerator(std::move(action), frameCount));
}

CoroutineManager::Handle CoroutineManager::InvokeAfterSecondsRealtime(std::function<void()> action, float seconds) {
    return Invoke(InvokeAfterSecondsRealtimeIEnumerator(std::move(action), seconds));
}

CoroutineManager::Handle CoroutineManager::InvokeAfterConnection(std::function<void()> action) {
    return Invoke(InvokeAfterConnectionIEnumerator(std::move(action)));
}

CoroutineManager::Handle CoroutineManager::SendWebRequest(std::string url, Listener<void(std::string)> callback,
                                                          int timeout, Listener<void(WebRequestOutcome)> outcome) {
    return Invoke(SendWebRequestIeEnumerator(std::move(url), std::move(callback), timeout, std::move(outcome)));
}

// The action is taken by value because the coroutine's frame must own it across the waits. A count
// of 2 waits two frames; 0 or less skips the loop and waits for none.
CoroutineManager::Routine CoroutineManager::InvokeAfterFramesIEnumerator(std::function<void()> action, int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_await Platform::Engine::NextFrame{};
    if (action) action();
}

CoroutineManager::Routine CoroutineManager::InvokeAfterSecondsRealtimeIEnumerator(std::function<void()> action,
                                                                                  float seconds) {
    co_await Platform::Engine::WaitSecondsRealtime{seconds};
    if (action) action();
}

// Has no time limit: without a connection it stays suspended until its handle is stopped.
CoroutineManager::Routine CoroutineManager::InvokeAfterConnectionIEnumerator(std::function<void()> action) {
    co_await Platform::Engine::WaitUntil{[] { return RoutineHooks::IsNetworkReachable(); }};
    if (action) action();
}

CoroutineManager::Routine CoroutineManager::SendWebRequestIeEnumerator(std::string url,
                                                                       Listener<void(std::string)> callback,
                                                                       int timeout,
                                                                       Listener<void(WebRequestOutcome)> outcome) {
    // Held in the coroutine's frame, so the request is still there to be read after the wait.
    auto request = Platform::Engine::WebRequest::Get(std::move(url));
    request->SetTimeout(timeout);
    request->Send();
    co_await request;

    WebRequestOutcome result;
    result.Succeeded = request->Result() == Platform::Engine::WebRequestResult::Success;
    result.StatusCode = request->ResponseCode();
    result.Error = request->Error();
    result.Body = request->Text();
    // The callback runs on failure too, with an empty text, so it cannot tell a failure from an
    // empty answer; the outcome can, and keeps the body in both cases. It must come before the
    // next line, which moves the result away.
    SafeInvoke(callback, result.Succeeded ? result.Body : std::string());
    SafeInvoke(outcome, std::move(result));
}

}  // namespace Lanmere::Corvane::Core::Internal
