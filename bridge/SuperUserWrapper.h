#pragma once

#include "framework/facades/ISuperUserWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's SuperUser facade bound to the SDK's admin mode (Lanmere::Corvane::Admin::SuperUser).
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class SuperUserWrapper final : public ISuperUserWrapper {
public:
    bool IsActive() override;
    void AddAdminActivatedListener(const Listener<void()>& listener) override;
    void RemoveAdminActivatedListener(const Listener<void()>& listener) override;
};

}  // namespace Lanmere::Tandrel::Corvane
