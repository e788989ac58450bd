#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "sdk/core/config/Store.h"

namespace Lanmere::Corvane::Tools::Internal {

// The device facts behind the NativeData facade: the platform's implementation, or
// NativeDataPlaceholder where the platform has none. Main thread.
class BaseNativeData {
public:
    using Size = std::pair<std::int32_t, std::int32_t>;  // width, height in pixels

    virtual ~BaseNativeData() = default;

    // The store that installed the app. The base answers the build store of the SDK's build settings
    // (ResourceData), Unknown without them.
    virtual Core::Store GetPackageSource();
    // The platform's installer package name; the base answers the empty text.
    virtual std::string GetInstallerPackageName();
    virtual Size GetScreenSize() = 0;
};

}  // namespace Lanmere::Corvane::Tools::Internal
