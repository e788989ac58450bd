#include "sdk/device/NativeDataPlaceholder.h"

#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

Core::Store NativeDataPlaceholder::GetPackageSource() {
    return installSource_ ? *installSource_ : BaseNativeData::GetPackageSource();
}

std::string NativeDataPlaceholder::GetInstallerPackageName() {
    return installerPackageName_ ? *installerPackageName_ : BaseNativeData::GetInstallerPackageName();
}

BaseNativeData::Size NativeDataPlaceholder::GetScreenSize() { return screenSize_; }

NativeDataPlaceholder* NativeDataPlaceholder::Current() {
    return dynamic_cast<NativeDataPlaceholder*>(&NativeData::Instance());
}

}  // namespace Lanmere::Corvane::Tools::Internal
