#pragma once

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Corvane {

// The registration function of the bridge module "Tandrel.Corvane": enters its six wrapper classes
// under the module's name, where the framework's facades look them up on first use. app/main and the
// test mains that run the framework on the SDK call it; without it the facades use their placeholders.
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Tandrel::Corvane
