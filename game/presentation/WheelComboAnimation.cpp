/*
 * Drives the combo look of the wheel by changing shader values on the wheel background's material
 * and switching particle systems on and off. SetComboInitials puts everything at its starting
 * values at once, the two stage methods ease the material towards a stage's targets, and
 * AnimateComboDeactivate leads back after a lost combo. Each target set comes from either the
 * constants or the model's test parameters. A stage runs on one timeline: look and emission change
 * first, breathing follows after a delay. Delayed steps hold the material weakly and copy the
 * values they need, so they do not depend on the model.
 */
#include "game/presentation/WheelComboAnimation.h"

#include <algorithm>
#include <initializer_list>

#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
using Combo = WheelComboAnimation;

// These strings must equal the property names in the wheel's shader, so a rename has to be made on
// both sides.
constexpr const char* WHEEL_SOFTNESS = "_WheelSoftness";
constexpr const char* EMISSION_MULTIPLIER = "_EmissionMultiplier";
constexpr const char* WHEEL_COLOR = "_WheelColor";
constexpr const char* WHEEL_INNER_WIDTH = "_WheelInnerWidth";
constexpr const char* GLOW_POWER_MODIFIER = "_GlowPowerModifier";
constexpr const char* WHEEL_RADIUS = "_WheelRadius";
constexpr const char* BREATHING_POWER = "_BreathingPower";
constexpr const char* BREATHING_FREQUENCY = "_BreathingFrequency";
constexpr const char* WHEEL_OUTLINE_WIDTH = "_WheelOutlineWidth";
constexpr const char* WHEEL_OUTLINE_COLOR = "_WheelOutlineColor";
constexpr const char* WHEEL_OUTLINE_ALPHA = "_WheelOutlineAlpha";
constexpr const char* WHEEL_INNER_ALPHA = "_WheelInnerAlpha";

// The flash climbs to 3 in 0.5 s and settles in another 0.5 s, 1 s in all, the same time most of
// TweenLook's values take.
constexpr float TRANSITION_EMISSION_PEAK = 3;
constexpr float TRANSITION_EMISSION_SECONDS = 0.5f;
// Equal to the outline width tween, the longest in TweenLook, so breathing begins as the new look
// is complete; its power then arrives at 1.5 + 0.3 = 1.8 s.
constexpr float BREATHING_AFTER = 1.5f;
constexpr float BREATHING_SECONDS = 0.3f;

// The values a stage (or the reset) brings the shader to.
struct ComboTargets {
    // The functions below fill this struct by position and every member is a float, so the
    // compiler cannot notice two swapped values. Any reordering or new member has to be repeated
    // in all of their return statements.
    float softness, outlineWidth, outlineAlpha, innerWidth, glowPower, innerAlpha, emission, breathePower, breatheFrequency;
    float radius;   // negative: the stage keeps the radius
};

// The test switch replaces the whole set; constants and test parameters are never mixed within one
// result.
ComboTargets InitialTargets(const WheelComboAnimationModel& model) {
    if (model.useTestParams) {
        const ComboInitialTestParams& p = model.initialTestParams;
        return {p.wheelSoftness, p.outlineWidth, p.outlineAlpha, p.innerWidth, p.glowPowerModifier, p.innerAlpha,
                p.emissionMultiplier, p.breathePower, p.breatheFrequency, p.radius};
    }
    return {Combo::INITIAL_WHEEL_SOFTNESS, Combo::INITIAL_OUTLINE_WIDTH, Combo::INITIAL_OUTLINE_ALPHA, Combo::INITIAL_INNER_WIDTH,
            Combo::INITIAL_GLOW_POWER_MODIFIER, Combo::INITIAL_INNER_ALPHA, Combo::INITIAL_EMISSION_MULTIPLIER,
            Combo::INITIAL_BREATHING_POWER, Combo::INITIAL_BREATHING_FREQUENCY, Combo::INITIAL_RADIUS};
}

