/*
 * Grows a plant from one stage's picture to the next on two image layers, previous and next, by
 * tweening shader values on materials of their own. Awake builds those materials and the sprites,
 * and the later steps rely on them. A touch held long enough in Update runs IntroGrowth, which
 * reveals the first picture. SetToStage and StartGrowthTransition work from currentStage, which
 * the transition's last callback raises by one. The per-stage arrays are checked against their
 * length before use, so a short array drops its own effect while the rest goes on.
 */
#include "game/animations/PlantShaderController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/animations/PlantMaterialTweens.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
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
using Anim = PlantAnimationController;
using PlantMaterialTweens::Approximately;
using PlantMaterialTweens::Play;
using PlantMaterialTweens::StopEmitting;

// Gives the graphic a material instance of its own, so shader values written for one layer do not
// reach other graphics that share the source material. A graphic without a material gets a new
// one. A null graphic gives null, which the code writing to these materials tests for.
std::shared_ptr<Material> ShaderMaterialOf(Platform::Engine::Graphic* graphic) {
    if (graphic == nullptr) return nullptr;
    auto instance = graphic->GetMaterial() != nullptr ? Material::Instance(*graphic->GetMaterial()) : std::make_shared<Material>("Plant");
    graphic->SetMaterial(instance);
    return instance;
}

float GraphicAlphaOf(const Platform::Engine::Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 0.0f; }

}  // namespace

// Copies the settings and the scene references but not the running state: materials, sprites,
// tween handles, hold progress, recorded glow alphas and the current stage stay behind. A copy
// gets its own materials from Awake, and its references still point at the source's objects until
// RemapReferences has run. A new setting or reference has to be added to this list by hand, or
// copies lose it without any error.
PlantShaderController::PlantShaderController(const PlantShaderController& other)
    : Cloneable(other),
      playIntro(other.playIntro),
      introGrowthDuration(other.introGrowthDuration),
      introFirstStageProgressValue(other.introFirstStageProgressValue),
      darkeningAlpha(other.darkeningAlpha),
      darkeningDuration(other.darkeningDuration),
      plantTextures(other.plantTextures),
      plantMeshes(other.plantMeshes),
      progressValues(other.progressValues),
      noiseScales(other.noiseScales),
      leafcolors(other.leafcolors),
      startStage(other.startStage),
      transitionDuration(other.transitionDuration),
      previousPlantFadeOutDuration(other.previousPlantFadeOutDuration),
      revealDuration(other.revealDuration),
      startDelay(other.startDelay),
      InsertLeafExplosion(other.InsertLeafExplosion),
      potStoneGlowDuration(other.potStoneGlowDuration),
      potGlowPosition(other.potGlowPosition),
      lerpMaxValue(other.lerpMaxValue),
      godRayGlowMaxScale(other.godRayGlowMaxScale),
      revealGlowInsertTime(other.revealGlowInsertTime),
      revealGlowSize(other.revealGlowSize),
      revealGlowDuration(other.revealGlowDuration),
      revealGlowStartAlpha(other.revealGlowStartAlpha),
      revealGlowEndAlpha(other.revealGlowEndAlpha),
      distortionDuration(other.distortionDuration),
      bendAnimationCurve(other.bendAnimationCurve),
      bendingAnimationSettings(other.bendingAnimationSettings),
      bendDuration(other.bendDuration),
      bendingAnimationStartTime(other.bendingAnimationStartTime),
      IntroAnimationDuration(other.IntroAnimationDuration),
      IntroScale(other.IntroScale),
      IntroEase(other.IntroEase),
      maxProgress(other.maxProgress),
      holdSpeed(other.holdSpeed),
      previousPlantMeshRenderer(other.previousPlantMeshRenderer),
      nextPlantMeshRenderer(other.nextPlantMeshRenderer),
      darkeningMesh(other.darkeningMesh),
      godRayGlowMR(other.godRayGlowMR),
      godRayGlowPivot(other.godRayGlowPivot),
      glowSpriteRenderer(other.glowSpriteRenderer),
      potHorizontalGlow(other.potHorizontalGlow),
      potGlowSprites(other.potGlowSprites),
      rainParticle(other.rainParticle),
      leafParticle(other.leafParticle),
      leafParticles(other.leafParticles),
      potAtmosphericParticle(other.potAtmosphericParticle),
      potAtmosphericParticleIdle(other.potAtmosphericParticleIdle),
      potGlowParticle(other.potGlowParticle),
      potIntroGlowParticle(other.potIntroGlowParticle),
      godRayGlowParticle(other.godRayGlowParticle),
      SilhouetteParticle(other.SilhouetteParticle) {}

