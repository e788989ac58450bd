#pragma once

#include "framework/listeners/Listener.h"

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Corvane {

// The framework's way to the SDK's bottom banner area, which the safe-area adjuster keeps views
// clear of. Forwards to the bridge's "Lanmere.Tandrel.Corvane.BottomAreaWrapper" when registered,
// else to BottomAreaPlaceholder. Binds at the first use, independently of the other facades.
class BottomArea {
public:
    BottomArea() = delete;

    static float RelativeSafeHeight();
    static void AddListener(const Listener<void(float, float)>& listener);
    static void RemoveListener(const Listener<void(float, float)>& listener);
    static void AddPersistentListener(const Listener<void(float, float)>& listener);
    static void RemovePersistentListener(const Listener<void(float, float)>& listener);
    static void AddCloseButtonListener(const Listener<void()>& listener);
    static void RemoveCloseButtonListener(const Listener<void()>& listener);
    static void TriggerVisibilityChanged();

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};

}  // namespace Lanmere::Tandrel::Corvane