// The radius is -1 in both branches because stage 1 has none of its own. No code tests the sign:
// AnimateComboStage1 simply starts no radius tween, and the value must not be sent to the shader.
ComboTargets Stage1Targets(const WheelComboAnimationModel& model) {
    if (model.useTestParams) {
        const ComboStage1TestParams& p = model.stage1TestParams;
        return {p.wheelSoftness, p.outlineWidth, p.outlineAlpha, p.innerWidth, p.glowPowerModifier, p.innerAlpha,
                p.emissionMultiplier, p.breathePower, p.breatheFrequency, -1};
    }
    return {Combo::STAGE1_WHEEL_SOFTNESS, Combo::STAGE1_OUTLINE_WIDTH, Combo::STAGE1_OUTLINE_ALPHA, Combo::STAGE1_INNER_WIDTH,
            Combo::STAGE1_GLOW_POWER_MODIFIER, Combo::STAGE1_INNER_ALPHA, Combo::STAGE1_EMISSION_MULTIPLIER,
            Combo::STAGE1_BREATHING_POWER, Combo::STAGE1_BREATHING_FREQUENCY, -1};
}

// The only stage set with a real radius, which AnimateComboStage2 tweens separately because
// TweenLook leaves the radius out.
ComboTargets Stage2Targets(const WheelComboAnimationModel& model) {
    if (model.useTestParams) {
        const ComboStage2TestParams& p = model.stage2TestParams;
        return {p.wheelSoftness, p.outlineWidth, p.outlineAlpha, p.innerWidth, p.glowPowerModifier, p.innerAlpha,
                p.emissionMultiplier, p.breathePower, p.breatheFrequency, p.radius};
    }
    return {Combo::STAGE2_WHEEL_SOFTNESS, Combo::STAGE2_OUTLINE_WIDTH, Combo::STAGE2_OUTLINE_ALPHA, Combo::STAGE2_INNER_WIDTH,
            Combo::STAGE2_GLOW_POWER_MODIFIER, Combo::STAGE2_INNER_ALPHA, Combo::STAGE2_EMISSION_MULTIPLIER,
            Combo::STAGE2_BREATHING_POWER, Combo::STAGE2_BREATHING_FREQUENCY, Combo::STAGE2_RADIUS};
}

// Null when the model has no wheel background. The callers treat that as nothing to animate and
// return before touching any particle system.
std::shared_ptr<Material> ComboMaterial(const WheelComboAnimationModel& model) {
    return model.wheelBg != nullptr ? model.wheelBg->GetMaterial() : nullptr;
}

// Accepts null, so a model may leave out particle systems and the rest of a stage still plays.
void SetSystemActive(ParticleSystem* system, bool active) {
    if (system != nullptr) system->GetGameObject().SetActive(active);
}

// The six shape and glow values towards the targets: softness, glow, inner width and both alphas
// over 1 s, the outline's width over 1.5 s.
void TweenLook(const std::shared_ptr<Material>& material, const ComboTargets& to) {
    // Only targets are given, so a stage can begin from whatever look the wheel has at that
    // moment, even halfway through an earlier change.
    TweenFloat(material, WHEEL_SOFTNESS, to.softness, 1);
    TweenFloat(material, GLOW_POWER_MODIFIER, to.glowPower, 1);
    TweenFloat(material, WHEEL_OUTLINE_WIDTH, to.outlineWidth, 1.5f);
    TweenFloat(material, WHEEL_OUTLINE_ALPHA, to.outlineAlpha, 1);
    TweenFloat(material, WHEEL_INNER_WIDTH, to.innerWidth, 1);
    TweenFloat(material, WHEEL_INNER_ALPHA, to.innerAlpha, 1);
}

// The stage's breathing, 1.5 s later: never cancelled, so a later stage or a loss within that time
// does not stop it.
void BreatheLater(const std::shared_ptr<Material>& material, const ComboTargets& to) {
    // The delayed call must not keep the material alive, so it checks on waking whether the wheel
    // still has it. `to` is captured by value because the caller's copy is gone by then.
    std::weak_ptr<Material> weak = material;
    Tween::DelayedCall(BREATHING_AFTER, [weak, to] {
        std::shared_ptr<Material> live = weak.lock();
        if (live == nullptr) return;
        // The frequency switches at once and only the power is eased, so the strength of the
        // effect grows at a rhythm that is already the new one.
        live->SetFloat(BREATHING_FREQUENCY, to.breatheFrequency);
        TweenFloat(live, BREATHING_POWER, to.breathePower, BREATHING_SECONDS);
    });
}

}  // namespace

