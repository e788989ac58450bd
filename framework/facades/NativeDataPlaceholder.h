/*
 * Gives fixed answers for device facts when the bridge's wrapper is not registered, so callers get
 * a value instead of an error.
 */
#pragma once

#include "framework/facades/INativeDataWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// Device facts without the SDK: version "0.0.1", everything else empty or zero.
class NativeDataPlaceholder final : public INativeDataWrapper {
public:
    std::string VersionCode() override { return "0.0.1"; }
    std::string StoreURL() override { return {}; }
    bool IsTablet() override { return false; }
    bool IsDarkModeOn() override { return false; }
    // Zero here means unknown, not a measured size.
    std::int32_t FontSize() override { return 0; }
    std::int32_t DisplaySize() override { return 0; }
    // Rect's member initializers make the empty braces a rectangle with x, y, width and height all
    // 0, equal to Rect{}, so scaling by its extent needs a zero check.
    Rect SafeArea() override { return {}; }
    std::pair<std::int32_t, std::int32_t> ScreenSize() override { return {0, 0}; }
    float PrefsFileSize() override { return 0; }
    float AllPrefsFileSize() override { return 0; }
    std::int32_t PrefsCount() override { return 0; }
    float AppSize() override { return 0; }
    float DataSize() override { return 0; }
    float CacheSize() override { return 0; }
    float SubstitutePrefsFileSize() override { return 0; }
    std::int32_t SubstitutePrefsCount() override { return 0; }
};

}  // namespace Lanmere::Tandrel::Corvane