// The sequence's callbacks capture this, so it has to be killed before the object goes. The value
// tweens started loose in this code capture materials or object handles instead, and can outlast
// the controller.
PlantShaderController::~PlantShaderController() {
    sequence.Kill();
    alphaTween.Kill();
}

// Points the copied references at the clone's own objects. A scene reference added to the copy
// constructor belongs here too, or the clone would go on driving the source's object.
void PlantShaderController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(previousPlantMeshRenderer);
    map.Remap(nextPlantMeshRenderer);
    map.Remap(darkeningMesh);
    map.Remap(godRayGlowMR);
    map.Remap(godRayGlowPivot);
    map.Remap(glowSpriteRenderer);
    map.Remap(potHorizontalGlow);
    // The loop variable is a reference to the pointer, so the remapped value lands in the vector
    // and not in a local copy.
    for (auto*& sprite : potGlowSprites) map.Remap(sprite);
    map.Remap(rainParticle);
    map.Remap(leafParticle);
    for (auto*& leaves : leafParticles) map.Remap(leaves);
    map.Remap(potAtmosphericParticle);
    map.Remap(potAtmosphericParticleIdle);
    map.Remap(potGlowParticle);
    map.Remap(potIntroGlowParticle);
    map.Remap(godRayGlowParticle);
    map.Remap(SilhouetteParticle);
}

// A stage past the end, or a call before Prepare has filled the sprites, leaves the present
// picture in place.
void PlantShaderController::ShowTexture(Platform::Engine::Image* image, std::size_t stage) {
    if (image != nullptr && stage < sprites.size()) image->SetSprite(sprites[stage]);
}

// Sizes both layers and the silhouette particles by one factor, which keeps them in step. The
// transition later scales the next layer alone to GrownScale and sets it back to RestingScale when
// the stage advances.
void PlantShaderController::SetLayerScales(float scale) {
    for (Platform::Engine::Image* layer : {previousPlantMeshRenderer, nextPlantMeshRenderer}) {
        if (layer != nullptr && layer->GetRectTransform() != nullptr) layer->GetRectTransform()->SetLocalScale({scale, scale, scale});
    }
    if (SilhouetteParticle != nullptr) SilhouetteParticle->GetGameObject().SetLocalScale({scale, scale, scale});
}

void PlantShaderController::Awake() {
    if (playIntro) {
        PrepareIntro();
    } else {
        Prepare();
    }
    // The pot stones' glows: their alphas recorded, then faded out.
    potGlowAlphas.clear();
    // Each alpha is read before its fade begins, because StartGrowthTransition raises the stones
    // back to the recorded values. A null glow still records 0, which keeps potGlowAlphas index
    // for index with potGlowSprites.
    for (Platform::Engine::Graphic* glow : potGlowSprites) {
        potGlowAlphas.push_back(GraphicAlphaOf(glow));
        if (glow != nullptr) PresentationTweens::GraphicAlpha(glow, 0, 0.25f).SetEase(Ease::OutQuad);
    }
    // A negative stage becomes 0 before the cast; as an unsigned index, -1 would wrap to the
    // largest value. The stage methods below use the same guard.
    const auto current = static_cast<std::size_t>(std::max(currentStage, 0));
    if (leafParticle != nullptr && current < leafcolors.size()) leafParticle->main.startColor = leafcolors[current];
    StopEmitting(rainParticle);
}