// Writes the values directly, with no tween, so the wheel shows its starting look immediately.
// Needed before the first stage, since the stages set neither of the two colours.
void WheelComboAnimation::SetComboInitials(const WheelComboAnimationModel& model) {
    const std::shared_ptr<Material> material = ComboMaterial(model);
    if (material == nullptr) return;
    // Includes the lost-combo cloud, which AnimateComboDeactivate switches on and no other method
    // here switches off.
    for (ParticleSystem* system : {model.comboStage1ParticlesIdle, model.comboStage2ParticlesIdle, model.comboLostCloudParticles,
                                   model.comboStage1TransitionParticles, model.comboStage2TransitionParticles}) {
        SetSystemActive(system, false);
    }
    const ComboTargets initial = InitialTargets(model);
    // Wheel and outline share the model's colour. It is read only here, so a changed `wheelColor`
    // shows after the next call of this method.
    material->SetColor(WHEEL_COLOR, model.wheelColor);
    material->SetColor(WHEEL_OUTLINE_COLOR, model.wheelColor);
    material->SetFloat(WHEEL_SOFTNESS, initial.softness);
    material->SetFloat(WHEEL_OUTLINE_WIDTH, initial.outlineWidth);
    material->SetFloat(WHEEL_OUTLINE_ALPHA, initial.outlineAlpha);
    material->SetFloat(WHEEL_INNER_WIDTH, initial.innerWidth);
    material->SetFloat(GLOW_POWER_MODIFIER, initial.glowPower);
    material->SetFloat(WHEEL_INNER_ALPHA, initial.innerAlpha);
    material->SetFloat(EMISSION_MULTIPLIER, initial.emission);
    material->SetFloat(BREATHING_POWER, initial.breathePower);
    material->SetFloat(BREATHING_FREQUENCY, initial.breatheFrequency);
    material->SetFloat(WHEEL_RADIUS, initial.radius);
}

// Only switches systems on. Stage 2 systems left active from an earlier combo are turned off by
// SetComboInitials or AnimateComboDeactivate, not here.
void WheelComboAnimation::AnimateComboStage1(const WheelComboAnimationModel& model) {
    const std::shared_ptr<Material> material = ComboMaterial(model);
    if (material == nullptr) return;
    // The radius is set before the objects are activated, so they come up with the shape that fits
    // the wheel's current size.
    SetStageParticleSize(model, 1);
    SetSystemActive(model.comboStage1ParticlesIdle, true);
    SetSystemActive(model.comboStage1TransitionParticles, true);
    const ComboTargets stage = Stage1Targets(model);
    TweenLook(material, stage);
    AnimateStageTransitionEmission(model, 1);
    BreatheLater(material, stage);
}

void WheelComboAnimation::AnimateComboStage2(const WheelComboAnimationModel& model) {
    const std::shared_ptr<Material> material = ComboMaterial(model);
    if (material == nullptr) return;
    SetStageParticleSize(model, 2);
    // Stage 2 replaces stage 1 and does not add to it, so both stage 1 systems go off before the
    // new ones come on.
    SetSystemActive(model.comboStage1ParticlesIdle, false);
    SetSystemActive(model.comboStage1TransitionParticles, false);
    SetSystemActive(model.comboStage2ParticlesIdle, true);
    SetSystemActive(model.comboStage2TransitionParticles, true);
    const ComboTargets stage = Stage2Targets(model);
    TweenLook(material, stage);
    // Stage 2 also changes the wheel's radius, over the same 1 s as most of the look.
    TweenFloat(material, WHEEL_RADIUS, stage.radius, 1);
    AnimateStageTransitionEmission(model, 2);
    BreatheLater(material, stage);
}

