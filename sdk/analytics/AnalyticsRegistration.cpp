/*
 * Enters four families of services in the type registry, each as a base, a placeholder and a
 * bridge, so that a service can be created by type name and used through its base, as
 * AppsFlyer::Instance() does.
 */
#include "sdk/analytics/AnalyticsRegistration.h"

#include "platform/runtime/TypeRegistry.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsflyerAttributionManager.h"
#include "sdk/analytics/FacebookSDKManager.h"
#include "sdk/analytics/FirebaseAnalyticsManager.h"
#include "sdk/analytics/FirebasePushNotificationManager.h"

namespace Lanmere::Corvane::GameData {

void RegisterAnalyticsTypes(Platform::TypeRegistry& registry) {
    // Bases and placeholders are entered under the first module name and bridges under the second,
    // so a new bridge belongs with the second.
    constexpr std::string_view core = "Corvane";
    constexpr std::string_view bridges = "Corvane.Data.Core";
    registry.Add<Internal::BaseAnalyticsManager>(core);
    registry.Add<Internal::AnalyticsManagerPlaceholder, Internal::BaseAnalyticsManager>(core);
    // The second template argument ties the class to the base it is created through; a base itself
    // is entered without one.
    registry.Add<Data::FirebaseAnalyticsManager, Internal::BaseAnalyticsManager>(bridges);
    registry.Add<Internal::BaseAttributionManager>(core);
    registry.Add<Internal::AttributionManagerPlaceholder, Internal::BaseAttributionManager>(core);
    registry.Add<Data::AppsflyerAttributionManager, Internal::BaseAttributionManager>(bridges);
    registry.Add<Internal::BaseFacebookManager>(core);
    registry.Add<Internal::FacebookManagerPlaceholder, Internal::BaseFacebookManager>(core);
    registry.Add<Data::FacebookSDKManager, Internal::BaseFacebookManager>(bridges);
    registry.Add<Tools::Internal::BasePushNotificationManager>(core);
    registry.Add<Tools::Internal::PushNotificationManagerPlaceholder, Tools::Internal::BasePushNotificationManager>(core);
    registry.Add<Tools::Internal::FirebasePushNotificationManager, Tools::Internal::BasePushNotificationManager>(bridges);
}

}  // namespace Lanmere::Corvane::GameData
