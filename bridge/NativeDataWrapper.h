#pragma once

#include "framework/facades/INativeDataWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's NativeData facade bound to the SDK's device facts (Lanmere::Corvane::Tools::NativeData),
// read on every call.
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class NativeDataWrapper final : public INativeDataWrapper {
public:
    std::string VersionCode() override;
    std::string StoreURL() override;
    bool IsTablet() override;
    bool IsDarkModeOn() override;
    std::int32_t FontSize() override;
    std::int32_t DisplaySize() override;
    Rect SafeArea() override;
    std::pair<std::int32_t, std::int32_t> ScreenSize() override;
    float PrefsFileSize() override;
    float AllPrefsFileSize() override;
    std::int32_t PrefsCount() override;
    float AppSize() override;
    float DataSize() override;
    float CacheSize() override;
    float SubstitutePrefsFileSize() override;
    std::int32_t SubstitutePrefsCount() override;
};

}  // namespace Lanmere::Tandrel::Corvane