// Has to run before any plant tween is built. The tween helpers copy the material pointer when
// they are called, so a tween made earlier would hold null and write nothing, even once the
// material exists.
void PlantShaderController::Prepare() {
    nextPlantMaterial = ShaderMaterialOf(nextPlantMeshRenderer);
    previousPlantMaterial = ShaderMaterialOf(previousPlantMeshRenderer);
    godRayMaterial = ShaderMaterialOf(godRayGlowMR);
    glowMaterial = ShaderMaterialOf(glowSpriteRenderer);
    sprites.clear();
    // A null texture still adds an entry, so sprites keeps the indices of plantTextures: with a
    // texture, a null and a texture, stage 2 still finds the third. The clear above stops a second
    // call from appending the list again.
    for (const auto& texture : plantTextures) sprites.push_back(texture != nullptr ? Platform::Engine::Sprite::Create(texture) : nullptr);
    if (nextPlantMaterial != nullptr) nextPlantMaterial->SetFloat(Anim::PropProgress(), GrowthStartProgress);
    if (glowMaterial != nullptr) Platform::Engine::TweenAlpha(glowMaterial, 0, 0.05f);
    SetLayerScales(RestingScale);
}

// Adds the intro's starting state to what Prepare builds. The previous layer turns invisible, the
// next layer takes texture 0 at the growth's start value, and the god rays stay hidden until
// StartGodRays fades them in.
void PlantShaderController::PrepareIntro() {
    Prepare();
    const auto current = static_cast<std::size_t>(std::max(currentStage, 0));
    if (SilhouetteParticle != nullptr) {
        SilhouetteParticle->shape.mesh = current < plantMeshes.size() ? plantMeshes[current] : nullptr;
        SilhouetteParticle->velocityOverLifetime = {true, 0, 0, 0, 0};
    }
    if (previousPlantMaterial != nullptr) previousPlantMaterial->SetFloat(Anim::PropVisibility(), 0);
    if (nextPlantMaterial != nullptr) {
        if (!plantTextures.empty()) nextPlantMaterial->SetTexture("_NextPlant", plantTextures[0]);
        if (current < noiseScales.size()) nextPlantMaterial->SetFloat(Anim::PropNoiseScale(), noiseScales[current]);
        nextPlantMaterial->SetFloat(Anim::PropRevealColorLerp(), lerpMaxValue);
        nextPlantMaterial->SetFloat(Anim::PropProgress(), GrowthStartProgress);
    }
    ShowTexture(nextPlantMeshRenderer, 0);
    nextMesh = plantMeshes.empty() ? nullptr : plantMeshes[0];
    if (glowMaterial != nullptr) Platform::Engine::TweenAlpha(glowMaterial, 0, 0.05f);
    if (potHorizontalGlow != nullptr) PresentationTweens::GraphicAlpha(potHorizontalGlow, 0, 0.05f);
    if (godRayGlowPivot != nullptr) godRayGlowPivot->SetLocalScale(godRayGlowMaxScale);
    if (godRayMaterial != nullptr) godRayMaterial->SetFloat(Anim::PropVisibility(), 0);
    SetLayerScales(RestingScale);
}

void PlantShaderController::Update() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr) return;
    // A touch counts while it rests or moves, not in the frame it begins or ends.
    bool input = false;
    if (Platform::Engine::Input::TouchCount() > 0) {
        // Just the first touch's phase is read, so further fingers have no say.
        const auto phase = Platform::Engine::Input::GetTouch(0).phase;
        input = phase == Platform::Engine::TouchPhase::Stationary || phase == Platform::Engine::TouchPhase::Moved;
    }
    if (input && !isHold) {
        isHold = true;
        if (rainParticle != nullptr && !rainParticle->IsEmitting()) rainParticle->Play();
        Darken(darkeningAlpha);
    } else if (!input && isHold) {
        isHold = false;
        StopEmitting(rainParticle);
        Darken(0);
    }
    if (isHold && !isCompleted) {
        // Scaling by the frame time makes the hold last maxProgress / holdSpeed seconds at any
        // frame rate.
        holdProgress += static_cast<float>(app->DeltaTime()) * holdSpeed;
        // isCompleted keeps later frames out of this block, so the growth is started once and not
        // again on each frame past the limit.
        if (holdProgress >= maxProgress) {
            holdProgress = maxProgress;
            isHold = false;
            isCompleted = true;
            StopEmitting(rainParticle);
            Darken(0);
            IntroGrowth();
        }
    }
}

