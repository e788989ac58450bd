/*
 * Gives each scene its own vase and runs two material effects on it, the placement pulse and the
 * gold glow. The glow's state sits behind a shared pointer so that tween callbacks can hold it
 * weakly and do nothing once it is gone. Starting either effect kills its previous sequence, so a
 * repeat replaces the run in progress.
 */
#include "game/animations/KintsugiVaseView.h"

#include "platform/engine/Material.h"
#include "platform/tween/Tweens.h"

namespace Game {

KintsugiVaseView KintsugiVaseView::Instance() const {
    KintsugiVaseView copy = *this;
    // A plain copy would share the glow state with its source, hence the new one. The sequence is
    // not carried over.
    copy.glow = std::make_shared<Glow>();
    if (glow != nullptr) {
        copy.glow->material = glow->material;
        copy.glow->current = glow->current;
        copy.glow->defaultFill = glow->defaultFill;
        copy.glow->glowFill = glow->glowFill;
    }
    return copy;
}

void KintsugiVaseView::SetMaterialValues(float value, Platform::Engine::Material* material) const {
    // Recorded even without a material, since the next glow starts from this value.
    if (glow != nullptr) glow->current = value;
    if (material == nullptr) return;
    material->SetFloat(FILL_PHASE, value);
    material->SetFloat(FILL_ALPHA, 1 - value);
}

void KintsugiVaseView::PlayPlacementAnimation() {
    ++placementAnimations;
    if (vaseMaterial == nullptr) return;
    const std::weak_ptr<Platform::Engine::Material> material = vaseMaterial;
    const auto set = [material](const float& value) {
        if (const auto held = material.lock()) held->SetFloat(INTERACT_OFFSET, value);
    };
    const float half = silhouetteInteractDuration / 2;
    _interaction.Kill();
    _interaction = Platform::Tween::NewSequence();
    _interaction.Append(Platform::Tween::Value<float>(0, 1, half, set).SetEase(Platform::Tween::Ease::OutQuad));
    _interaction.Append(Platform::Tween::Value<float>(1, 0, half, set).SetEase(Platform::Tween::Ease::InQuad));
}

void KintsugiVaseView::AnimateVaseGlowMaterial() {
    ++glowAnimations;
    if (glow == nullptr) return;
    const std::weak_ptr<Glow> state = glow;
    const auto apply = [state](float value) {
        const auto held = state.lock();
        if (held == nullptr) return;
        held->current = value;
        if (held->material != nullptr) {
            held->material->SetFloat(FILL_PHASE, value);
            held->material->SetFloat(FILL_ALPHA, 1 - value);
        }
    };
    glow->sequence.Kill();
    glow->sequence = Platform::Tween::NewSequence();
    glow->sequence.Append(Platform::Tween::Value<float>(glow->current, glow->glowFill, 1, apply)
                              .SetEase(Platform::Tween::Ease::Linear)
                              .SetLoops(4, Platform::Tween::LoopType::Yoyo));
    // The loops end on the value they began with: a glow restarted at 0.3 goes to 0.5 and back
    // twice, ending at 0.3, so the default has to be written here.
    glow->sequence.OnComplete([state, apply] {
        if (const auto held = state.lock()) apply(held->defaultFill);
    });
}

}  // namespace Game
