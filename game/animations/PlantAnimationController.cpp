/*
 * Animates a plant by writing shader properties on per-graphic material instances, through tweens
 * and timed sequences. Create has to run first, because the material instances and stage sprites
 * it makes are what the later steps write to and show. StartGrowthTransition loads the layers
 * through PrepareGrowthAnimation, then builds a full or a short timeline whose callbacks start
 * further tweens that do not count towards its length. _currentStage selects the textures, meshes,
 * colours and target progress throughout. The main sequences pass through Keep, so that destroying
 * the running state kills them before a callback can use a dead controller.
 */
#include "game/animations/PlantAnimationController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/animations/PlantMaterialTweens.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Material;
using Platform::Engine::ParticleSystem;
using Platform::Tween::Ease;
using PlantMaterialTweens::Approximately;
using PlantMaterialTweens::Play;
using PlantMaterialTweens::StopEmitting;

void SetPlantScale(Platform::Engine::RectTransform* rect, float scale) {
    if (rect != nullptr) rect->SetLocalScale({scale, scale, scale});
}

Platform::Engine::RectTransform* PlantRectOf(Platform::Engine::Graphic* graphic) {
    return graphic != nullptr ? graphic->GetRectTransform() : nullptr;
}

}  // namespace

// The function-local static looks the name up on the first call and reuses the id afterwards, so
// tweens can call this on every update. The other property getters work the same way.
int PlantAnimationController::PropMainTex() {
    static const int id = Material::PropertyToId("_MainTex");
    return id;
}
int PlantAnimationController::PropNextPlant() {
    static const int id = Material::PropertyToId("_NextPlant");
    return id;
}
int PlantAnimationController::PropProgress() {
    static const int id = Material::PropertyToId("_Progress");
    return id;
}
int PlantAnimationController::PropRevealColorLerp() {
    static const int id = Material::PropertyToId("_RevealColorLerp");
    return id;
}
int PlantAnimationController::PropBendStrength() {
    static const int id = Material::PropertyToId("_Bend_Strength");
    return id;
}
int PlantAnimationController::PropVisibility() {
    static const int id = Material::PropertyToId("_Visibility");
    return id;
}
int PlantAnimationController::PropGodRayPower() {
    static const int id = Material::PropertyToId("_Power");
    return id;
}
int PlantAnimationController::PropGradientLerp() {
    static const int id = Material::PropertyToId("_Gradient_Lerp");
    return id;
}
int PlantAnimationController::PropNoiseScale() {
    static const int id = Material::PropertyToId("_Noise_Scale");
    return id;
}

// The kept sequences hold callbacks that capture the controller, so they must not outlive it. The
// loose value tweens capture shared material pointers instead and are not tracked here.
PlantAnimationController::Running::~Running() {
    for (Platform::Tween::Sequence& sequence : sequences) sequence.Kill();
    darkeningTween.Kill();
}

// Gives the graphic its own material, copied from the one it has, so that animated values do not
// leak into other graphics using the shared material. A graphic without a material gets a new one,
// and a null graphic gives null, which the callers keep as "nothing to animate".
std::shared_ptr<Material> PlantAnimationController::MaterialOf(Platform::Engine::Graphic* graphic) {
    if (graphic == nullptr) return nullptr;
    const auto& shared = graphic->GetMaterial();
    auto instance = shared != nullptr ? Material::Instance(*shared) : std::make_shared<Material>("Plant");
    graphic->SetMaterial(instance);
    return instance;
}

// An index past the list leaves the current picture in place, while a stage whose texture is null
// sets a null sprite. The list is filled by Create, so nothing is shown before that.
void PlantAnimationController::ShowTexture(Platform::Engine::Image* image, std::size_t stage) {
    if (image == nullptr || stage >= _run.stageSprites.size()) return;
    image->SetSprite(_run.stageSprites[stage]);
}

// Wraps after the last stage: with 4 textures, stage 2 gives 3 and stage 3 gives 0. Without
// textures it gives 0, which callers still have to check against their lists.
std::int32_t PlantAnimationController::FollowingStage() const {
    const auto count = static_cast<std::int32_t>(StageCount());
    return count > 0 ? (_currentStage + 1) % count : 0;
}

