/*
 * Free functions that pass their arguments unchanged to the default manager, so its capacity,
 * defaults and log sink apply to tweens made here.
 */
#pragma once

#include <functional>
#include <type_traits>

#include "platform/tween/TweenManager.h"

// Shorthands for the process's tween manager (TweenManager::Default()).
namespace Platform::Tween {

// T is deduced from endValue alone, since type_identity_t blocks deduction from the functions;
// lambdas can therefore be passed directly.
template <class T>
Tweener To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(const T&)>> setter,
           const T& endValue, float seconds) {
    return TweenManager::Default().To<T>(std::move(getter), std::move(setter), endValue, seconds);
}

// Both from and to deduce T, so they must have the same type: 0 with 1.0f does not compile.
template <class T>
Tweener Value(const T& from, const T& to, float seconds, std::type_identity_t<std::function<void(const T&)>> onValue) {
    return TweenManager::Default().Value<T>(from, to, seconds, std::move(onValue));
}

inline Sequence NewSequence() { return TweenManager::Default().NewSequence(); }

inline Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false) {
    return TweenManager::Default().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

inline int KillByTarget(const void* target, bool complete = false) {
    return TweenManager::Default().KillByTarget(target, complete);
}

}  // namespace Platform::Tween
