#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/device/BaseNativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

// Device facts where the platform offers no native service. The screen size and safe area are the
// engine's screen; the other facts are the base answers. Tests and the headless game may set the
// screen size, safe area, install source and installer package name, and tests the visual
// preferences and storage sizes (Facts); a set fact replaces the answer.
class NativeDataPlaceholder final : public BaseNativeData {
public:
    Core::Store GetPackageSource() override;
    std::string GetInstallerPackageName() override;
    Size GetScreenSize() override;
    Platform::Engine::Rect GetSafeArea() override;
    bool GetIsDarkModeOn() override { return facts_.darkMode; }
    std::int32_t GetFontSize() override { return facts_.fontSize; }
    std::int32_t GetDisplaySize() override { return facts_.displaySize; }
    float GetPrefsFileSize() override { return facts_.prefsFileSize; }
    float GetAllPrefsFileSize() override { return facts_.allPrefsFileSize; }
    std::int32_t GetPrefsCount() override { return facts_.prefsCount; }
    float GetAppSize() override { return facts_.appSize; }
    float GetDataSize() override { return facts_.dataSize; }
    float GetCacheSize() override { return facts_.cacheSize; }
    float GetSubstitutePrefsFileSize() override { return facts_.substitutePrefsFileSize; }
    std::int32_t GetSubstitutePrefsCount() override { return facts_.substitutePrefsCount; }
    bool GetIsTablet() override { return facts_.tablet; }

    // Visual preferences and storage sizes; the base answers (off, 0) until set.
    struct Facts {
        bool darkMode = false;
        std::int32_t fontSize = 0;
        std::int32_t displaySize = 0;
        float prefsFileSize = 0;
        float allPrefsFileSize = 0;
        std::int32_t prefsCount = 0;
        float appSize = 0;
        float dataSize = 0;
        float cacheSize = 0;
        float substitutePrefsFileSize = 0;
        std::int32_t substitutePrefsCount = 0;
        bool tablet = false;
    };
    void SetFacts(const Facts& facts) { facts_ = facts; }

    void SetScreenSize(Size size) { screenSize_ = size; }
    void SetSafeArea(Platform::Engine::Rect area) { safeArea_ = area; }
    void SetInstallSource(Core::Store store) { installSource_ = store; }
    void SetInstallerPackageName(std::string name) { installerPackageName_ = std::move(name); }

    // The placeholder serving the NativeData facade, or nullptr when a platform service serves it.
    static NativeDataPlaceholder* Current();

private:
    std::optional<Size> screenSize_;
    std::optional<Platform::Engine::Rect> safeArea_;
    std::optional<Core::Store> installSource_;
    std::optional<std::string> installerPackageName_;
    Facts facts_;
};

}  // namespace Lanmere::Corvane::Tools::Internal