// Clamps to the last setting where FollowingStage wraps: with 3 settings, stage 1 reads index 2
// and stage 2 also reads index 2. An empty list gives 0, which is no valid index, so
// CreateBendAnimation tests for an empty list before indexing.
std::size_t PlantAnimationController::BendIndex() const {
    if (bendSettingsByStage.empty()) return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(_currentStage + 1, 0)), bendSettingsByStage.size() - 1);
}

// Drops finished sequences before adding the new one, so the list does not grow with each
// transition. The returned reference points into a vector and is good only until the next Keep;
// callers copy it at once.
Platform::Tween::Sequence& PlantAnimationController::Keep(Platform::Tween::Sequence sequence) {
    std::erase_if(_run.sequences, [](const Platform::Tween::Sequence& kept) { return !kept.IsActive(); });
    _run.sequences.push_back(std::move(sequence));
    return _run.sequences.back();
}

void PlantAnimationController::Create() {
    // Step 1: the material instances and mesh slots, the growth at its start, the glow hidden.
    _run.nextPlantMaterial = MaterialOf(nextPlantRenderer);
    _run.previousPlantMaterial = MaterialOf(previousPlantRenderer);
    _run.godRayMaterial = MaterialOf(godRayRenderer);
    _run.darkeningMaterial = MaterialOf(darkeningOverlay);
    _run.revealGlowMaterial = MaterialOf(revealGlowSprite);
    _run.potGlowMaterial = MaterialOf(potHorizontalGlow);
    // Cleared first so that a second Create rebuilds the list instead of appending to it.
    _run.stageSprites.clear();
    // A missing texture still takes a slot, which keeps sprite indices equal to stage indices.
    for (const auto& texture : plantStageTextures) _run.stageSprites.push_back(texture != nullptr ? Platform::Engine::Sprite::Create(texture) : nullptr);
    if (_run.nextPlantMaterial != nullptr) _run.nextPlantMaterial->SetFloat(PropProgress(), GROWTH_START_PROGRESS);
    RevealGlowAlpha(0, 0.05f, Ease::OutQuad);
    SetPlantScales(PlantScaleDefault);
    // Step 2: the empty state the intro grows from.
    if (playIntroOnStart) SetupIntroState();
    SetupLeafParticleColor();
    StopRainEffect();
}

// Hides the previous layer, so that the intro grows the next layer out of an empty pot. The next
// layer shows texture and mesh 0, while the noise scale and the silhouette mesh follow
// _currentStage; at stage 0 they all agree.
void PlantAnimationController::SetupIntroState() {
    SetSilhouetteMesh(static_cast<std::size_t>(std::max(_currentStage, 0)));
    SetSilhouetteVelocity(false);
    if (_run.previousPlantMaterial != nullptr) _run.previousPlantMaterial->SetFloat(PropVisibility(), 0);
    if (_run.nextPlantMaterial != nullptr) {
        if (!plantStageTextures.empty()) _run.nextPlantMaterial->SetTexture("_NextPlant", plantStageTextures[0]);
        const auto current = static_cast<std::size_t>(std::max(_currentStage, 0));
        if (current < stageNoiseScales.size()) _run.nextPlantMaterial->SetFloat(PropNoiseScale(), stageNoiseScales[current]);
        _run.nextPlantMaterial->SetFloat(PropRevealColorLerp(), maxRevealLerpValue);
        _run.nextPlantMaterial->SetFloat(PropProgress(), GROWTH_START_PROGRESS);
    }
    ShowTexture(nextPlantRenderer, 0);
    _run.nextMesh = plantStageMeshes.empty() ? nullptr : plantStageMeshes[0];
    RevealGlowAlpha(0, 0.05f, Ease::OutQuad);
    if (godRayPivot != nullptr) godRayPivot->SetLocalScale(godRayMaxScale);
    if (_run.godRayMaterial != nullptr) _run.godRayMaterial->SetFloat(PropVisibility(), 0);
    SetPlantScales(PlantScaleDefault);
}

// A stage without a colour leaves the particles' own start colour unchanged.
void PlantAnimationController::SetupLeafParticleColor() {
    const auto current = static_cast<std::size_t>(std::max(_currentStage, 0));
    if (mainLeafParticles != nullptr && current < leafColorsByStage.size()) mainLeafParticles->main.startColor = leafColorsByStage[current];
}

