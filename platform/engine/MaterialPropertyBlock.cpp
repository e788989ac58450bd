/*
 * Resolves names through Material::PropertyToId, so an id means the same property in a block and
 * in a material. Colours and vectors share one map: setting either under a name replaces the
 * other.
 */
#include "platform/engine/MaterialPropertyBlock.h"

#include "platform/engine/Material.h"

namespace Platform::Engine {

bool MaterialPropertyBlock::HasVector(std::string_view name) const { return HasVector(Material::PropertyToId(name)); }

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const auto found = vectors_.find(id);
    return found != vectors_.end() ? found->second : Vector4{};
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const { return GetVector(Material::PropertyToId(name)); }

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) { SetVector(Material::PropertyToId(name), value); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { SetColor(Material::PropertyToId(name), value); }

// Undoes SetColor's packing, so a vector (1, 0, 0, 0.5) reads as half-transparent red.
Color MaterialPropertyBlock::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Material::PropertyToId(name)); }

}  // namespace Platform::Engine
