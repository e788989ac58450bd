#pragma once

#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel::Corvane {

// What the framework's SuperUser facade forwards to: the SDK's admin mode or the placeholder.
class ISuperUserWrapper {
public:
    virtual ~ISuperUserWrapper() = default;

    virtual bool IsActive() = 0;
    virtual void AddAdminActivatedListener(const Listener<void()>& listener) = 0;
    virtual void RemoveAdminActivatedListener(const Listener<void()>& listener) = 0;
};

}  // namespace Lanmere::Tandrel::Corvane
