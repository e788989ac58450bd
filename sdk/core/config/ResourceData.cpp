#include "sdk/core/config/ResourceData.h"

#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Core {

Store ResourceData::GetStore() const {
    return BuildStore != Store::Unknown ? BuildStore : Tools::NativeData::InstallSource();
}

Store ResourceData::CurrentStore() {
    const ResourceData* data = Instance();
    return data != nullptr ? data->GetStore() : Tools::NativeData::InstallSource();
}

}  // namespace Lanmere::Corvane::Core
