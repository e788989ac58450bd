#include "sdk/device/BaseNativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

Core::Store BaseNativeData::GetPackageSource() { return Core::Store::Unknown; }

std::string BaseNativeData::GetInstallerPackageName() { return {}; }

}  // namespace Lanmere::Corvane::Tools::Internal
