#pragma once

namespace Platform { class TypeRegistry; }

namespace Lanmere::Corvane {

// Registers the SDK's types that are created or looked up by name.
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Corvane
