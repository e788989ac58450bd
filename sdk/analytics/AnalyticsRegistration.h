#pragma once

namespace Platform { class TypeRegistry; }

namespace Lanmere::Corvane::GameData {

// Registers the service bases of analytics, attribution, social and push messaging and the bridges
// that serve them when their outside clients are present (module "Corvane.Data.Core").
void RegisterAnalyticsTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Corvane::GameData