void PlantAnimationController::StopRainEffect() { StopEmitting(rainParticles); }

// The silhouette particles are scaled along with both layers so that their mesh shape keeps
// matching the size of the drawn plant.
void PlantAnimationController::SetPlantScales(float scale) {
    SetPlantScale(PlantRectOf(previousPlantRenderer), scale);
    SetPlantScale(PlantRectOf(nextPlantRenderer), scale);
    if (silhouetteParticles != nullptr) silhouetteParticles->GetGameObject().SetLocalScale({scale, scale, scale});
}

// Without spread all velocity ranges are zero, so this module adds no motion and the particles
// hold the plant's outline. With spread they drift towards positive x and y at random speeds up to
// 1.75.
void PlantAnimationController::SetSilhouetteVelocity(bool spread) {
    if (silhouetteParticles == nullptr) return;
    auto& velocity = silhouetteParticles->velocityOverLifetime;
    velocity.enabled = true;
    velocity.xMin = spread ? 0.5f : 0;
    velocity.xMax = spread ? 1.75f : 0;
    velocity.yMin = 0;
    velocity.yMax = spread ? 1.75f : 0;
}

// A stage outside the mesh list clears the mesh rather than keeping that of an earlier stage.
void PlantAnimationController::SetSilhouetteMesh(std::size_t stage) {
    if (silhouetteParticles == nullptr) return;
    silhouetteParticles->shape.mesh = stage < plantStageMeshes.size() ? plantStageMeshes[stage] : nullptr;
}

// Writes the same value to both layers so their shading stays matched while one replaces the
// other. The lambda holds its own shared pointers, so the tween can finish even if the controller
// is gone.
void PlantAnimationController::AnimateGradientLerp(float from, float to, float duration) {
    auto next = _run.nextPlantMaterial;
    auto previous = _run.previousPlantMaterial;
    Platform::Tween::Value<float>(from, to, duration, [next, previous](const float& value) {
        if (next != nullptr) next->SetFloat(PropGradientLerp(), value);
        if (previous != nullptr) previous->SetFloat(PropGradientLerp(), value);
    }).SetEase(Ease::OutSine);
}

void PlantAnimationController::StartGodRayEffect(float duration) {
    Play(godRayParticles);
    PlantMaterialTweens::Float(_run.godRayMaterial, PropGodRayPower(), 0, 2, duration).SetEase(Ease::OutSine);
    PlantMaterialTweens::Float(_run.godRayMaterial, PropVisibility(), 0, 1, duration).SetEase(Ease::OutSine);
    AnimateGradientLerp(0.6f, 1, duration);
}

// Mirrors StartGodRayEffect from its end values: power 2 to 0, visibility 1 to 0 and gradient 1 to
// 0.6. The start values are fixed and not read from the material, so it is meant to follow a
// completed start.
void PlantAnimationController::StopGodRayEffect(float duration) {
    StopEmitting(godRayParticles);
    PlantMaterialTweens::Float(_run.godRayMaterial, PropGodRayPower(), 2, 0, duration).SetEase(Ease::OutSine);
    PlantMaterialTweens::Float(_run.godRayMaterial, PropVisibility(), 1, 0, duration).SetEase(Ease::OutSine);
    AnimateGradientLerp(1, 0.6f, duration);
}

void PlantAnimationController::RevealGlowAlpha(float to, float duration, Ease ease) {
    if (_run.revealGlowMaterial == nullptr) return;
    Platform::Engine::TweenAlpha(_run.revealGlowMaterial, to, duration).SetEase(ease);
}

// Scales the parent of plantTransform, so everything under that parent zooms together. The targets
// are absolute: zooming out returns to 1 whatever the current scale is.
Platform::Tween::Sequence PlantAnimationController::CameraZoom(bool zoomIn) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    Platform::Engine::RectTransform* parent = plantTransform != nullptr ? plantTransform->ParentRect() : nullptr;
    if (parent != nullptr) {
        const float scale = zoomIn ? cameraZoomScale : 1.0f;
        sequence.Append(PresentationTweens::LocalScale(parent, {scale, scale, scale}, cameraZoomDuration).SetEase(cameraZoomEase));
    } else {
        // With no parent to scale, an empty interval keeps the sequence as long as a real zoom, so
        // timelines that contain it end at the same time.
        sequence.AppendInterval(cameraZoomDuration);
    }
    return sequence;
}

