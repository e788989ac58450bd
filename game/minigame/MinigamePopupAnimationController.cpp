/*
 * Shows a count as a bowl of tiles, one to a slot, and flies tiles to a target when some are
 * spent. The count can exceed the slots: tileCount is the full number, _tiles holds those that
 * have an object, and the difference is a hidden overflow. Rebuild makes the bowl anew from the
 * count, while SpendTiles lowers the count at once, chooses the tiles to fly and hands them to
 * Fly, whose last tile calls the completion. Tweens are kept in _running so that OnDestroy can
 * kill them.
 */
#include "game/minigame/MinigamePopupAnimationController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/minigame/CardUI.h"
#include "game/minigame/MiniGameObjectTweens.h"
#include "game/minigame/MinigameCardData.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/ButtonBorderGlowVFX.h"
#include "game/presentation/VibrationType.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

constexpr float GLOW_TARGET_POWER = 0.25f;
constexpr Platform::Engine::Color GLOW_TARGET_COLOR{1, 1, 0.7f, 1};
constexpr float GLOW_DURATION = 0.2f;

// Quadratic curve from s to e, pulled towards c. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so
// the path bends towards c without passing through it unless the points are in line.
Vector3 Bezier(Vector3 s, Vector3 c, Vector3 e, float t) {
    const float u = 1 - t;
    return {u * u * s.x + 2 * u * t * c.x + t * t * e.x, u * u * s.y + 2 * u * t * c.y + t * t * e.y,
            u * u * s.z + 2 * u * t * c.z + t * t * e.z};
}

}  // namespace

// Copies the references, settings and count but not _tiles, _flying or _running, so a copy does
// not destroy tiles or kill tweens that belong to the original. A new setting must be added to
// this list, or copies will lose it.
MinigamePopupAnimationController::MinigamePopupAnimationController(const MinigamePopupAnimationController& other)
    : Cloneable(other),
      targetTransform(other.targetTransform),
      tileTemplate(other.tileTemplate),
      playButtonParticle(other.playButtonParticle),
      playButtonRt(other.playButtonRt),
      tileSlots(other.tileSlots),
      miniGamePopupView(other.miniGamePopupView),
      basketCardData(other.basketCardData),
      tileScale(other.tileScale),
      targetScale(other.targetScale),
      tileToSpend(other.tileToSpend),
      maxAnimatedTiles(other.maxAnimatedTiles),
      tileMoveDuration(other.tileMoveDuration),
      delayBetweenTiles(other.delayBetweenTiles),
      tileEarnDuration(other.tileEarnDuration),
      tileMoveEase(other.tileMoveEase),
      curveOffset(other.curveOffset),
      zDepthStepPerTile(other.zDepthStepPerTile),
      targetRotationMin(other.targetRotationMin),
      targetRotationMax(other.targetRotationMax),
      tileCount(other.tileCount) {}

void MinigamePopupAnimationController::Awake() { Rebuild(); }

// Replaces the bowl without animation. Tiles in flight have already left _tiles, so they are not
// touched.
void MinigamePopupAnimationController::RefreshTiles(std::int32_t count) {
    tileCount = count;
    Rebuild();
}

void MinigamePopupAnimationController::ResetAnimation() {
    tileCount = DEFAULT_TILE_COUNT;
    Rebuild();
}

// Faces repeat in order: with three faces, tile 4 shows face 1. Without faces the result is null,
// and NewTile then leaves the tile as the template made it.
const MinigameCardData* MinigamePopupAnimationController::FaceFor(std::size_t index) const {
    if (basketCardData.empty()) return nullptr;
    return basketCardData[index % basketCardData.size()].get();
}

