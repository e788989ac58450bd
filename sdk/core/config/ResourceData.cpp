/*
 * Works out the store in steps: the configured BuildStore, then the install-source hook, then
 * Unknown.
 */
#include "sdk/core/config/ResourceData.h"

#include "sdk/core/config/ConfigHooks.h"

namespace Lanmere::Corvane::Core {
namespace {

Store InstallSource() {
    // The hook is a function pointer that may be unset, so it is tested before the call.
    return Internal::ConfigHooks::InstallSource != nullptr ? Internal::ConfigHooks::InstallSource() : Store::Unknown;
}

}  // namespace

Store ResourceData::GetStore() const {
    return BuildStore != Store::Unknown ? BuildStore : InstallSource();
}

Store ResourceData::CurrentStore() {
    const ResourceData* data = Instance();
    return data != nullptr ? data->GetStore() : InstallSource();
}

}  // namespace Lanmere::Corvane::Core
