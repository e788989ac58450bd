#pragma once

#include "framework/listeners/Listener.h"

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Corvane {

// The framework's way to the SDK's admin mode. Forwards to the bridge's
// "Lanmere.Tandrel.Corvane.SuperUserWrapper" when registered, else to SuperUserPlaceholder (never
// active). Binds at the first use, independently of the other facades.
class SuperUser {
public:
    SuperUser() = delete;

    static bool IsActive();
    static void AddAdminActivatedListener(const Listener<void()>& listener);
    static void RemoveAdminActivatedListener(const Listener<void()>& listener);

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};

}  // namespace Lanmere::Tandrel::Corvane
