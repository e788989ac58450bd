#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Mesh.h"

namespace Platform::Engine {

// What every scene renderer shares (sprites, meshes, particles, lines and trails): a material, a
// sorting layer and an order in it. The display draws the active, enabled renderers together with
// the canvases, by sorting layer and then order; a renderer below a canvas is placed as that
// canvas's elements are (screen pixels, or its camera's world), any other through the main camera.
//
// SharedMaterial is the material as assigned, possibly shared with other renderers; GetMaterial
// makes the renderer's own instance (a copy) the first time and answers it from then on, so that
// changing it changes this renderer only. A copy of the renderer (Instantiate) shares the
// original's current material and makes its own instance again when asked.
class BaseRenderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        instanced_ = false;
    }
    // The renderer's own material instance (an empty material made when none was assigned).
    const std::shared_ptr<Material>& GetMaterial();
    // Assigns `material` as the renderer's own instance (no copy is made).
    void SetMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        instanced_ = true;
    }

    // The shader values laid over the material for this renderer only (a copy of `block` is kept;
    // an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }
    // The values laid over material `materialIndex` only (read after the renderer-wide block): a
    // copy is kept per index; an index never written reads as an empty block. A negative index
    // changes nothing.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    const MaterialPropertyBlock& PropertyBlockAt(int materialIndex) const;

    int SortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }
    // The layer's name ("Default" for an unknown one); an unknown name selects Default.
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    BaseRenderer() = default;
    BaseRenderer(const BaseRenderer& other);

private:
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
    MaterialPropertyBlock propertyBlock_;
    std::vector<MaterialPropertyBlock> materialBlocks_;
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

// A renderer that draws a mesh: a square of one world unit centred on its object, turned and scaled
// with it, showing the material's texture (a soft disc when it has none) tinted by the material.
// The square has two sides. With one material both show it; with two it is a card: material 0
// covers the side that faces away from the camera at rest, material 1 the side that faces it. The
// object's turns about y and x (GameObject::EulerAngles) foreshorten the square by |cos| across and
// along, and the side facing the camera is the one drawn (a turn of 180° about y shows material 0).
// Materials beyond the first are the renderer's own once asked for (GetMaterials), as the first is.
class MeshRenderer final : public Cloneable<MeshRenderer, BaseRenderer> {
public:
    MeshRenderer() = default;
    // A copy shares the original's current materials and makes its own instances again when asked.
    MeshRenderer(const MeshRenderer& other);

    std::size_t MaterialCount() const { return SharedMaterial() != nullptr ? 1 + extra_.size() : extra_.size(); }
    // Material `index` as assigned (nullptr when there is none).
    std::shared_ptr<Material> SharedMaterialAt(std::size_t index) const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own instances of every material, made the first time each is asked for.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // The mesh drawn: its outline in the renderer's unit square, filled with the material's picture;
    // without one (or with fewer than three points) the whole square. Swapped by setting another;
    // copies share it.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    struct Extra {
        std::shared_ptr<Material> material;
        bool instanced = false;
    };
    std::vector<Extra> extra_;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace Platform::Engine
