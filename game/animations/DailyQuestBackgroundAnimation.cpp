/*
 * Fades the pond's layers in and out and runs the effects on a claimed koi. The opening stores the
 * particle layers' materials and colours in the object, and the closing reads them from there, so
 * both calls must go to the same object, the opening first. Sprites, water and particles share the
 * returned sequence, while the koi fade on tweens of their own that the caller's sequence does not
 * control. The koi glow is static, uses none of that state and cleans up its effects itself.
 */
#include "game/animations/DailyQuestBackgroundAnimation.h"

#include <cmath>
#include <utility>

#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiView.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VFXSortData.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Color;
using Platform::Engine::SpriteRenderer;
using Platform::Tween::Sequence;

namespace {

// The ground and the palm shadows tinted white at an alpha going from `from` to `to`.
Platform::Tween::Tweener PondSpritesAlpha(const DailyQuestBackgroundAnimationModel& model, float from, float to, float seconds) {
    // Held as ObjectRefs, so a sprite destroyed during the fade is passed over instead of being
    // written to.
    std::vector<Platform::Engine::ObjectRef<SpriteRenderer>> sprites;
    for (SpriteRenderer* sprite : {model.background, model.palmShadowLeft, model.palmShadowRight}) {
        if (sprite != nullptr) sprites.emplace_back(sprite);
    }
    return Platform::Tween::Value<float>(from, to, seconds, [sprites = std::move(sprites)](const float& value) {
               for (const auto& sprite : sprites) {
                   if (sprite) sprite.Get()->SetColor({1, 1, 1, value});
               }
           })
        .SetEase(Platform::Tween::Ease::Linear);
}

// Does nothing without a renderer or a shared material; the material is checked before GetMaterial
// is asked for an instance of it.
void WaterAlpha(Sequence& sequence, const DailyQuestBackgroundAnimationModel& model, float from, float to, float seconds) {
    // The renderer's own instance: the quality materials are shared with the pond's template.
    if (model.waterRenderer == nullptr || model.waterRenderer->SharedMaterial() == nullptr) return;
    sequence.Insert(0, Platform::Engine::TweenFloat(model.waterRenderer->GetMaterial(), DailyQuestBackgroundAnimation::ALPHA_MULTIPLIER,
                                                    from, to, seconds)
                           .SetEase(Platform::Tween::Ease::Linear));
}

// Only the alpha is replaced, in a by-value copy, so the layer keeps its tint. No start value is
// given: the fade runs from the material's present colour.
void ParticlesTo(Sequence& sequence, const std::shared_ptr<Platform::Engine::Material>& material, Color color, float alpha, float seconds) {
    if (material == nullptr) return;
    color.a = alpha;
    sequence.Insert(0, Platform::Engine::TweenColor(material, color, seconds).SetEase(Platform::Tween::Ease::Linear));
}

// The trail's sparks stay in the water where the tail left them, a wake behind the swimming koi:
// kept in the world, at the size they have at the effect's scale.
void LeaveAWake(VFXController& trail) {
    // The absolute value keeps the sparks' size positive under a mirrored parent.
    const float scale = std::abs(trail.GetGameObject().LossyScale().x);
    for (Platform::Engine::ParticleSystem* system : trail.ParticleSystems()) {
        // Systems already in world space are skipped, which also keeps a second call from
        // shrinking the sparks again.
        if (system == nullptr || system->main.simulationSpace == Platform::Engine::ParticleSystemSimulationSpace::World) continue;
        system->main.simulationSpace = Platform::Engine::ParticleSystemSimulationSpace::World;
        // World-space sparks no longer take their size from the transform here, so it is
        // multiplied in: at a scale of 0.01 a size of 20 becomes 0.2.
        system->main.startSize *= scale;
    }
}

}  // namespace

Sequence DailyQuestBackgroundAnimation::AnimateDailyQuestBackgroundOpening(const DailyQuestBackgroundAnimationModel& model) {
    _topParticlesMaterial = model.topParticles != nullptr ? model.topParticles->GetMaterial() : nullptr;
    _bottomParticlesMaterial = model.bottomParticles != nullptr ? model.bottomParticles->GetMaterial() : nullptr;
    // Only the tint matters later, since ParticlesTo sets the alpha; a colour read while the layer
    // is faded out therefore still serves.
    if (_topParticlesMaterial != nullptr) _topInitialColor = _topParticlesMaterial->MainColor();
    if (_bottomParticlesMaterial != nullptr) _bottomInitialColor = _bottomParticlesMaterial->MainColor();

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, PondSpritesAlpha(model, 0, 1, OPENING_SECONDS));
    WaterAlpha(sequence, model, 0, 1, OPENING_SECONDS);
    ParticlesTo(sequence, _topParticlesMaterial, _topInitialColor, 1, PARTICLES_SECONDS);
    ParticlesTo(sequence, _bottomParticlesMaterial, _bottomInitialColor, 1, PARTICLES_SECONDS);
    for (KoiView* koi : model.koiPool) {
        if (koi != nullptr) AnimateKoiFadeIn(*koi, KOI_IN_SECONDS);
    }
    return sequence;
}