// Fades the overlay from its present alpha to the target. Both the hold and its release come
// through here, so the running fade is killed before the new one starts; otherwise two tweens
// would write the same alpha.
void PlantShaderController::Darken(float target) {
    if (darkeningMesh == nullptr) return;
    // The overlay's material, fetched anew each time.
    const auto& material = darkeningMesh->GetMaterial();
    if (material == nullptr) return;
    const float start = material->MainColor().a;
    if (Approximately(target, start)) return;
    alphaTween.Kill();
    // The time shrinks with the distance left, which keeps the fading speed even. With
    // darkeningAlpha 0.8 and an overlay at 0.4 going to 0, the share is 0.5 and the fade takes
    // half of darkeningDuration. The lower bound on the divisor avoids a division by zero, and the
    // tween lasts at least 0.01 seconds.
    const float share = std::clamp(std::abs(target - start) / std::max(darkeningAlpha, 0.0001f), 0.0f, 1.0f);
    alphaTween = PlantMaterialTweens::Alpha(material, start, target, std::max(darkeningDuration * share, 0.01f)).SetEase(Ease::Linear);
}

// Writes one value to both layers on each step, so their gradients cannot drift apart. The
// materials are copied into locals for the lambda, which then needs no this and keeps them alive
// until the tween ends.
void PlantShaderController::GradientLerp(float from, float to, float duration) {
    auto next = nextPlantMaterial;
    auto previous = previousPlantMaterial;
    Platform::Tween::Value<float>(from, to, duration, [next, previous](const float& value) {
        if (next != nullptr) next->SetFloat(Anim::PropGradientLerp(), value);
        if (previous != nullptr) previous->SetFloat(Anim::PropGradientLerp(), value);
    }).SetEase(Ease::OutSine);
}

// Fades the rays in from fixed start values, whatever the material holds at the moment.
// StopGodRays is its mirror image and starts from the values reached here: power 2, visibility 1
// and gradient 1.
void PlantShaderController::StartGodRays(float duration) {
    Play(godRayGlowParticle);
    PlantMaterialTweens::Float(godRayMaterial, Anim::PropGodRayPower(), 0, 2, duration).SetEase(Ease::OutSine);
    PlantMaterialTweens::Float(godRayMaterial, Anim::PropVisibility(), 0, 1, duration).SetEase(Ease::OutSine);
    GradientLerp(0.75f, 1, duration);
}

// Starts from the end values of StartGodRays without reading the material, so the fade is smooth
// if that tween has run out. In IntroGrowth this means that 0.7 + introGrowthDuration should come
// to at least the 1 second given to StartGodRays. Changing an end value in one of the two methods
// calls for the same change in the other.
void PlantShaderController::StopGodRays(float duration) {
    StopEmitting(godRayGlowParticle);
    PlantMaterialTweens::Float(godRayMaterial, Anim::PropGodRayPower(), 2, 0, duration).SetEase(Ease::OutSine);
    PlantMaterialTweens::Float(godRayMaterial, Anim::PropVisibility(), 1, 0, duration).SetEase(Ease::OutSine);
    GradientLerp(1, 0.75f, duration);
}

