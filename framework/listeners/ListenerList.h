#pragma once

// The framework's listener lists are the platform's generic ones (platform/runtime/ListenerList.h),
// which the SDK shares. Notify through Tools::SafeInvoke, never by calling the list directly.
#include "framework/listeners/Listener.h"
#include "platform/runtime/ListenerList.h"

namespace Lanmere::Tandrel {

using Platform::ListenerList;

}  // namespace Lanmere::Tandrel
