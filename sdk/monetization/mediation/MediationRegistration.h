#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Lanmere::Corvane::Monetization {

// Registers the mediation modules under their module names, so that their locators find the
// interpreters and the ad facade finds the ad managers by name: the primary mediation's locators and
// SDK interpreters ("Corvane.Mediation.Max.*"), the mediation core's locators and header-bidding
// interpreters ("Corvane.Mediation.*"), and the two ad managers
// ("Corvane.Mediation.Max.Core", "Corvane.Mediation.Admob.Core"). Called by the SDK's RegisterTypes.
void RegisterMediationTypes(Platform::TypeRegistry& registry);

// Whether RegisterMediationTypes registers the two ad managers under their names (true); tests that
// script managers of those names in their place turn it off.
bool& RegistersAdManagers();

}  // namespace Lanmere::Corvane::Monetization