// Returns null when the template or the slot is missing, so callers must check before storing or
// flying the tile. The transform is reset because the tile sits at the origin of its slot.
CardUI* MinigamePopupAnimationController::NewTile(std::size_t slot, float scale, const MinigameCardData* face) {
    if (tileTemplate == nullptr || slot >= tileSlots.size() || tileSlots[slot] == nullptr) return nullptr;
    CardUI& tile = GameObject::Instantiate(*tileTemplate, tileSlots[slot]);
    GameObject& object = tile.GetGameObject();
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalEulerAngles({0, 0, 0});
    object.SetLocalScale({scale, scale, scale});
    tile.SetInBasket(true);
    if (face != nullptr) tile.ApplyCardData(*face);
    return &tile;
}

void MinigamePopupAnimationController::Rebuild() {
    for (CardUI* tile : _tiles) {
        if (tile != nullptr) GameObject::Destroy(tile->GetGameObject());
    }
    _tiles.clear();
    // A negative count becomes 0 before the conversion to an unsigned type, where it would turn
    // into a huge number. A count of 20 with 12 slots shows 12 tiles and leaves 8 as overflow.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(tileCount, 0)), tileSlots.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (CardUI* tile = NewTile(i, tileScale, FaceFor(i))) _tiles.push_back(tile);
    }
}

void MinigamePopupAnimationController::EarnTile() {
    // The count rises even when the bowl is full; the new tile is then only part of the overflow.
    ++tileCount;
    if (_tiles.size() >= tileSlots.size()) return;
    const std::size_t index = _tiles.size();
    // Starts at scale 1 and settles to tileScale, overshooting a little on the way because of
    // OutBack.
    CardUI* tile = NewTile(index, 1, FaceFor(index));
    if (tile == nullptr) return;
    _tiles.push_back(tile);
    _running.push_back(Tween::NewSequence().Append(
        MiniGameTweens::LocalScale(tile->GetGameObject(), {tileScale, tileScale, tileScale}, tileEarnDuration).SetEase(Tween::Ease::OutBack)));
}

void MinigamePopupAnimationController::SpendTiles(std::int32_t cost, std::function<void()> onComplete) {
    // The cost is stored, so a later call without a cost spends the same amount again.
    tileToSpend = cost;
    SpendTiles(std::move(onComplete));
}

void MinigamePopupAnimationController::SpendTiles() { SpendTiles(std::function<void()>()); }

void MinigamePopupAnimationController::SpendTiles(std::function<void()> onComplete) {
    // Drops finished sequences, so that _running does not grow with each spend.
    std::erase_if(_running, [](const Tween::Sequence& sequence) { return !sequence.IsActive(); });
    // With nothing to spend the completion runs at once, so a caller waiting for it can go on.
    if (tileCount <= 0 || tileToSpend <= 0) {
        if (onComplete) onComplete();
        return;
    }
    // Splits the payment into flown and silent tiles. With a count of 20, 12 in the bowl, a cost
    // of 15 and at most 10 animated, the overflow is 8: 10 fly and 5 are taken silently from the
    // overflow. Of the 10, 3 are new tiles for the rest of the overflow and 7 leave the bowl,
    // which keeps 5, the same as the new count.
    const std::int32_t inBowl = static_cast<std::int32_t>(_tiles.size());
    const std::int32_t spent = std::min(tileToSpend, tileCount);
    const std::int32_t animated = std::min(spent, maxAnimatedTiles);
    const std::int32_t overflow = std::max(0, tileCount - inBowl);
    const std::int32_t fromOverflow = std::min(spent - animated, overflow);
    // The count falls before any flight starts, so a spend or rebuild during the animation already
    // works with what is left.
    tileCount -= spent;
    // Paid without a flight: the hidden overflow first, then tiles from the bowl's end.
    for (std::int32_t i = 0; i < spent - animated - fromOverflow && !_tiles.empty(); ++i) {
        if (_tiles.back() != nullptr) GameObject::Destroy(_tiles.back()->GetGameObject());
        _tiles.pop_back();
    }
    std::vector<CardUI*> flying;
    // Overflow tiles have no object yet, so those that fly are created here, at the last filled
    // slot or at slot 0 when the bowl is empty.
    const std::int32_t fresh = std::min(animated, std::max(0, overflow - fromOverflow));
    if (!tileSlots.empty()) {
        const std::size_t lastSlot =
            static_cast<std::size_t>(std::max<std::int32_t>(0, std::min<std::int32_t>(static_cast<std::int32_t>(_tiles.size()),
                                                                                       static_cast<std::int32_t>(tileSlots.size())) - 1));
        for (std::int32_t i = 0; i < fresh; ++i) {
            const MinigameCardData* face =
                basketCardData.empty() ? nullptr : FaceFor(static_cast<std::size_t>(Platform::Engine::Random::Range(0, static_cast<std::int32_t>(basketCardData.size()))));
            if (CardUI* tile = NewTile(lastSlot, tileScale, face)) flying.push_back(tile);
        }
    }
    // Counting starts at the tiles just created, so both sources together do not exceed the
    // animated number. Taking from the end keeps _tiles.size() as the next free slot, which
    // EarnTile relies on.
    for (std::int32_t i = static_cast<std::int32_t>(flying.size()); i < animated && !_tiles.empty(); ++i) {
        flying.push_back(_tiles.back());
        _tiles.pop_back();
    }
    // Must come before the flights start: the last index carries the completion, so it has to
    // belong to a real tile.
    std::erase(flying, nullptr);
    if (flying.empty()) {
        // Nothing can fly (no slots or no template): the stage must not wait for a flight.
        if (onComplete) onComplete();
        return;
    }
    if (playButtonParticle != nullptr && playButtonRt != nullptr) {
        auto& glow = GameObject::Instantiate(*playButtonParticle, &playButtonRt->GetGameObject());
        _running.push_back(glow.AnimatePlayButtonBorderVFX(playButtonRt, tileMoveDuration));
    }
    // The flights share one callback object, and only the last of them calls it.
    auto shared = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (std::size_t j = 0; j < flying.size(); ++j) Fly(*flying[j], j, flying.size(), shared);
}