Platform::Tween::Tweener PlantAnimationController::CreateProgressTween(float from, float to, float duration) {
    return PlantMaterialTweens::Float(_run.nextPlantMaterial, PropProgress(), from, to, duration).SetEase(Ease::OutSine);
}

Platform::Tween::Tweener PlantAnimationController::CreateRevealColorTween() {
    return PlantMaterialTweens::Float(_run.nextPlantMaterial, PropRevealColorLerp(), 1, 0, colorRevealDuration).SetEase(Ease::OutQuad);
}

Platform::Tween::Tweener PlantAnimationController::CreateVisibilityFadeTween(bool isSkipped) {
    return PlantMaterialTweens::Float(_run.previousPlantMaterial, PropVisibility(), 1, 0, isSkipped ? 0.5f : previousPlantFadeTime).SetEase(Ease::OutQuad);
}

// Ends at revealGlowStartAlpha, the value from which OnRevealGlowTrigger carries the glow on.
Platform::Tween::Tweener PlantAnimationController::CreateRevealGlowFadeInTween(bool isSkipped) {
    auto material = _run.revealGlowMaterial;
    return Platform::Tween::Value<float>(0, revealGlowStartAlpha, isSkipped ? SKIPPED_REVEAL_DURATION : growthTransitionDuration,
                                         [material](const float& alpha) {
                                             if (material == nullptr) return;
                                             Platform::Engine::Color colour = material->MainColor();
                                             colour.a = alpha;
                                             material->SetMainColor(colour);
                                         })
        .SetEase(Ease::OutSine);
}

// Grows the next layer and the silhouette particles to PlantGrownScale; the previous layer keeps
// its scale because it is fading out.
Platform::Tween::Sequence PlantAnimationController::CreateScaleUpSequence(bool isSkipped) {
    const float duration = isSkipped ? SKIPPED_REVEAL_DURATION : growthTransitionDuration;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // The interval gives the sequence its full length even when neither the layer nor the
    // particles are bound. The tweens are then inserted at 0 to run alongside it.
    sequence.AppendInterval(duration);
    if (auto* next = PlantRectOf(nextPlantRenderer)) {
        sequence.Insert(0, PresentationTweens::UniformScale(next, PlantGrownScale, duration).SetEase(Ease::OutSine));
    }
    if (silhouetteParticles != nullptr) {
        // The particles' object may be destroyed while the tween runs, so the lambda holds a
        // checked reference instead of a raw pointer.
        const Platform::Engine::ObjectRef<Platform::Engine::GameObject> silhouette(&silhouetteParticles->GetGameObject());
        // Read when the sequence is built, not when it starts playing, so a scale change in
        // between would not be picked up.
        const float from = silhouetteParticles->GetGameObject().LocalScale().x;
        sequence.Insert(0, Platform::Tween::Value<float>(from, PlantGrownScale, duration, [silhouette](const float& scale) {
                               if (silhouette) silhouette.Get()->SetLocalScale({scale, scale, scale});
                           }).SetEase(Ease::OutSine));
    }
    return sequence;
}

// Overwrites initialStage too, so later calls of SetToInitialStage return to this stage.
void PlantAnimationController::SetInitialStateToStage(std::int32_t stageIndex) {
    initialStage = stageIndex;
    SetToInitialStage();
}

