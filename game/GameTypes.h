#pragma once

namespace Platform { class TypeRegistry; }

namespace Game {

// Registers the game's types that are created or looked up by name.
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace Game
