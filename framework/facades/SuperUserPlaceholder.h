#pragma once

#include "framework/facades/ISuperUserWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// Admin mode without the SDK: never active, listeners are never called.
class SuperUserPlaceholder final : public ISuperUserWrapper {
public:
    bool IsActive() override { return false; }
    void AddAdminActivatedListener(const Listener<void()>&) override {}
    void RemoveAdminActivatedListener(const Listener<void()>&) override {}
};

}  // namespace Lanmere::Tandrel::Corvane
