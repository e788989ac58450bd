#include "sdk/device/BaseNativeData.h"

#include "sdk/core/config/ResourceData.h"

namespace Lanmere::Corvane::Tools::Internal {

Core::Store BaseNativeData::GetPackageSource() {
    const Core::ResourceData* data = Core::ResourceData::Instance();
    return data != nullptr ? data->BuildStore : Core::Store::Unknown;
}

std::string BaseNativeData::GetInstallerPackageName() { return {}; }

}  // namespace Lanmere::Corvane::Tools::Internal
