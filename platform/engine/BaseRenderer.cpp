/*
 * Implements the material, property block and sorting layer state of renderers, and the further
 * materials of MeshRenderer. Each material slot carries a flag telling whether it already holds
 * the renderer's own instance; assigning a shared material clears it, and the first request for an
 * own one copies the material and sets it. The base class keeps slot 0 and MeshRenderer the rest.
 */
#include "platform/engine/BaseRenderer.h"

#include "platform/engine/ui/SortingLayer.h"

namespace Platform::Engine {

// instanced_ is left false on purpose: the copy shares the material until GetMaterial gives it its
// own.
BaseRenderer::BaseRenderer(const BaseRenderer& other)
    : Component(other),
      material_(other.material_),
      propertyBlock_(other.propertyBlock_),
      materialBlocks_(other.materialBlocks_),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_) {}

void BaseRenderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) return;
    const auto index = static_cast<std::size_t>(materialIndex);
    // Growing fills the gap with empty blocks: writing index 2 first makes three entries, with 0
    // and 1 empty.
    if (index >= materialBlocks_.size()) materialBlocks_.resize(index + 1);
    materialBlocks_[index] = block;
}

void BaseRenderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const { block = PropertyBlockAt(materialIndex); }

const MaterialPropertyBlock& BaseRenderer::PropertyBlockAt(int materialIndex) const {
    // Static because a reference to it is returned and must outlive the call.
    static const MaterialPropertyBlock empty;
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materialBlocks_.size()) return empty;
    return materialBlocks_[static_cast<std::size_t>(materialIndex)];
}

const std::shared_ptr<Material>& BaseRenderer::GetMaterial() {
    if (!instanced_) {
        // The old material is only read for the copy, so other renderers sharing it are
        // unaffected.
        material_ = material_ != nullptr ? Material::Instance(*material_) : std::make_shared<Material>();
        instanced_ = true;
    }
    return material_;
}

MeshRenderer::MeshRenderer(const MeshRenderer& other) : Cloneable(other), mesh_(other.mesh_) {
    // Each slot restarts as not instanced, so changing the copy's materials cannot alter the
    // original's.
    for (const Extra& extra : other.extra_) extra_.push_back({extra.material, false});
}

std::shared_ptr<Material> MeshRenderer::SharedMaterialAt(std::size_t index) const {
    if (index == 0) return SharedMaterial();
    // extra_ begins at material 1, so index 2 reads extra_[1]; past the end the answer is null.
    return index - 1 < extra_.size() ? extra_[index - 1].material : nullptr;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    extra_.clear();
    // An empty list clears slot 0 too, leaving a MaterialCount of 0.
    SetSharedMaterial(materials.empty() ? nullptr : materials.front());
    for (std::size_t i = 1; i < materials.size(); ++i) extra_.push_back({std::move(materials[i]), false});
}

std::vector<std::shared_ptr<Material>> MeshRenderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    materials.push_back(GetMaterial());
    for (Extra& extra : extra_) {
        // The flag is checked per slot, so later calls answer the same instances instead of
        // copying again.
        if (!extra.instanced) {
            extra.material = extra.material != nullptr ? Material::Instance(*extra.material) : std::make_shared<Material>();
            extra.instanced = true;
        }
        materials.push_back(extra.material);
    }
    return materials;
}

std::string BaseRenderer::SortingLayerName() const {
    std::string name = SortingLayer::IdToName(sortingLayerId_);
    // An empty name from the lookup is reported as the default layer, while the stored id stays
    // unchanged.
    return name.empty() ? std::string("Default") : name;
}

void BaseRenderer::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToId(name); }

}  // namespace Platform::Engine