// Jumps to the initial stage without a transition and leaves the layers ready for the next one.
// Unlike PrepareGrowthAnimation, it also puts the plant scales back to their default, which undoes
// the enlargement left by a finished transition.
void PlantAnimationController::SetToInitialStage() {
    _currentStage = initialStage;
    Play(potIdleParticles);
    Play(potGlowParticles);
    // Equal end points make this a way of setting the gradient to 0.75 on both layers through the
    // shared tween helper.
    AnimateGradientLerp(0.75f, 0.75f, 0.05f);
    RevealGlowAlpha(0, 0.05f, Ease::OutQuad);
    const auto stage = static_cast<std::size_t>(std::max(_currentStage, 0));
    _run.previousMesh = stage < plantStageMeshes.size() ? plantStageMeshes[stage] : nullptr;
    if (_run.previousPlantMaterial != nullptr) {
        _run.previousPlantMaterial->SetFloat(PropVisibility(), 1);
        if (stage < plantStageTextures.size()) _run.previousPlantMaterial->SetTexture("_MainTex", plantStageTextures[stage]);
    }
    ShowTexture(previousPlantRenderer, stage);
    const auto following = static_cast<std::size_t>(FollowingStage());
    if (_run.nextPlantMaterial != nullptr) {
        _run.nextPlantMaterial->SetFloat(PropProgress(), GROWTH_START_PROGRESS);
        if (following < plantStageTextures.size()) _run.nextPlantMaterial->SetTexture("_NextPlant", plantStageTextures[following]);
    }
    ShowTexture(nextPlantRenderer, following);
    if (godRayPivot != nullptr) godRayPivot->SetLocalScale(godRayMaxScale);
    if (_run.godRayMaterial != nullptr) _run.godRayMaterial->SetFloat(PropGodRayPower(), 0);
    SetPlantScales(PlantScaleDefault);
    PrepareGrowthAnimation();
}

// Loads the current stage into the previous layer and the following one into the next layer, then
// resets what a transition has changed: visibility, progress, colour lerp, glow size and particle
// velocity. It only reads _currentStage, so repeating it for the same stage gives the same setup.
void PlantAnimationController::PrepareGrowthAnimation() {
    const auto stage = static_cast<std::size_t>(std::max(_currentStage, 0));
    const auto following = static_cast<std::size_t>(FollowingStage());
    SetSilhouetteMesh(following);
    SetSilhouetteVelocity(false);
    if (auto* glow = PlantRectOf(revealGlowSprite)) glow->SetLocalScale({2, 2, 2});
    if (_run.godRayMaterial != nullptr) _run.godRayMaterial->SetFloat(PropGodRayPower(), 0);
    _run.previousMesh = stage < plantStageMeshes.size() ? plantStageMeshes[stage] : nullptr;
    _run.nextMesh = following < plantStageMeshes.size() ? plantStageMeshes[following] : nullptr;
    if (_run.previousPlantMaterial != nullptr) {
        // The last transition faded this layer to 0; without this the plant would be missing until
        // the next layer has grown.
        _run.previousPlantMaterial->SetFloat(PropVisibility(), 1);
        if (stage < plantStageTextures.size()) _run.previousPlantMaterial->SetTexture("_MainTex", plantStageTextures[stage]);
    }
    ShowTexture(previousPlantRenderer, stage);
    if (_run.nextPlantMaterial != nullptr) {
        _run.nextPlantMaterial->SetFloat(PropProgress(), GROWTH_START_PROGRESS);
        _run.nextPlantMaterial->SetFloat(PropRevealColorLerp(), maxRevealLerpValue);
        if (following < plantStageTextures.size()) _run.nextPlantMaterial->SetTexture("_NextPlant", plantStageTextures[following]);
        if (following < stageNoiseScales.size()) _run.nextPlantMaterial->SetFloat(PropNoiseScale(), stageNoiseScales[following]);
    }
    ShowTexture(nextPlantRenderer, following);
    if (!leafColorsByStage.empty()) {
        // The additional leaves reuse colours cyclically: with 3 colours, stage 4 takes index 1.
        // The empty check above also protects the modulo from a zero divisor.
        const Platform::Engine::Color colour = leafColorsByStage[stage % leafColorsByStage.size()];
        for (ParticleSystem* leaves : additionalLeafParticles) {
            if (leaves != nullptr) leaves->main.startColor = colour;
        }
    }
}

// Pair each call with OnHoldEnded, which needs the stored source to stop the water loop. Rain that
// is already emitting is not restarted.
void PlantAnimationController::OnHoldStarted() {
    if (rainParticles != nullptr && !rainParticles->IsEmitting()) rainParticles->Play();
    AnimateDarkeningOverlay(holdDarkeningAlpha);
    if (_soundManager != nullptr) _run.waterLoopSource = _soundManager->PlayBotanicWaterLoop();
}