void WheelComboAnimation::AnimateStageTransitionEmission(const WheelComboAnimationModel& model, int stage) {
    const std::shared_ptr<Material> material = ComboMaterial(model);
    if (material == nullptr) return;
    // Any stage other than 1 counts as 2. The value is looked up now and captured, because the
    // model may no longer exist when the first half of the flash ends.
    const float settled = stage == 1 ? Stage1Targets(model).emission : Stage2Targets(model).emission;
    std::weak_ptr<Material> weak = material;
    // The second tween starts from the first one's completion, so the two never write the emission
    // at the same time. If the first is stopped without completing, the emission does not settle.
    TweenFloat(material, EMISSION_MULTIPLIER, TRANSITION_EMISSION_PEAK, TRANSITION_EMISSION_SECONDS).OnComplete([weak, settled] {
        if (std::shared_ptr<Material> live = weak.lock()) TweenFloat(live, EMISSION_MULTIPLIER, settled, TRANSITION_EMISSION_SECONDS);
    });
}

// Fits the emission radius to the wheel's proportions, not its size: 300 by 200 and 600 by 400
// both have aspect 1.5 and get the same radius.
void WheelComboAnimation::SetStageParticleSize(const WheelComboAnimationModel& model, int stage) {
    RectTransform* rect = model.wheelBg != nullptr ? model.wheelBg->GetGameObject().GetRectTransform() : nullptr;
    if (rect == nullptr) return;
    const Rect area = rect->GetRect();
    // The lower bound on the height avoids a division by zero: a rect of 0 by 0 gives aspect 0 and
    // not NaN.
    const float aspect = area.width / std::max(area.height, 0.001f);
    // Position of the aspect between its two limits, held to 0..1. An aspect midway gives 0.5 and
    // so a radius midway between minimum and maximum, while anything outside the limits gets the
    // nearest end.
    const float t = std::clamp((aspect - MIN_WHEEL_ASPECT) / (MAX_WHEEL_ASPECT - MIN_WHEEL_ASPECT), 0.0f, 1.0f);
    const float radius = MIN_PARTICLE_RADIUS + (MAX_PARTICLE_RADIUS - MIN_PARTICLE_RADIUS) * t;
    auto shape = [radius](ParticleSystem* system) {
        if (system != nullptr) system->shape.radius = radius;
    };
    if (stage == 1) {
        shape(model.comboStage1ParticlesIdle);
        shape(model.comboStage1TransitionParticles);
    } else {
        shape(model.comboStage2ParticlesIdle);
        shape(model.comboStage2ParticlesIdleSoft);
        shape(model.comboStage2TransitionParticles);
    }
}

// The look eases back through TweenLook, but breathing and radius jump to their initial values in
// this call, so the pulsing ends at the moment of the loss.
void WheelComboAnimation::AnimateComboDeactivate(const WheelComboAnimationModel& model) {
    const std::shared_ptr<Material> material = ComboMaterial(model);
    if (material == nullptr) return;
    // The cloud is missing from this list because it is the one system this method switches on.
    for (ParticleSystem* system : {model.comboStage1ParticlesIdle, model.comboStage2ParticlesIdle,
                                   model.comboStage1TransitionParticles, model.comboStage2TransitionParticles}) {
        SetSystemActive(system, false);
    }
    SetSystemActive(model.comboLostCloudParticles, true);
    const ComboTargets initial = InitialTargets(model);
    TweenLook(material, initial);
    // The emission keeps its value: only the reset brings it back to 0.
    material->SetFloat(BREATHING_POWER, initial.breathePower);
    material->SetFloat(BREATHING_FREQUENCY, initial.breatheFrequency);
    material->SetFloat(WHEEL_RADIUS, initial.radius);
    // The cloud's object may still be active from an earlier loss, when activating it again
    // changes nothing, so it is played explicitly. This has to come after the activation above.
    if (model.comboLostCloudParticles != nullptr) model.comboLostCloudParticles->Play();
}

// Replays a stage's transition burst and leaves the shader values alone, so it needs no material.
// Any stage other than 1 picks the stage 2 burst.
void WheelComboAnimation::AnimateComboStageEnd(const WheelComboAnimationModel& model, int stage) {
    ParticleSystem* burst = stage == 1 ? model.comboStage1TransitionParticles : model.comboStage2TransitionParticles;
    if (burst == nullptr) return;
    // The object can be inactive here: once stage 2 has begun, the stage 1 burst is switched off,
    // and a call with stage 1 has to activate it before it can play.
    if (!burst->GetGameObject().ActiveSelf()) burst->GetGameObject().SetActive(true);
    burst->Play();
}

}  // namespace Game
