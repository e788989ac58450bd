#pragma once

#include <memory>
#include <utility>

#include "framework/context/Context.h"
#include "framework/core/ServiceType.h"
#include "framework/listeners/Listener.h"
#include "framework/injection/InjectHook.h"
#include "platform/runtime/TypeInfo.h"

// How a service speaks to the framework: through the context that owns it, never holding it. Each
// verb finds the caller's context (Context::GetContextForObject: the active context whose store
// created the object, or the one running the object's Initialize()) and acts on its chain, with
// the caller's type named in failure messages. The verbs stand outside every namespace, so one
// spelling reaches them from any class, called on `this`:
//     auto* levels = Resolve<LevelService>(this);
//     FollowEvent<RoundFinishedEvent>(this, TANDREL_LISTENER(this, &CounterService::OnRoundFinished));
// (a class whose own member of the same name hides a verb calls it as ::SendEvent(this, ...)).
// An object that is no service and whose Initialize() is not running gets ServiceNotFoundException.

namespace Lanmere::Tandrel::detail {

// The caller's context and the caller's type as its store knows it (the registered type when the
// object is a created service, else the static type of `self`).
template <class Self>
Context& ContextOf(const Self* self, const Platform::TypeInfo*& resolverType) {
    resolverType = &Platform::TypeOf<Self>();
    const Platform::TypeInfo* known = nullptr;
    Context& context = Context::GetContextForObject(IdentityOf(self), resolverType, &known);
    if (known != nullptr) resolverType = known;
    return context;
}

}  // namespace Lanmere::Tandrel::detail

template <class T, class Self>
T* Resolve(const Self* self, bool throwIfNotFound = true) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    return context.Resolve<T>(resolverType, Lanmere::Tandrel::ServiceType::DEFAULT_ID, throwIfNotFound);
}

template <class T, class Self>
T* Resolve(const Self* self, const Lanmere::Tandrel::ServiceType::IdType& id, bool throwIfNotFound = true) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    return context.Resolve<T>(resolverType, id, throwIfNotFound);
}

template <class T, class Self>
T* Resolve(const Self* self, const char* id, bool throwIfNotFound = true) {
    return Resolve<T>(self, Lanmere::Tandrel::ServiceType::IdType(id), throwIfNotFound);
}

// Events: on the bus of the nearest context of the caller's chain that registered T.

template <class T, class Self>
void SendEvent(const Self* self, const T& eventData) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.SendEvent(eventData, resolverType);
}

// `action` takes the event (const T&) or nothing.
template <class T, class Self, class... A>
void FollowEvent(const Self* self, const Lanmere::Tandrel::Listener<void(A...)>& action, int invocationOrder = 0) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template FollowEvent<T>(action, resolverType, invocationOrder);
}

template <class T, class Self, class S>
void UnfollowEvent(const Self* self, const Lanmere::Tandrel::Listener<S>& action) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template UnfollowEvent<T>(action, resolverType);
}

// Streams: on the stream bus of the nearest context of the caller's chain that registered T.

template <class T, class Self>
void PlayStream(const Self* self, std::shared_ptr<T> streamData) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.PlayStream(std::move(streamData), resolverType);
}
template <class T, class Self>
void StopStream(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template StopStream<T>(resolverType);
}
template <class T, class Self>
void PauseStream(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template PauseStream<T>(resolverType);
}
template <class T, class Self>
void UnpauseStream(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template UnpauseStream<T>(resolverType);
}
template <class T, class Self, class... A>
void FollowStream(const Self* self, const Lanmere::Tandrel::Listener<void(A...)>& action, int invocationOrder = 0) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template FollowStream<T>(action, resolverType, invocationOrder);
}
template <class T, class Self, class S>
void UnfollowStream(const Self* self, const Lanmere::Tandrel::Listener<S>& action) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template UnfollowStream<T>(action, resolverType);
}

// Timers: on the timer bus of the nearest context of the caller's chain that registered T.

template <class T, class Self>
void StartTimer(const Self* self, std::shared_ptr<T> timerData) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.StartTimer(std::move(timerData), resolverType);
}
template <class T, class Self>
void StopTimer(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template StopTimer<T>(resolverType);
}
template <class T, class Self>
void PauseTimer(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template PauseTimer<T>(resolverType);
}
template <class T, class Self>
void UnpauseTimer(const Self* self) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template UnpauseTimer<T>(resolverType);
}
// `action` takes the timer (const T&) or nothing.
template <class T, class Self, class... A>
void FollowTimer(const Self* self, const Lanmere::Tandrel::Listener<void(A...)>& action, int invocationOrder = 0) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template FollowTimer<T>(action, resolverType, invocationOrder);
}
template <class T, class Self, class S>
void UnfollowTimer(const Self* self, const Lanmere::Tandrel::Listener<S>& action) {
    const Platform::TypeInfo* resolverType = nullptr;
    Lanmere::Tandrel::Context& context = Lanmere::Tandrel::detail::ContextOf(self, resolverType);
    context.template UnfollowTimer<T>(action, resolverType);
}

