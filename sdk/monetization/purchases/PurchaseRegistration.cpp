#include "sdk/monetization/purchases/PurchaseRegistration.h"

#include "platform/runtime/TypeRegistry.h"
#include "sdk/monetization/purchases/MainPurchaser.h"
#include "sdk/monetization/purchases/MainPurchaserAndroid.h"
#include "sdk/monetization/purchases/MainPurchaserPlaceholder.h"
#include "sdk/monetization/purchases/PurchaserPlaceholder.h"
#include "sdk/monetization/purchases/SamsungPurchaser.h"
#include "sdk/monetization/purchases/StorePurchaserReflectionHelper.h"
#include "sdk/monetization/purchases/YooKassaPurchaser.h"

namespace Lanmere::Corvane::IAP {

void RegisterPurchaseTypes(Platform::TypeRegistry& registry) {
    using namespace Internal::Store;
    registry.Add<BasePurchaserController>("Corvane.IAP.Core");
    registry.Add<PurchaserPlaceholder, BasePurchaserController>("Corvane.IAP.Core");
    registry.Add<YooKassaPurchaser, BasePurchaserController>("Corvane.IAP.Core");
    registry.Add<MainPurchaser, BasePurchaserController>("Corvane.IAP.Store.Core");
    registry.Add<Internal::Samsung::SamsungPurchaser, BasePurchaserController>("Corvane.IAP.Samsung.Core");
    // The store purchaser's locators and platform parts.
    registry.Add<BaseAssemblyLocator>("Corvane.IAP.Store.Core");
    registry.Add<AssemblyLocatorPlaceholder, BaseAssemblyLocator>("Corvane.IAP.Store.Placeholder");
    registry.Add<AssemblyLocatorAndroid, BaseAssemblyLocator>("Corvane.IAP.Store.Android");
    registry.Add<BaseMainPurchaser>("Corvane.IAP.Store.Core");
    registry.Add<MainPurchaserPlaceholder, BaseMainPurchaser>("Corvane.IAP.Store.Core");
    registry.Add<MainPurchaserAndroid, BaseMainPurchaser>("Corvane.IAP.Store.Android");
}

}  // namespace Lanmere::Corvane::IAP