// The alpha starts at revealGlowStartAlpha, the value on which the transition's own glow tween
// ends, so the two join without a step. The size is tweened on the rect and the alpha on the
// material, and either goes on if the other is missing.
void PlantShaderController::RevealGlowGrowAndFade() {
    if (glowSpriteRenderer != nullptr && glowSpriteRenderer->GetRectTransform() != nullptr) {
        PresentationTweens::UniformScale(glowSpriteRenderer->GetRectTransform(), revealGlowSize, revealGlowDuration).SetEase(Ease::OutSine);
    }
    PlantMaterialTweens::Alpha(glowMaterial, revealGlowStartAlpha, revealGlowEndAlpha, revealGlowDuration).SetEase(Ease::OutSine);
}

// Moves the pot's glow vertically from its present height. Callers pass potGlowPosition.x for the
// raised state of a transition and potGlowPosition.y for the settled one, so both parts of that
// pair are heights.
void PlantShaderController::MovePotGlow(float height, float seconds, Ease ease) {
    if (potGlowParticle == nullptr) return;
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> glow(&potGlowParticle->GetGameObject());
    const Platform::Engine::Vector3 at = potGlowParticle->GetGameObject().LocalPosition();
    Platform::Tween::Value<float>(at.y, height, seconds, [glow](const float& y) {
        if (!glow) return;
        // Position is read again on each step and only y is replaced, so x and z stay free to
        // change. The handle is tested first, because the object can be destroyed while the tween
        // runs.
        Platform::Engine::Vector3 position = glow.Get()->LocalPosition();
        position.y = y;
        glow.Get()->SetLocalPosition(position);
    }).SetEase(ease);
}

// Runs the first growth as a chain of appended steps: a wait of 0.7 seconds, the growth, the glow
// with the rays going out, then the colour reveal. With introGrowthDuration 2 and revealDuration
// 1, the callback falls at 2.7 seconds and the intro glow stops at 3.7. The horizontal glow's fade
// lies outside the sequence and is timed by its own delay.
void PlantShaderController::IntroGrowth() {
    if (potHorizontalGlow != nullptr) {
        PresentationTweens::GraphicAlphaFromTo(potHorizontalGlow, 1, 0.6f, 1).SetEase(Ease::Linear).SetDelay(transitionDuration + 1);
    }
    StartGodRays(1);
    sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(0.7f);
    sequence.Append(PlantMaterialTweens::Float(nextPlantMaterial, Anim::PropProgress(), GrowthStartProgress, introFirstStageProgressValue, introGrowthDuration)
                        .SetEase(Ease::OutSine));
    // These effects start inside a callback, not while the sequence is being built, so MovePotGlow
    // reads the glow's height at the moment the move begins.
    sequence.AppendCallback([this] {
        RevealGlowGrowAndFade();
        StopGodRays(0.5f);
        MovePotGlow(potGlowPosition.y, 0.5f, Ease::OutSine);
    });
    sequence.Append(PlantMaterialTweens::Float(nextPlantMaterial, Anim::PropRevealColorLerp(), 1, 0, revealDuration).SetEase(Ease::OutQuad));
    sequence.AppendCallback([this] { StopEmitting(potIntroGlowParticle); });
}

void PlantShaderController::StartIntroAnimation() {
    Play(potAtmosphericParticleIdle);
    Play(potIntroGlowParticle);
    // Ends at alpha 1, where the delayed fade in IntroGrowth begins.
    if (potHorizontalGlow != nullptr) PresentationTweens::GraphicAlphaFromTo(potHorizontalGlow, 0, 1, 1).SetEase(Ease::Linear);
}

void PlantShaderController::AnimateZoomIn() {
    // The flag flips first: the first call finds it clear and zooms to 1, the second to the intro's scale.
    const bool wasSet = introAnimated;
    introAnimated = !introAnimated;
    if (auto* rect = GetGameObject().GetRectTransform()) {
        const float scale = wasSet ? IntroScale : 1.0f;
        PresentationTweens::LocalScale(rect, {scale, scale, scale}, IntroAnimationDuration).SetEase(IntroEase);
    } else {
        // Without a rect the object's own scale is tweened. The start is taken from x and written
        // to all three axes, so an unevenly scaled object becomes even on the first step.
        const Platform::Engine::ObjectRef<Platform::Engine::GameObject> self(&GetGameObject());
        const float from = GetGameObject().LocalScale().x;
        const float to = wasSet ? IntroScale : 1.0f;
        Platform::Tween::Value<float>(from, to, IntroAnimationDuration, [self](const float& scale) {
            if (self) self.Get()->SetLocalScale({scale, scale, scale});
        }).SetEase(IntroEase);
    }
}

