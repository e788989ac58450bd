#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/facades/Rect.h"

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Corvane {

// The framework's way to the SDK's device facts (read-only). Forwards to the bridge's
// "Lanmere.Tandrel.Corvane.NativeDataWrapper" when registered, else to NativeDataPlaceholder.
// Binds at the first use, independently of the other facades.
class NativeData {
public:
    NativeData() = delete;

    static std::string VersionCode();
    static std::string StoreURL();
    static bool IsTablet();
    static bool IsDarkModeOn();
    static std::int32_t FontSize();
    static std::int32_t DisplaySize();
    static Rect SafeArea();
    // (width, height) in pixels.
    static std::pair<std::int32_t, std::int32_t> ScreenSize();
    static float PrefsFileSize();
    static float AllPrefsFileSize();
    static std::int32_t PrefsCount();
    static float AppSize();
    static float DataSize();
    static float CacheSize();
    static float SubstitutePrefsFileSize();
    static std::int32_t SubstitutePrefsCount();

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};

}  // namespace Lanmere::Tandrel::Corvane
