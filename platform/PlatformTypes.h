#pragma once

namespace Platform {

class TypeRegistry;

// Registers the platform's types that the layers above create by name.
void RegisterTypes(TypeRegistry& registry);

}  // namespace Platform
