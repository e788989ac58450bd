#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Lanmere::Corvane::IAP {

// Registers the purchasers and the store purchaser's locators and platform parts under their
// modules, so that the facade and the locator find them by name. Called by the SDK's RegisterTypes.
void RegisterPurchaseTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Corvane::IAP