void PlantAnimationController::OnHoldEnded() {
    StopRainEffect();
    if (_soundManager != nullptr && _run.waterLoopSource != nullptr) {
        _soundManager->StopLoopingSound(_run.waterLoopSource, 2);
        // Clearing the source makes a repeated end skip the sound, and it is also what
        // IsWaterLoopRunning reports.
        _run.waterLoopSource = nullptr;
    }
    AnimateDarkeningOverlay(0);
}

// Fades from the overlay's present alpha, so a hold released halfway turns back without a jump.
void PlantAnimationController::AnimateDarkeningOverlay(float targetAlpha) {
    if (darkeningOverlay == nullptr || _run.darkeningMaterial == nullptr) return;
    const float start = _run.darkeningMaterial->MainColor().a;
    if (Approximately(targetAlpha, start)) return;
    // The old fade has to go first, or two tweens would write the same alpha.
    _run.darkeningTween.Kill();
    // Scales the time by the distance, measured against darkeningTargetAlpha and capped at the
    // full duration. With the defaults, 0 to 0.75 gives 3, capped to 1, so 1 second; 0.1 to 0
    // gives 0.4 seconds. The small lower bound avoids dividing by zero.
    const float share = std::clamp(std::abs(targetAlpha - start) / std::max(darkeningTargetAlpha, 0.0001f), 0.0f, 1.0f);
    const float duration = std::max(darkeningFadeDuration * share, 0.01f);
    auto material = _run.darkeningMaterial;
    _run.darkeningTween = Platform::Tween::Value<float>(start, targetAlpha, duration, [material](const float& alpha) {
                              Platform::Engine::Color colour = material->MainColor();
                              colour.a = alpha;
                              material->SetMainColor(colour);
                          }).SetEase(Ease::Linear);
}

void PlantAnimationController::StartGrowthTransition(std::function<void()> onComplete, bool isSkip) {
    // Must come before the sequences, as it resets the progress, visibility and textures that they
    // animate.
    PrepareGrowthAnimation();
    if (isSkip) {
        ExecuteGrowthSequenceForSkip(std::move(onComplete));
    } else {
        ExecuteGrowthSequence(std::move(onComplete));
    }
}

void PlantAnimationController::LeafBurst() {
    if (_soundManager != nullptr) _soundManager->PlayKintsugiSilhouette();
    Play(mainLeafParticles);
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Success);
}

// Ends the silhouette phase: emission stops, and the new velocity lets the particles scatter while
// the god rays fade and the glow grows.
void PlantAnimationController::OnRevealGlowTrigger() {
    StopEmitting(silhouetteParticles);
    StopGodRayEffect(revealGlowAnimDuration);
    SetSilhouetteVelocity(true);
    if (auto* glow = PlantRectOf(revealGlowSprite)) PresentationTweens::UniformScale(glow, revealGlowTargetSize, revealGlowAnimDuration).SetEase(Ease::OutSine);
    if (_run.revealGlowMaterial != nullptr) {
        auto material = _run.revealGlowMaterial;
        Platform::Tween::Value<float>(revealGlowStartAlpha, revealGlowEndAlpha, revealGlowAnimDuration, [material](const float& alpha) {
            Platform::Engine::Color colour = material->MainColor();
            colour.a = alpha;
            material->SetMainColor(colour);
        }).SetEase(Ease::OutSine);
    }
}

// Reads the bend setting when triggered, not when the timeline is built, so _currentStage must
// still be the old stage at that moment. Without settings the power is 0 and the plant stays
// straight.
void PlantAnimationController::CreateBendAnimation() {
    const float power = bendSettingsByStage.empty() ? 0 : bendSettingsByStage[BendIndex()].BendingPower;
    auto material = _run.nextPlantMaterial;
    const Platform::Engine::AnimationCurve curve = bendAnimationCurve;
    Platform::Tween::Value<float>(0, 1, bendAnimationDuration, [material, curve, power](const float& t) {
        // The curve is sampled at eased time: halfway through, OutQuad gives t = 0.75. If the
        // curve yields 0.5 there and the power is 2, the strength is 1.
        if (material != nullptr) material->SetFloat(PropBendStrength(), curve.Evaluate(t) * power);
    }).SetEase(Ease::OutQuad);
}

