#include "platform/engine/BaseRenderer.h"

#include "platform/engine/ui/SortingLayer.h"

namespace Platform::Engine {

BaseRenderer::BaseRenderer(const BaseRenderer& other)
    : Component(other),
      material_(other.material_),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_) {}

const std::shared_ptr<Material>& BaseRenderer::GetMaterial() {
    if (!instanced_) {
        material_ = material_ != nullptr ? Material::Instance(*material_) : std::make_shared<Material>();
        instanced_ = true;
    }
    return material_;
}

std::string BaseRenderer::SortingLayerName() const {
    std::string name = SortingLayer::IdToName(sortingLayerId_);
    return name.empty() ? std::string("Default") : name;
}

void BaseRenderer::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToId(name); }

}  // namespace Platform::Engine
