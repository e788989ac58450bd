#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Material;
class MeshRenderer;
class SortingGroup;
}  // namespace Platform::Engine

namespace Game {

struct MinigameCardData;

// A flat card tile of the mini-game popup's tile basket. Each time it becomes active while marked as
// in the basket it settles into place: it appears a little off its place (up to 1.5 units aside,
// about `settleOffsetY` higher) and 3 to 7 % larger, and after 0.05 to 0.1 s eases back to its place
// and scale. It keeps private copies of its mesh's materials (made at the first ask) so that a face
// given to one tile shows on that tile only. The parts point into the tile's own hierarchy.
class CardUI final : public Platform::Engine::Cloneable<CardUI> {
public:
    bool InBasket() const { return inBasket_; }
    void SetInBasket(bool inBasket) { inBasket_ = inBasket; }
    void SetSortingGroup(int order);
    // The face into "_MainTex" of the first private material; nothing without materials.
    void ApplyCardData(const MinigameCardData& data);
    // The private copies of the mesh's materials (a missing one stays missing); none without a
    // renderer or materials.
    const std::optional<std::vector<std::shared_ptr<Platform::Engine::Material>>>& GetCardMeshMaterialInstances();
    // The running settle (empty before the first).
    const Platform::Tween::Sequence& Settle() const { return settle_; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SortingGroup* sortingGroup = nullptr;
    Platform::Engine::MeshRenderer* cardMeshRenderer = nullptr;
    float settleOffsetY = 5;
    float settleDuration = 0.3f;
    Platform::Tween::Ease settleEase = Platform::Tween::Ease::OutBack;

    CardUI() = default;
    // A copy makes its own material copies again.
    CardUI(const CardUI& other);

private:
    bool inBasket_ = false;
    std::optional<std::vector<std::shared_ptr<Platform::Engine::Material>>> materials_;
    Platform::Tween::Sequence settle_;
};

}  // namespace Game
