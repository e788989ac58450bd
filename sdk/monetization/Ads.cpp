#include "sdk/monetization/Ads.h"

#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Monetization {

void Ads::EarlyInit() {
    Core::Internal::EntryPoints::Record<Ads>("EarlyInit");
    GameData::Analytics::SetCustomKey(LAST_EVENT_KEY, "ads_early_init");
}

void Ads::Init() { Core::Internal::EntryPoints::Record<Ads>("Init"); }

}  // namespace Lanmere::Corvane::Monetization
