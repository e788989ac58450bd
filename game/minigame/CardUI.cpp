/*
 * Gives a basket tile materials of its own, so that its face can change alone, and plays a short
 * settle when the tile is switched on. SetInBasket has to come before activation, since OnEnable
 * reads the flag only at that moment. OnEnable displaces the tile and starts the motion held in
 * settle_, and OnDisable finishes it, so the next activation starts from the real resting pose.
 */
#include "game/minigame/CardUI.h"

#include "game/minigame/MiniGameObjectTweens.h"
#include "game/minigame/MinigameCardData.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/SortingGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Random;
using Platform::Engine::Vector3;

// materials_ and settle_ start empty in the copy: sharing them would let a face given to one tile
// show on the other, and one tile's OnDisable end the other's motion.
CardUI::CardUI(const CardUI& other)
    : Cloneable(other),
      sortingGroup(other.sortingGroup),
      cardMeshRenderer(other.cardMeshRenderer),
      settleOffsetY(other.settleOffsetY),
      settleDuration(other.settleDuration),
      settleEase(other.settleEase),
      inBasket_(other.inBasket_) {}

void CardUI::SetSortingGroup(int order) {
    if (sortingGroup != nullptr) sortingGroup->SetSortingOrder(order);
}

const std::optional<std::vector<std::shared_ptr<Platform::Engine::Material>>>& CardUI::GetCardMeshMaterialInstances() {
    // Without a renderer or materials nothing is stored, so a later call can still make the
    // copies.
    if (materials_.has_value() || cardMeshRenderer == nullptr || cardMeshRenderer->MaterialCount() == 0) return materials_;
    std::vector<std::shared_ptr<Platform::Engine::Material>> copies;
    for (std::size_t i = 0; i < cardMeshRenderer->MaterialCount(); ++i) {
        const auto shared = cardMeshRenderer->SharedMaterialAt(i);
        copies.push_back(shared != nullptr ? Platform::Engine::Material::Instance(*shared) : nullptr);
    }
    cardMeshRenderer->SetSharedMaterials(copies);
    cardMeshRenderer->SetMaterial(copies.front());
    materials_ = std::move(copies);
    return materials_;
}

void CardUI::ApplyCardData(const MinigameCardData& data) {
    const auto& materials = GetCardMeshMaterialInstances();
    if (!materials.has_value() || materials->empty() || materials->front() == nullptr) return;
    materials->front()->SetTexture("_MainTex", data.frontTexture);
}

void CardUI::OnEnable() {
    if (!inBasket_) return;
    Platform::Engine::GameObject& tile = GetGameObject();
    // Place and scale are read before the tile is displaced, because they are the targets the
    // settle returns to.
    const Vector3 place = tile.LocalPosition();
    const Vector3 scale = tile.LocalScale();
    const float dx = Random::Range(-1.5f, 1.5f);
    // With the default offset of 5 the tile starts 4 to 6 units higher.
    const float dy = settleOffsetY * Random::Range(0.8f, 1.2f);
    const float grow = Random::Range(1.03f, 1.07f);
    const float wait = Random::Range(0.05f, 0.1f);
    settle_.Kill();
    tile.SetLocalPosition({place.x + dx, place.y + dy, place.z});
    tile.SetLocalScale({scale.x * grow, scale.y * grow, scale.z * grow});
    settle_ = Platform::Tween::NewSequence();
    settle_.AppendInterval(wait);
    settle_.Append(MiniGameTweens::LocalPosition(tile, place, settleDuration).SetEase(settleEase));
    settle_.Join(MiniGameTweens::LocalScale(tile, scale, settleDuration).SetEase(settleEase));
}

// Completing rather than killing puts the tile at its final place and scale; stopped halfway, it
// would take the displaced pose for its place at the next OnEnable.
void CardUI::OnDisable() { settle_.Complete(); }

void CardUI::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(sortingGroup);
    map.Remap(cardMeshRenderer);
}

}  // namespace Game
