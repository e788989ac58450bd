#pragma once

namespace Platform { class TypeRegistry; }

// The framework's way to the SDK initializer's hold on the loading screen, polled before the project
// context is created. Forwards to the bridge's "Lanmere.Tandrel.Corvane.InitializerWrapper" when
// registered, else to InitializerPlaceholder (never held). Binds at the first use, independently of
// the other facades. Declared without a namespace, as the system names it.
class Initializer {
public:
    Initializer() = delete;

    static bool LoaderHoldRequired();

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};