Sequence DailyQuestBackgroundAnimation::AnimateBackgroundOut(const DailyQuestBackgroundAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, PondSpritesAlpha(model, 1, 0, CLOSING_SECONDS));
    // The materials were stored by the opening; if it has not run they are null and the particles
    // are left out of the fade.
    ParticlesTo(sequence, _topParticlesMaterial, _topInitialColor, 0, CLOSING_SECONDS);
    ParticlesTo(sequence, _bottomParticlesMaterial, _bottomInitialColor, 0, CLOSING_SECONDS);
    WaterAlpha(sequence, model, 1, 0, CLOSING_SECONDS);
    for (KoiView* koi : model.koiPool) {
        // At 0.17 s the koi outlast the 0.15 s sequence, so a pond removed the moment the sequence
        // ends cuts their last 0.02 s.
        if (koi != nullptr) AnimateKoiFadeOut(*koi, KOI_OUT_SECONDS);
    }
    return sequence;
}

void DailyQuestBackgroundAnimation::AnimateKoiFadeIn(KoiView& koi, float duration) {
    // The zero-length fade sets the starting alpha, so the koi comes in from clear whatever it
    // showed before.
    koi.FadeTo(0, 0);
    koi.FadeTo(1, duration);
}

void DailyQuestBackgroundAnimation::AnimateKoiFadeOut(KoiView& koi, float duration) {
    koi.FadeTo(1, 0);
    koi.FadeTo(0, duration);
}

void DailyQuestBackgroundAnimation::SetKoiClaimAnimationState(KoiView& koi) {
    // Starting the state again would throw a koi already swimming it back to its beginning.
    if (koi.CurrentIdle() == NEW_KOI_ANIMATION_STATE) return;
    // Once through, then the koi's idles go on (its animation-finished callback starts the next).
    koi.PlayIdle(NEW_KOI_ANIMATION_STATE, true, 0, 0);
}

DailyQuestBackgroundAnimation::KoiGlowEffects DailyQuestBackgroundAnimation::AnimateKoiGlow(
    Platform::Engine::GameObject* pondView, const VFXController* glowTemplate, const VFXController* trailTemplate,
    const VFXSortData& sortData, KoiView& koi, bool isClaimedKoi) {
    using Platform::Engine::GameObject;
    using Platform::Engine::ObjectRef;
    // An empty result means the skeleton lacks the bone; both are needed for the effects to follow
    // the koi.
    const auto tail = koi.BoneWorldPosition(TAIL_BONE);
    const auto body = koi.BoneWorldPosition(BODY_BONE);
    KoiGlowEffects effects;
    const auto spawn = [&](const VFXController* effect) -> VFXController* {
        if (effect == nullptr || pondView == nullptr) return nullptr;
        VFXController* made = BaseAnimation::InstantiateOneShotVFXController(effect, pondView, &sortData, false, 0);
        if (made == nullptr) return nullptr;
        GameObject& object = made->GetGameObject();
        // Scaled before the effect is returned, because LeaveAWake reads the resulting scale for
        // the sparks' size.
        object.SetLocalScale({CLAIM_EFFECT_SCALE, CLAIM_EFFECT_SCALE, CLAIM_EFFECT_SCALE});
        object.SetPosition(koi.GetGameObject().Position());
        return made;
    };
    effects.trail = spawn(trailTemplate);
    if (effects.trail != nullptr) LeaveAWake(*effects.trail);
    effects.glow = spawn(glowTemplate);
    // Comes before the bone check, so a claimed koi swims its state even when the effects cannot
    // follow it.
    if (isClaimedKoi) SetKoiClaimAnimationState(koi);
    if (!tail.has_value() || !body.has_value()) return effects;

    const ObjectRef<KoiView> koiRef(&koi);
    const ObjectRef<VFXController> trailRef(effects.trail);
    const ObjectRef<VFXController> glowRef(effects.glow);
    // Looks the bones up afresh on each update, as the koi swims on; the refs let the koi or
    // either effect vanish meanwhile.
    const auto place = [koiRef, trailRef, glowRef] {
        if (!koiRef) return;
        const KoiView& followed = *koiRef.Get();
        if (trailRef) {
            if (const auto at = followed.BoneWorldPosition(TAIL_BONE)) trailRef.Get()->GetGameObject().SetPosition(*at);
        }
        if (glowRef) {
            if (const auto at = followed.BoneWorldPosition(BODY_BONE)) glowRef.Get()->GetGameObject().SetPosition(*at);
        }
    };
    // Moves the effects onto the bones at once, so they do not wait at the koi's own position for
    // the tween's first update.
    place();
    // The tweened value is ignored; the tween only serves as a 6 s clock that calls `place` on
    // each update.
    Platform::Tween::Value<float>(0, 1, CLAIM_GLOW_SECONDS, [place](const float&) { place(); })
        .SetTarget(&koi)
        .OnComplete([trailRef, glowRef] {
            for (const auto& effect : {trailRef, glowRef}) {
                if (effect) effect.Get()->FadeAllParticleMaterials(CLAIM_EFFECTS_FADE_SECONDS, 0, false, 0);
            }
            // Waits out the fade before destroying, so the effects go at about 6.25 s. The
            // returned pointers must not be used after that.
            Platform::Tween::DelayedCall(CLAIM_EFFECTS_FADE_SECONDS, [trailRef, glowRef] {
                for (const auto& effect : {trailRef, glowRef}) {
                    if (effect) GameObject::Destroy(effect.Get()->GetGameObject());
                }
            });
        });
    koi.Glow();
    return effects;
}

}  // namespace Game