// Moves one tile out of the bowl and along a curve to the target, turning, scaling and glowing on
// the way, then destroys it. The tile must already be out of _tiles, or a rebuild would destroy it
// in mid-flight.
void MinigamePopupAnimationController::Fly(CardUI& tile, std::size_t index, std::size_t count,
                                           const std::shared_ptr<std::function<void()>>& onComplete) {
    GameObject& object = tile.GetGameObject();
    const auto materials = tile.GetCardMeshMaterialInstances();
    tile.SetSortingGroup(FLYING_SORTING_ORDER);
    tile.SetInBasket(false);
    _flying.push_back(&tile);
    if (miniGamePopupView != nullptr) object.SetParent(miniGamePopupView, true);
    // Read after the change of parent, so the curve starts where the tile is then. Without a
    // target the end equals the start, and only curveOffset moves the tile.
    const Vector3 start = object.Position();
    const Vector3 end = targetTransform != nullptr ? targetTransform->Position() : start;
    const Vector3 control{(start.x + end.x) / 2 + curveOffset.x, (start.y + end.y) / 2 + curveOffset.y,
                          (start.z + end.z) / 2 + curveOffset.z};
    // Keeps overlapping flights apart in depth: of three tiles the first is shifted by two steps,
    // the second by one and the last by none.
    const float zOffset = zDepthStepPerTile * static_cast<float>(count - index - 1);
    const Vector3 turn{Platform::Engine::Random::Range(targetRotationMin.x, targetRotationMax.x),
                       Platform::Engine::Random::Range(targetRotationMin.y, targetRotationMax.y),
                       Platform::Engine::Random::Range(targetRotationMin.z, targetRotationMax.z)};
    const ObjectRef<CardUI> self(&tile);
    Tween::Sequence sequence = Tween::NewSequence();
    // Tile 2 waits two delays. As the flights take equally long, the highest index lands last,
    // which is why it carries the completion.
    sequence.AppendInterval(delayBetweenTiles * static_cast<float>(index));
    sequence.Append(Tween::Value<float>(0.0f, 1.0f, tileMoveDuration, [self, start, control, end, zOffset](const float& t) {
                        if (!self) return;
                        Vector3 at = Bezier(start, control, end, t);
                        at.z -= zOffset;
                        self.Get()->GetGameObject().SetPosition(at);
                    }).SetEase(tileMoveEase));
    sequence.Join(MiniGameTweens::LocalScale(object, {targetScale, targetScale, targetScale}, tileMoveDuration).SetEase(tileMoveEase));
    sequence.Join(MiniGameTweens::LocalEulerAngles(object, turn, tileMoveDuration).SetEase(tileMoveEase));
    // For a move of 1 s the glow starts 0.6 s in and, at 0.2 s long, is over before the tile
    // lands.
    if (materials.has_value()) sequence.Join(AnimateCardGlow(*materials, tileMoveDuration * 0.6f));
    const ObjectRef<MinigamePopupAnimationController> owner(this);
    const bool last = index + 1 == count;
    // The controller and the tile are checked separately, as either may be gone by now. The
    // completion stands outside both checks and comes last, after this tile has left _flying and
    // been destroyed.
    sequence.AppendCallback([owner, self, onComplete, last] {
        if (owner) {
            if (owner.Get()->_hapticProvider != nullptr) owner.Get()->_hapticProvider->PlayHaptic(VibrationType::Soft);
            std::erase(owner.Get()->_flying, self.Get());
        }
        if (self) GameObject::Destroy(self.Get()->GetGameObject());
        if (last && *onComplete) (*onComplete)();
    });
    _running.push_back(sequence);
}