// Builds the full timeline: zoom in, god rays and glow, silhouette particles, growth, then colour
// reveal with zoom out. The leaf, glow and bend trigger times count from the start of the
// sequence, not from the start of the growth.
void PlantAnimationController::ExecuteGrowthSequence(std::function<void()> onComplete) {
    StopEmitting(potIdleParticles);
    const float Z = cameraZoomDuration, D = silhouetteDistortionDuration, S = animationStartDelay, G = growthTransitionDuration;
    // Growth starts after the zoom, the distortion, a quarter second of silhouette particles and
    // the delay. With the defaults that is 1 + 1 + 0.25 + 0 = 2.25 seconds.
    const float T0 = Z + D + 0.25f + S;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, CameraZoom(true));
    sequence.InsertCallback(0.1f, [this] {
        if (_soundManager != nullptr) _soundManager->PlayBotanicStageComplete();
    });
    sequence.InsertCallback(Z, [this] {
        Play(potAmbientParticles);
        StartGodRayEffect(0.5f);
    });
    if (_run.revealGlowMaterial != nullptr) sequence.Insert(Z, Platform::Engine::TweenAlpha(_run.revealGlowMaterial, 0.5f, D).SetEase(Ease::OutQuad));
    sequence.InsertCallback(Z + D, [this] { Play(silhouetteParticles); });
    sequence.InsertCallback(Z + D + 0.25f, [this] { StopEmitting(potAmbientParticles); });
    const auto stage = static_cast<std::size_t>(std::max(_currentStage, 0));
    // The target progress is indexed by the stage being left, although the next layer shows the
    // following one. A stage without a value grows to 1.
    const float target = stage < stageProgressValues.size() ? stageProgressValues[stage] : 1.0f;
    sequence.Insert(T0, CreateProgressTween(GROWTH_START_PROGRESS, target, G));
    sequence.Insert(T0, CreateVisibilityFadeTween(false));
    sequence.Insert(T0, CreateRevealGlowFadeInTween(false));
    sequence.Insert(T0, CreateScaleUpSequence(false));
    sequence.InsertCallback(leafExplosionTriggerTime, [this] { LeafBurst(); });
    sequence.InsertCallback(revealGlowTriggerTime, [this] { OnRevealGlowTrigger(); });
    sequence.InsertCallback(bendAnimationStartTime, [this] { CreateBendAnimation(); });
    // The closing phase waits for the latest of growth, fade and triggers. With the defaults that
    // is max(3.25, 3.25, 1, 0, 6.5) = 6.5, so the reveal and zoom out end at 7.5, when onComplete
    // runs.
    const float E = std::max({T0 + G, T0 + previousPlantFadeTime, leafExplosionTriggerTime, revealGlowTriggerTime, bendAnimationStartTime});
    sequence.Insert(E, CreateRevealColorTween());
    sequence.InsertCallback(E, [this] {
        Play(potIdleParticles);
        // Started from a callback, so its extra half second does not delay onComplete.
        RevealGlowAlpha(0, colorRevealDuration + 0.5f, Ease::OutQuad);
    });
    sequence.Insert(E, CameraZoom(false));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    _run.activeSequence = Keep(sequence);
}

// Leaves out both zooms and the silhouette build-up, and starts the whole growth at 0.1 seconds
// from one callback.
void PlantAnimationController::ExecuteGrowthSequenceForSkip(std::function<void()> onComplete) {
    StopEmitting(potIdleParticles);
    // Trigger times under the advance would come before the start: they are placed at the start.
    const auto advanced = [](float time) { return std::max(time - SKIP_TRIGGER_ADVANCE, 0.0f); };
    // With the default times, leaf 1 and glow 0 both become 0, and bend 6.5 becomes 1.5.
    const float leaf = advanced(leafExplosionTriggerTime), glow = advanced(revealGlowTriggerTime), bend = advanced(bendAnimationStartTime);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.InsertCallback(0.1f, [this] {
        if (_soundManager != nullptr) _soundManager->PlayBotanicStageComplete();
        AnimateFastGrowth();
    });
    sequence.InsertCallback(leaf, [this] { LeafBurst(); });
    sequence.InsertCallback(glow, [this] { OnRevealGlowTrigger(); });
    sequence.InsertCallback(bend, [this] { CreateBendAnimation(); });
    // Counts the start of the fast growth but not its one-second length. With the defaults E is
    // 1.5, so the sequence ends at 2.5 after the colour reveal.
    const float E = std::max({0.1f, leaf, glow, bend});
    sequence.Insert(E, CreateRevealColorTween());
    sequence.InsertCallback(E, [this] {
        Play(potIdleParticles);
        RevealGlowAlpha(0, colorRevealDuration + 0.5f, Ease::OutQuad);
    });
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    _run.activeSequence = Keep(sequence);
}