// Jumps to startStage without animation. With startStage 1, the previous layer shows picture 1 and
// the next layer holds picture 2 at the start of its growth. GrowthPreparation comes last, as it
// works from the currentStage set here.
void PlantShaderController::SetToStage() {
    currentStage = startStage;
    const auto stage = static_cast<std::size_t>(std::max(currentStage, 0));
    previousMesh = stage < plantMeshes.size() ? plantMeshes[stage] : nullptr;
    if (previousPlantMaterial != nullptr) {
        previousPlantMaterial->SetFloat(Anim::PropVisibility(), 1);
        if (stage < plantTextures.size()) previousPlantMaterial->SetTexture("_MainTex", plantTextures[stage]);
    }
    ShowTexture(previousPlantMeshRenderer, stage);
    if (nextPlantMaterial != nullptr) {
        nextPlantMaterial->SetFloat(Anim::PropProgress(), GrowthStartProgress);
        if (stage + 1 < plantTextures.size()) nextPlantMaterial->SetTexture("_NextPlant", plantTextures[stage + 1]);
    }
    ShowTexture(nextPlantMeshRenderer, stage + 1);
    if (godRayGlowPivot != nullptr) godRayGlowPivot->SetLocalScale(godRayGlowMaxScale);
    if (godRayMaterial != nullptr) godRayMaterial->SetFloat(Anim::PropGodRayPower(), 0);
    SetLayerScales(RestingScale);
    GrowthPreparation();
}

// Loads the layers for growing from the current stage to the following one; StartGrowthTransition
// calls it before building its sequence. With currentStage 2 and four pictures, the previous layer
// gets index 2 and the next layer index 3. At the last stage the following mesh becomes null,
// while the next layer's texture, picture and noise scale keep their old values.
void PlantShaderController::GrowthPreparation() {
    // The following stage is the next index: the arrays must hold it.
    const auto stage = static_cast<std::size_t>(std::max(currentStage, 0));
    const std::size_t following = stage + 1;
    if (SilhouetteParticle != nullptr) {
        SilhouetteParticle->shape.mesh = following < plantMeshes.size() ? plantMeshes[following] : nullptr;
        // The velocity is set back here because the reveal callback of an earlier transition
        // leaves other values in it.
        SilhouetteParticle->velocityOverLifetime = {true, 0, 0, 0, 0};
    }
    if (glowSpriteRenderer != nullptr && glowSpriteRenderer->GetRectTransform() != nullptr) glowSpriteRenderer->GetRectTransform()->SetLocalScale({2, 2, 2});
    if (godRayMaterial != nullptr) godRayMaterial->SetFloat(Anim::PropGodRayPower(), 0);
    previousMesh = stage < plantMeshes.size() ? plantMeshes[stage] : nullptr;
    nextMesh = following < plantMeshes.size() ? plantMeshes[following] : nullptr;
    if (previousPlantMaterial != nullptr) {
        previousPlantMaterial->SetFloat(Anim::PropVisibility(), 1);
        if (stage < plantTextures.size()) previousPlantMaterial->SetTexture("_MainTex", plantTextures[stage]);
    }
    ShowTexture(previousPlantMeshRenderer, stage);
    if (nextPlantMaterial != nullptr) {
        nextPlantMaterial->SetFloat(Anim::PropProgress(), GrowthStartProgress);
        nextPlantMaterial->SetFloat(Anim::PropRevealColorLerp(), lerpMaxValue);
        if (following < plantTextures.size()) nextPlantMaterial->SetTexture("_NextPlant", plantTextures[following]);
        if (following < noiseScales.size()) nextPlantMaterial->SetFloat(Anim::PropNoiseScale(), noiseScales[following]);
    }
    ShowTexture(nextPlantMeshRenderer, following);
    if (stage < leafcolors.size()) {
        for (ParticleSystem* leaves : leafParticles) {
            if (leaves != nullptr) leaves->main.startColor = leafcolors[stage];
        }
    }
}

