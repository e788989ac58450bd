#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/facades/Rect.h"

namespace Lanmere::Tandrel::Corvane {

// What the framework's NativeData facade forwards to: the SDK's device facts or the placeholder.
class INativeDataWrapper {
public:
    virtual ~INativeDataWrapper() = default;

    virtual std::string VersionCode() = 0;
    virtual std::string StoreURL() = 0;
    virtual bool IsTablet() = 0;
    virtual bool IsDarkModeOn() = 0;
    virtual std::int32_t FontSize() = 0;
    virtual std::int32_t DisplaySize() = 0;
    virtual Rect SafeArea() = 0;
    // (width, height) in pixels.
    virtual std::pair<std::int32_t, std::int32_t> ScreenSize() = 0;
    virtual float PrefsFileSize() = 0;
    virtual float AllPrefsFileSize() = 0;
    virtual std::int32_t PrefsCount() = 0;
    virtual float AppSize() = 0;
    virtual float DataSize() = 0;
    virtual float CacheSize() = 0;
    virtual float SubstitutePrefsFileSize() = 0;
    virtual std::int32_t SubstitutePrefsCount() = 0;
};

}  // namespace Lanmere::Tandrel::Corvane
