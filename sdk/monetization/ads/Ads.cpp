#include "sdk/monetization/ads/Ads.h"

#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/base/Reporting.h"

namespace Lanmere::Corvane::Monetization {

void Ads::EarlyInit() {
    Core::Internal::EntryPoints::Record<Ads>("EarlyInit");
    Core::Internal::Reporting::SetCustomKey(LAST_EVENT_KEY, "ads_early_init");
}

void Ads::Init() { Core::Internal::EntryPoints::Record<Ads>("Init"); }

void Ads::Banner::Hide() { Core::Internal::EntryPoints::Record<Ads::Banner>("Hide"); }

}  // namespace Lanmere::Corvane::Monetization