// Plays one whole growth and then advances the stage. Joined tweens run beside the step before
// them, so the stones' glow gives P, distortionDuration follows, then 0.25 seconds of silhouette
// and startDelay. With potStoneGlowDuration 0.5, distortionDuration 1 and startDelay 0.25, P is at
// 0.5 seconds and T0 at 2. Awake has to come first, for the materials and the recorded alphas.
void PlantShaderController::StartGrowthTransition() {
    GrowthPreparation();
    const auto stage = static_cast<std::size_t>(std::max(currentStage, 0));
    sequence = Platform::Tween::NewSequence();
    // 0: the pot idles no more and its stones glow back up.
    sequence.AppendCallback([this] { StopEmitting(potAtmosphericParticleIdle); });
    for (std::size_t i = 0; i < potGlowSprites.size(); ++i) {
        if (potGlowSprites[i] == nullptr) continue;
        sequence.Join(PresentationTweens::GraphicAlpha(potGlowSprites[i], i < potGlowAlphas.size() ? potGlowAlphas[i] : 1, potStoneGlowDuration)
                          .SetEase(Ease::OutQuad));
    }
    // With no stones to wait for, an interval of the same length keeps P at its place in the
    // timeline.
    if (potGlowSprites.empty()) sequence.AppendInterval(potStoneGlowDuration);
    // P: the pot's effects, the god rays and the glows.
    sequence.AppendCallback([this] {
        Play(potAtmosphericParticle);
        Play(potGlowParticle);
        MovePotGlow(potGlowPosition.x, 0.5f, Ease::OutSine);
        StartGodRays(0.5f);
    });
    sequence.Join(PlantMaterialTweens::Alpha(glowMaterial, 0, 0.5f, distortionDuration).SetEase(Ease::OutQuad));
    if (potHorizontalGlow != nullptr) sequence.Join(PresentationTweens::GraphicAlpha(potHorizontalGlow, 1, distortionDuration).SetEase(Ease::OutQuad));
    sequence.AppendCallback([this] { Play(SilhouetteParticle); });
    sequence.AppendInterval(0.25f);
    sequence.AppendCallback([this] { StopEmitting(potAtmosphericParticle); });
    sequence.AppendInterval(startDelay);
    // T0: the growth.
    const float target = stage < progressValues.size() ? progressValues[stage] : 1.0f;
    sequence.Append(PlantMaterialTweens::Float(nextPlantMaterial, Anim::PropProgress(), GrowthStartProgress, target, transitionDuration).SetEase(Ease::OutSine));
    sequence.Join(PlantMaterialTweens::Float(previousPlantMaterial, Anim::PropVisibility(), 1, 0, previousPlantFadeOutDuration).SetEase(Ease::OutQuad));
    sequence.Join(PlantMaterialTweens::Alpha(glowMaterial, 0, revealGlowStartAlpha, transitionDuration).SetEase(Ease::OutSine));
    if (nextPlantMeshRenderer != nullptr && nextPlantMeshRenderer->GetRectTransform() != nullptr) {
        sequence.Join(PresentationTweens::UniformScale(nextPlantMeshRenderer->GetRectTransform(), GrownScale, transitionDuration).SetEase(Ease::OutSine));
    }
    // Inserted times count from the start of the sequence, not from T0. Changing
    // potStoneGlowDuration, distortionDuration or startDelay moves the growth but leaves the leaf
    // burst, the reveal glow and the bending where they were, so those times have to be retuned
    // with them.
    sequence.InsertCallback(InsertLeafExplosion, [this] { Play(leafParticle); });
    sequence.InsertCallback(revealGlowInsertTime, [this] {
        StopEmitting(SilhouetteParticle);
        StopGodRays(revealGlowDuration);
        if (SilhouetteParticle != nullptr) SilhouetteParticle->velocityOverLifetime = {true, 0.5f, 1.75f, 0, 1.75f};
        RevealGlowGrowAndFade();
    });
    // Without an entry for the grown stage the power is 0, and the bend tween then writes 0
    // throughout.
    const float power = stage + 1 < bendingAnimationSettings.size() ? bendingAnimationSettings[stage + 1].BendingPower : 0.0f;
    auto material = nextPlantMaterial;
    const Platform::Engine::AnimationCurve curve = bendAnimationCurve;
    // The bend tween is created when the callback fires, so bendDuration does not lengthen the
    // sequence or shift E. Strength is the curve's value times the power: a curve value of 0.5
    // with power 0.4 writes 0.2. Material, curve and duration are copied, so the tween does not
    // depend on this.
    sequence.InsertCallback(bendingAnimationStartTime, [material, curve, power, duration = bendDuration] {
        Platform::Tween::Value<float>(0, 1, duration, [material, curve, power](const float& t) {
            if (material != nullptr) material->SetFloat(Anim::PropBendStrength(), curve.Evaluate(t) * power);
        }).SetEase(Ease::OutQuad);
    });
    // E, the end of all the above: the reveal, the pot settling back.
    const float end = sequence.Duration();
    sequence.Append(PlantMaterialTweens::Float(nextPlantMaterial, Anim::PropRevealColorLerp(), 1, 0, revealDuration).SetEase(Ease::OutQuad));
    sequence.InsertCallback(end, [this] {
        MovePotGlow(potGlowPosition.y, 0.5f, Ease::InSine);
        for (Platform::Engine::Graphic* glow : potGlowSprites) {
            if (glow != nullptr) PresentationTweens::GraphicAlpha(glow, 0, 0.75f).SetEase(Ease::OutQuad);
        }
        Play(potAtmosphericParticleIdle);
        if (potHorizontalGlow != nullptr) PresentationTweens::GraphicAlphaFromTo(potHorizontalGlow, 1, 0.6f, 0.5f).SetEase(Ease::InSine);
        // The start alpha is read as the callback runs, so the fade goes on from whatever the
        // earlier glow tweens left. It ends half a second after the reveal, well within the 3
        // seconds that follow.
        PlantMaterialTweens::Alpha(glowMaterial, glowMaterial != nullptr ? glowMaterial->MainColor().a : 0, 0, revealDuration + 0.5f).SetEase(Ease::OutQuad);
    });
    sequence.AppendInterval(3);
    // The advance to the next stage.
    sequence.AppendCallback([this] {
        // Hands the grown picture over to the previous layer and takes the next layer back to its
        // start within one callback, so no frame falls between the two. The count has no upper
        // limit here; past the last stage the checks below leave the texture and picture as they
        // are and set the mesh to null.
        ++currentStage;
        const auto now = static_cast<std::size_t>(currentStage);
        if (previousPlantMaterial != nullptr) {
            previousPlantMaterial->SetFloat(Anim::PropVisibility(), 1);
            if (now < plantTextures.size()) previousPlantMaterial->SetTexture("_MainTex", plantTextures[now]);
        }
        ShowTexture(previousPlantMeshRenderer, now);
        previousMesh = now < plantMeshes.size() ? plantMeshes[now] : nullptr;
        if (nextPlantMaterial != nullptr) nextPlantMaterial->SetFloat(Anim::PropProgress(), GrowthStartProgress);
        if (nextPlantMeshRenderer != nullptr && nextPlantMeshRenderer->GetRectTransform() != nullptr) {
            nextPlantMeshRenderer->GetRectTransform()->SetLocalScale({RestingScale, RestingScale, RestingScale});
        }
        if (SilhouetteParticle != nullptr) SilhouetteParticle->GetGameObject().SetLocalScale({RestingScale, RestingScale, RestingScale});
    });
}

}  // namespace Game