// Fades the materials to the target glow together, all inserted at the same delay. The starting
// power and colour are read now, not when the fade begins, so a change made during the delay is
// overwritten.
Tween::Sequence MinigamePopupAnimationController::AnimateCardGlow(const std::vector<std::shared_ptr<Platform::Engine::Material>>& materials,
                                                                  float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    for (const auto& material : materials) {
        if (material == nullptr) continue;
        // Held weakly, so the tween does not keep a destroyed tile's material alive; the step does
        // nothing once it is gone.
        const std::weak_ptr<Platform::Engine::Material> weak = material;
        const float power = material->GetFloat(GLOW_POWER);
        const Platform::Engine::Color colour = material->GetColor(GLOW_COLOR);
        sequence.Insert(delay, Tween::Value<float>(0.0f, 1.0f, GLOW_DURATION, [weak, power, colour](const float& t) {
                                   const auto shared = weak.lock();
                                   if (shared == nullptr) return;
                                   shared->SetFloat(GLOW_POWER, power + (GLOW_TARGET_POWER - power) * t);
                                   shared->SetColor(GLOW_COLOR, {colour.r + (GLOW_TARGET_COLOR.r - colour.r) * t,
                                                                 colour.g + (GLOW_TARGET_COLOR.g - colour.g) * t,
                                                                 colour.b + (GLOW_TARGET_COLOR.b - colour.b) * t,
                                                                 colour.a + (GLOW_TARGET_COLOR.a - colour.a) * t});
                               }).SetEase(Tween::Ease::Linear));
    }
    return sequence;
}

// Affects only the tiles in the bowl; those in flight stay visible.
void MinigamePopupAnimationController::HideTiles() {
    for (CardUI* tile : _tiles) {
        if (tile != nullptr) tile->GetGameObject().SetActive(false);
    }
}

void MinigamePopupAnimationController::ShowTiles() {
    for (CardUI* tile : _tiles) {
        if (tile != nullptr) tile->GetGameObject().SetActive(true);
    }
}

// Stops flights and glows that are still running, as their steps act on tiles and on this
// controller.
void MinigamePopupAnimationController::OnDestroy() {
    for (auto& sequence : _running) sequence.Kill();
    _running.clear();
}

// The scene references move to the copy's own objects. The tile template and the button particle
// are left alone, so a copy instantiates from the same ones as the original.
void MinigamePopupAnimationController::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(targetTransform);
    map.Remap(playButtonRt);
    map.Remap(miniGamePopupView);
    for (auto*& slot : tileSlots) map.Remap(slot);
}

}  // namespace Game
