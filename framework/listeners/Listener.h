#pragma once

// The framework's listeners and listener lists are the platform's generic ones
// (platform/runtime/Listener.h), which the SDK shares; these names keep the framework's spelling.
// Notify lists through Tools::SafeInvoke, never by calling a list directly.
#include "platform/runtime/Listener.h"

namespace Lanmere::Tandrel {

using Platform::Listener;
using Platform::ListenerId;
using Platform::ListenerList;
using Platform::MakeListener;

namespace detail {
using Platform::detail::MemberSignature;
using Platform::detail::MethodNameFromExpression;
}  // namespace detail

}  // namespace Lanmere::Tandrel

// Binds a member function as a listener, keeping the method's name for failure reports:
//     TANDREL_LISTENER(this, &CounterService::OnRoundFinished)
#define TANDREL_LISTENER(receiver, method) PLATFORM_LISTENER(receiver, method)
