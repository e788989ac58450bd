#include "sdk/core/startup/ConfigurationCheck.h"

#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/ScreenShotData.h"
#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/user/UserDataSettings.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

// Loading reports an unreadable asset itself; only a packaged one counts as a failure.
template <class T>
bool Readable() {
    return T::Instance() != nullptr || !Core::detail::LoadConfigurationText(T::RESOURCE_PATH).has_value();
}

}  // namespace

bool ConfigurationCheck::AllReadable() {
    // Every asset is read, so that each unreadable one gets its own line.
    const bool results[] = {Readable<CorvaneData>(), Readable<ResourceData>(), Readable<DeveloperData>(),
                            Readable<ScreenShotData>(), Readable<UserDataSettings>()};
    for (const bool readable : results) {
        if (!readable) return false;
    }
    return true;
}

}  // namespace Lanmere::Corvane::Core::Internal
