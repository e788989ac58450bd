#pragma once

#include <optional>
#include <string>

#include "sdk/device/BaseNativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

// Device facts where the platform offers no native service. The screen size and safe area are the
// engine's screen; the other facts are the base answers. Tests and the headless game may set the
// screen size, safe area, install source and installer package name; a set fact replaces the answer.
class NativeDataPlaceholder final : public BaseNativeData {
public:
    Core::Store GetPackageSource() override;
    std::string GetInstallerPackageName() override;
    Size GetScreenSize() override;
    Platform::Engine::Rect GetSafeArea() override;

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
};

}  // namespace Lanmere::Corvane::Tools::Internal
