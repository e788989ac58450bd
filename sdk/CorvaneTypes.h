#pragma once

namespace Platform { class TypeRegistry; }

namespace Lanmere::Corvane {

// Registers the SDK's types that are created or looked up by name, and fills in the hooks through
// which the SDK's lower floors ask its upper ones (sdk/README.md). Called before any SDK code runs.
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Corvane
