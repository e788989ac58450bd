#pragma once

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel {

// Registers the framework's types that are created or looked up by name.
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace Lanmere::Tandrel
