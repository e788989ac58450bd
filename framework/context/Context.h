/*
 * Connects a context's event, stream and timer verbs to its buses. Each ContextBusVerbs<T>
 * function hands NearestBus() a pointer to one of the three bus members, gets back the closest bus
 * in the parent chain that has T, and passes the call on to it. A verb therefore works only once a
 * context of the chain has been through Register() and T has been registered there. Otherwise a
 * resolution exception names the type, the resolver and the starting context.
 */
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

// The functions are static and hold no state, so each call searches the chain anew and a bus found
// earlier is not remembered.
template <class T>
struct ContextBusVerbs {
    static void SendEvent(Context& context, const T& payload, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::eventBus_, resolverType).TrySend(payload);
    }
    template <class... A>
    static void FollowEvent(Context& context, const Listener<void(A...)>& action,
                            const Platform::TypeInfo* resolverType, int invocationOrder) {
        context.NearestBus<T>(&Context::eventBus_, resolverType).template Follow<T>(action, invocationOrder);
    }
    // Unfollowing reaches the bus that was followed only if the nearest registration of T is still
    // the same one.
    template <class S>
    static void UnfollowEvent(Context& context, const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::eventBus_, resolverType).template Unfollow<T>(action);
    }

    // The shared_ptr is taken by value and moved on, so the caller keeps a share only if it passed
    // a copy.
    static void PlayStream(Context& context, std::shared_ptr<T> payload, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).Play(std::move(payload));
    }
    static void StopStream(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).template Stop<T>();
    }
    static void PauseStream(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).template Pause<T>();
    }
    static void UnpauseStream(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).template Unpause<T>();
    }
    template <class... A>
    static void FollowStream(Context& context, const Listener<void(A...)>& action,
                             const Platform::TypeInfo* resolverType, int invocationOrder) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).template Follow<T>(action, invocationOrder);
    }
    template <class S>
    static void UnfollowStream(Context& context, const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::streamBus_, resolverType).template Unfollow<T>(action);
    }

    static void StartTimer(Context& context, std::shared_ptr<T> timer, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).Start(std::move(timer));
    }
    static void StopTimer(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).template Stop<T>();
    }
    static void PauseTimer(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).template Pause<T>();
    }
    static void UnpauseTimer(Context& context, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).template Unpause<T>();
    }
    template <class... A>
    static void FollowTimer(Context& context, const Listener<void(A...)>& action,
                            const Platform::TypeInfo* resolverType, int invocationOrder) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).template Follow<T>(action, invocationOrder);
    }
    template <class S>
    static void UnfollowTimer(Context& context, const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        context.NearestBus<T>(&Context::timerBus_, resolverType).template Unfollow<T>(action);
    }
};

// B is deduced from the member pointer, so one walk serves all three buses. When a scene context
// lacks T but the project context above it has T, the project's bus is returned; if both have it,
// the scene's bus wins.
template <class T, class B>
B& Context::NearestBus(std::unique_ptr<B> Context::*bus, const Platform::TypeInfo* resolverType) {
    for (Context* context = this;; context = context->parentContext_) {
        B* candidate = (context->*bus).get();
        // The null test covers a context that has not been registered and so has no buses yet.
        if (candidate != nullptr && candidate->template HasType<T>()) return *candidate;
        if (!context->hasParent_) break;
    }
    // No return is needed after this: the three overloads all throw, and the type of `bus` picks
    // between them.
    ThrowBusResolution(bus, &Platform::TypeOf<T>(), resolverType);
}

}  // namespace Lanmere::Tandrel