// Starts everything at once as separate tweens, outside the timeline that calls it. The scale-up
// is a sequence of its own and goes through Keep so that it also stops with the controller.
void PlantAnimationController::AnimateFastGrowth() {
    StartGodRayEffect(0.25f);
    RevealGlowAlpha(0.5f, 1, Ease::OutQuad);
    const auto stage = static_cast<std::size_t>(std::max(_currentStage, 0));
    const float target = stage < stageProgressValues.size() ? stageProgressValues[stage] : 1.0f;
    CreateProgressTween(GROWTH_START_PROGRESS, target, SKIPPED_REVEAL_DURATION);
    CreateVisibilityFadeTween(true);
    CreateRevealGlowFadeInTween(true);
    Keep(CreateScaleUpSequence(true));
    Play(silhouetteParticles);
}

// Grows only to introFirstStageProgress, leaving a small first plant. It relies on SetupIntroState
// having hidden the previous layer, and it takes no completion callback; ActiveSequence gives
// access to the running sequence.
void PlantAnimationController::PlayIntroGrowthSequence() {
    const float Z = cameraZoomDuration, I = introGrowthDuration, R = colorRevealDuration;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, CameraZoom(true));
    sequence.InsertCallback(0.1f, [this] {
        if (_soundManager != nullptr) _soundManager->PlayBotanicStageComplete();
    });
    // With the defaults, growth starts at 2.75 and ends at 7.75, the colour reveal lasts until
    // 8.75, and the zoom out runs from 9.25 to 10.25.
    const float growth = 2 * Z + 0.75f;
    sequence.InsertCallback(growth, [this] { StartGodRayEffect(1); });
    sequence.Insert(growth, CreateProgressTween(GROWTH_START_PROGRESS, introFirstStageProgress, I));
    sequence.InsertCallback(growth + I, [this] { StopGodRayEffect(0.5f); });
    sequence.Insert(growth + I, CreateRevealColorTween());
    sequence.Insert(growth + I + R + 0.5f, CameraZoom(false));
    _run.activeSequence = Keep(sequence);
}

void PlantAnimationController::StartIntroParticles() {
    Play(potIdleParticles);
    Play(potGlowParticles);
    auto material = _run.potGlowMaterial;
    if (material == nullptr) return;
    // Only the y of introPotGlowValue is used; the pulse starts from and returns to 0.
    const float peak = introPotGlowValue.y;
    auto write = [material](const float& alpha) {
        Platform::Engine::Color colour = material->MainColor();
        colour.a = alpha;
        material->SetMainColor(colour);
    };
    Platform::Tween::Value<float>(0, peak, 0.5f, write).SetEase(Ease::OutQuint);
    // The rise ends at 0.5 seconds, so starting the fall at 0.525 keeps the two tweens from
    // writing the alpha together. The lambda copies peak and write, and so does not depend on the
    // controller.
    Platform::Tween::DelayedCall(0.525f, [peak, write] { Platform::Tween::Value<float>(peak, 0, 0.75f, write).SetEase(Ease::Linear); });
}

// The returned sequence holds just the callback. The half-second gradient fade starts inside it
// and is not part of its length, so a caller that waits for the sequence does not wait for the
// fade.
Platform::Tween::Sequence PlantAnimationController::FadeOutVFXSequence() {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([this] {
        StopEmitting(potIdleParticles);
        StopEmitting(potGlowParticles);
        AnimateGradientLerp(0.6f, 0, 0.5f);
    });
    return Keep(sequence);
}

}  // namespace Game
