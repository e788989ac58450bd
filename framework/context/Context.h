#pragma once

// The whole context: its class and registration verbs (framework/context/ContextRegistration.h) and
// the verbs that need its buses, sending and following events, playing streams and running timers.
// Code that only registers, resolves or injects includes ContextRegistration.h instead.

#include <memory>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/events/EventBus.h"
#include "framework/listeners/Listener.h"
#include "framework/streams/StreamBus.h"
#include "framework/timers/TimerBus.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

template <class T>
void Context::SendEvent(const T& payload, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::eventBus_, resolverType).TrySend(payload);
}

template <class T, class... A>
void Context::FollowEvent(const Listener<void(A...)>& action,
                          const Platform::TypeInfo* resolverType, int invocationOrder) {
    NearestBus<T>(&Context::eventBus_, resolverType).template Follow<T>(action, invocationOrder);
}

template <class T, class S>
void Context::UnfollowEvent(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::eventBus_, resolverType).template Unfollow<T>(action);
}

template <class T>
void Context::PlayStream(std::shared_ptr<T> payload, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::streamBus_, resolverType).Play(std::move(payload));
}

template <class T>
void Context::StopStream(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::streamBus_, resolverType).template Stop<T>();
}

template <class T>
void Context::PauseStream(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::streamBus_, resolverType).template Pause<T>();
}

template <class T>
void Context::UnpauseStream(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::streamBus_, resolverType).template Unpause<T>();
}

template <class T, class... A>
void Context::FollowStream(const Listener<void(A...)>& action,
                           const Platform::TypeInfo* resolverType, int invocationOrder) {
    NearestBus<T>(&Context::streamBus_, resolverType).template Follow<T>(action, invocationOrder);
}

template <class T, class S>
void Context::UnfollowStream(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::streamBus_, resolverType).template Unfollow<T>(action);
}

template <class T>
void Context::StartTimer(std::shared_ptr<T> timer, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::timerBus_, resolverType).Start(std::move(timer));
}

template <class T>
void Context::StopTimer(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::timerBus_, resolverType).template Stop<T>();
}

template <class T>
void Context::PauseTimer(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::timerBus_, resolverType).template Pause<T>();
}

template <class T>
void Context::UnpauseTimer(const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::timerBus_, resolverType).template Unpause<T>();
}

template <class T, class... A>
void Context::FollowTimer(const Listener<void(A...)>& action,
                          const Platform::TypeInfo* resolverType, int invocationOrder) {
    NearestBus<T>(&Context::timerBus_, resolverType).template Follow<T>(action, invocationOrder);
}

template <class T, class S>
void Context::UnfollowTimer(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
    NearestBus<T>(&Context::timerBus_, resolverType).template Unfollow<T>(action);
}

template <class T, class B>
B& Context::NearestBus(std::unique_ptr<B> Context::*bus, const Platform::TypeInfo* resolverType) {
    for (Context* context = this;; context = context->parentContext_) {
        B* candidate = (context->*bus).get();
        if (candidate != nullptr && candidate->template HasType<T>()) return *candidate;
        if (!context->hasParent_) break;
    }
    ThrowBusResolution(bus, &Platform::TypeOf<T>(), resolverType);
}

}  // namespace Lanmere::Tandrel
