/*
 * Plays the burst of a matched card: a glow swells over the whole card, the card is swapped for
 * its fragments, and these fly apart, spin, shrink and fade. ApplyMaterial has to dress the
 * fragments beforehand, and Awake has to fetch the glow's material. AnimateMatchExplosion then
 * builds the whole effect as one sequence and returns it to the caller.
 */
#include "game/minigame/CardShattered.h"

#include <utility>

#include "game/minigame/MiniGameObjectTweens.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Random;
using Platform::Engine::Vector3;

// The glow object is active from the start, so it is hidden through its visibility until the burst
// raises it. Without a glow sprite `glowMaterial_` stays null, and the burst waits instead.
void CardShattered::Awake() {
    if (shatteredGlow == nullptr) return;
    glowMaterial_ = shatteredGlow->GetMaterial();
    glowMaterial_->SetFloat("_Visibility", 0);
}

void CardShattered::ApplyMaterial(const std::shared_ptr<Platform::Engine::Material>& frontMaterial, Platform::Engine::Color shatterColor) {
    for (Platform::Engine::MeshRenderer* fragment : shatteredRenderers) {
        if (fragment != nullptr) fragment->SetMaterial(frontMaterial);
    }
    if (shatteredGlow != nullptr) shatteredGlow->SetColor(shatterColor);
}

// The glow takes 0.25 s, the swap happens at its end, and the flight lasts explosionDuration from
// there. Intervals stand in for a missing glow or front material, so the total length stays 0.25 s
// plus explosionDuration.
Platform::Tween::Sequence CardShattered::AnimateMatchExplosion(Vector3 center, Platform::Engine::MeshRenderer* cardRenderer,
                                                               Platform::Engine::SpriteRenderer* shadow,
                                                               const std::shared_ptr<Platform::Engine::Material>& frontMaterial,
                                                               std::function<void()> onComplete) {
    auto sequence = Platform::Tween::NewSequence();
    if (glowMaterial_ != nullptr) {
        sequence.Append(Platform::Engine::TweenFloat(glowMaterial_, "_Step", 0, 1, 0.25f).SetEase(Platform::Tween::Ease::Linear));
        sequence.Join(Platform::Engine::TweenFloat(glowMaterial_, "_Visibility", 0, 1, 0.25f).SetEase(Platform::Tween::Ease::Linear));
    } else {
        sequence.AppendInterval(0.25f);
    }
    // The swap runs 0.25 s after this call, when the card or its parts may be gone, so the
    // callback holds references it can test and not bare pointers.
    const Platform::Engine::ObjectRef<Platform::Engine::MeshRenderer> rendererRef(cardRenderer);
    const Platform::Engine::ObjectRef<Platform::Engine::SpriteRenderer> shadowRef(shadow);
    const Platform::Engine::ObjectRef<CardShattered> self(this);
    sequence.AppendCallback([rendererRef, shadowRef, self] {
        if (rendererRef) rendererRef.Get()->SetEnabled(false);
        if (shadowRef) shadowRef.Get()->GetGameObject().SetActive(false);
        if (!self) return;
        if (self.Get()->shatteredGlow != nullptr) self.Get()->shatteredGlow->GetGameObject().SetActive(false);
        if (self.Get()->shatteredParent != nullptr) self.Get()->shatteredParent->SetActive(true);
    });
    // A callback takes no time, so this is 0.25 s, the moment of the swap. The tweens below are
    // inserted here to run together.
    const float start = sequence.Duration();
    if (frontMaterial != nullptr) {
        sequence.Insert(start, Platform::Engine::TweenFloat(frontMaterial, "_Visibility", 1, 0, explosionDuration).SetEase(explosionMoveEase));
    } else {
        sequence.AppendInterval(explosionDuration);
    }
    for (Platform::Engine::MeshRenderer* fragment : shatteredRenderers) {
        if (fragment == nullptr) continue;
        Platform::Engine::GameObject& piece = fragment->GetGameObject();
        // The world position only decides the direction, away from the centre; a piece level with
        // it goes right or up. The offset is then added to the local position: a left piece at
        // local x -0.425 with a draw of 0.5 ends at -0.925. Positions and draws are taken when the
        // sequence is built, not when it plays.
        const Vector3 at = piece.Position();
        const float a = Random::Range(explosionForceMin, explosionForceMax) * (at.x >= center.x ? 1.0f : -1.0f);
        const float b = Random::Range(explosionForceMin, explosionSpreadY) * (at.y >= center.y ? 1.0f : -1.0f);
        const Vector3 local = piece.LocalPosition();
        const Vector3 turn{Random::Range(explosionRotationRangeX.x, explosionRotationRangeX.y),
                           Random::Range(explosionRotationRangeY.x, explosionRotationRangeY.y),
                           Random::Range(explosionRotationRangeZ.x, explosionRotationRangeZ.y)};
        sequence.Insert(start, MiniGameTweens::LocalPosition(piece, {local.x + a, local.y + b, local.z}, explosionDuration).SetEase(explosionMoveEase));
        sequence.Insert(start, MiniGameTweens::LocalEulerAngles(piece, turn, explosionDuration).SetEase(Platform::Tween::Ease::Linear));
        // An absolute scale, not a factor: a quarter of 0.85 x 1.05 shrinks to 0.25 x 0.25.
        sequence.Insert(start, MiniGameTweens::LocalScale(piece, {0.25f, 0.25f, 0.25f}, explosionDuration).SetEase(explosionFadeEase));
    }
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
}

// Makes a copy burst its own pieces and not the template's. `glowMaterial_` is not listed because
// Awake takes it from `shatteredGlow`.
void CardShattered::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    for (auto*& fragment : shatteredRenderers) map.Remap(fragment);
    map.Remap(shatteredParent);
    map.Remap(shatteredGlow);
}

}  // namespace Game
