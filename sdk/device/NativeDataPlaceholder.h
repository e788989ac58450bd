#pragma once

#include <optional>
#include <string>

#include "sdk/device/BaseNativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

// Device facts where the platform offers no native service. The screen size is the engine's screen
// (0 × 0 until a display reports one); the install source and installer package name are the base
// answers. Tests and the headless game may set each fact; a set fact replaces the answer.
class NativeDataPlaceholder final : public BaseNativeData {
public:
    Core::Store GetPackageSource() override;
    std::string GetInstallerPackageName() override;
    Size GetScreenSize() override;

    void SetScreenSize(Size size) { screenSize_ = size; }
    void SetInstallSource(Core::Store store) { installSource_ = store; }
    void SetInstallerPackageName(std::string name) { installerPackageName_ = std::move(name); }

    // The placeholder serving the NativeData facade, or nullptr when a platform service serves it.
    static NativeDataPlaceholder* Current();

private:
    Size screenSize_{0, 0};
    std::optional<Core::Store> installSource_;
    std::optional<std::string> installerPackageName_;
};

}  // namespace Lanmere::Corvane::Tools::Internal
