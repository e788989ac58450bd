/*
 * Drives the look of one orb through material instances that are fetched from its renderers once
 * and then kept. Awake fetches them, writes the authored colours and radii into them, hands the
 * glow instance to the extra glow layers and finds the smooth line trail; later fades write to
 * those same instances. The fade tweens hold their material weakly, so they neither keep it alive
 * nor write to it once it is gone. Cloning drops the kept instances, and the derived orbs extend
 * that step for their own references.
 */
#include "game/presentation/OrbVFXController.h"

#include <algorithm>

#include "game/presentation/SmoothLineTrailController.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Material;
namespace Tween = Platform::Tween;

struct OrbIds {
    int visibility = Material::PropertyToId("_Visibility");
    int ringColor = Material::PropertyToId("_Ring");
    int radius = Material::PropertyToId("_Radius");
    int ringRadius = Material::PropertyToId("_Ring_Radius");
    int circleColor = Material::PropertyToId("_Circle");
};

// The ids are resolved on the first call, not during static initialisation, and then shared by all
// orbs.
const OrbIds& Ids() {
    static const OrbIds ids;
    return ids;
}

// Answers a reference to the cache itself, so a caller that holds on to it sees a later reset.
// With no renderer the cache stays empty and the next call tries again; once it is filled, a
// change of renderer goes unnoticed.
const std::shared_ptr<Material>& Cached(std::shared_ptr<Material>& cache, Platform::Engine::BaseRenderer* renderer) {
    if (cache == nullptr && renderer != nullptr) cache = renderer->GetMaterial();
    return cache;
}

// A linear tween of a float property of the material from `from` to `to`, bound to the material.
Tween::Tweener FloatFade(const std::shared_ptr<Material>& material, int id, float from, float to, float duration) {
    std::weak_ptr<Material> weak = material;
    return Tween::Value<float>(from, to, duration,
                               [weak, id](const float& v) {
                                   if (auto live = weak.lock()) live->SetFloat(id, v);
                               })
        .SetTarget(material.get())
        .SetEase(Tween::Ease::Linear);
}

// A linear tween of the alpha of the material's main colour.
Tween::Tweener AlphaFade(const std::shared_ptr<Material>& material, float from, float to, float duration) {
    std::weak_ptr<Material> weak = material;
    return Tween::Value<float>(from, to, duration,
                               [weak](const float& a) {
                                   if (auto live = weak.lock()) {
                                       // The colour is read afresh on each update and only its
                                       // alpha replaced, so a change of tint during the fade is
                                       // kept.
                                       Color c = live->MainColor();
                                       c.a = a;
                                       live->SetMainColor(c);
                                   }
                               })
        .SetTarget(material.get())
        .SetEase(Tween::Ease::Linear);
}

}  // namespace

const std::shared_ptr<Material>& OrbVFXController::GetOrbMaterial() { return Cached(orbMaterial, orbMR); }
const std::shared_ptr<Material>& OrbVFXController::GetGlowMaterial() { return Cached(glowMaterial, glowMR); }
const std::shared_ptr<Material>& OrbVFXController::GetSharpGlowMaterial() { return Cached(sharpGlowMaterial, sharpGlowMR); }
const std::shared_ptr<Material>& OrbVFXController::GetGlowRingMaterial() { return Cached(glowRingMaterial, glowRingMR); }

void OrbVFXController::CacheMaterials() {
    GetGlowMaterial();
    GetOrbMaterial();
    GetGlowRingMaterial();
    GetSharpGlowMaterial();
}

// Writes only to instances already cached and fetches none, so CacheMaterials has to come first.
// The glow ring gets nothing here.
void OrbVFXController::SetMaterialProperties() {
    const OrbIds& ids = Ids();
    if (orbMaterial != nullptr) {
        orbMaterial->SetColor(ids.ringColor, orbColor);
        orbMaterial->SetFloat(ids.radius, orbRadius);
        orbMaterial->SetFloat(ids.ringRadius, ringRadius);
        orbMaterial->SetColor(ids.circleColor, circleColor);
    }
    if (glowMaterial != nullptr) glowMaterial->SetMainColor(glowColor);
    if (sharpGlowMaterial != nullptr) sharpGlowMaterial->SetMainColor(sharpGlowColor);
}

// The starting value is read when the fade is made, not when it begins to play. A fade built while
// the visibility is 1 and placed late in a sequence starts from 1, even if another fade has
// lowered it by then. Without an orb material the tweener is empty.
Tween::Tweener OrbVFXController::FadeOrb(float end, float duration, bool fromZero) {
    CacheMaterials();
    if (orbMaterial == nullptr) return {};
    const float from = fromZero ? 0.0f : orbMaterial->GetFloat(Ids().visibility);
    return FloatFade(orbMaterial, Ids().visibility, from, end, duration);
}

// Starts from the alpha at the time of the call, as FadeOrb does with visibility, and answers an
// empty tweener when there is no glow material.
Tween::Tweener OrbVFXController::FadeGlow(float end, float duration, bool fromZero) {
    CacheMaterials();
    if (glowMaterial == nullptr) return {};
    return AlphaFade(glowMaterial, fromZero ? 0.0f : glowMaterial->MainColor().a, end, duration);
}

Tween::Tweener OrbVFXController::FadeGlowSharp(float end, float duration, bool fromZero) {
    CacheMaterials();
    if (sharpGlowMaterial == nullptr) return {};
    return AlphaFade(sharpGlowMaterial, fromZero ? 0.0f : sharpGlowMaterial->MainColor().a, end, duration);
}

Tween::Tweener OrbVFXController::FadeRingGlow(float start, float end, float duration, bool /*fromZero*/) {
    CacheMaterials();
    if (glowRingMaterial == nullptr) return {};
    return FloatFade(glowRingMaterial, Ids().visibility, start, end, duration);
}

// The tweeners are dropped, so the four fades run on their own; a layer without a material is
// passed over.
void OrbVFXController::SetOrbtoInvisible() {
    FadeOrb(0, 0, false);
    FadeRingGlow(0, 0, 0, false);
    FadeGlow(0, 0, false);
    FadeGlowSharp(0, 0, false);
}

// Switches the line's whole object; a trail renderer or a trail image is not affected.
void OrbVFXController::SetTrailState(bool on) {
    if (lineRenderer != nullptr) lineRenderer->GetGameObject().SetActive(on);
}

// Sets the width as given, without orbTrailWidthMultiplier. While trailRequiresScaleUpdate is on,
// the next Update replaces it with the width taken from the parent's scale.
void OrbVFXController::SetOrbWidthTrail(float width) {
    if (lineRenderer != nullptr) lineRenderer->widthMultiplier = width;
}

// Only the x scale counts: at scale 2 and the default multiplier of 0.75 the width becomes 1.5.
void OrbVFXController::UpdateTrailWithLocalScale(Platform::Engine::Vector3 scale) {
    if (lineRenderer != nullptr) lineRenderer->widthMultiplier = scale.x * orbTrailWidthMultiplier;
}

// Does nothing until the smooth line trail is known, which Awake looks up on the line's object.
void OrbVFXController::SetTrailDuration(float seconds) {
    if (smoothLineTrail != nullptr) smoothLineTrail->trailLifetime = seconds;
}

std::shared_ptr<Material> OrbVFXController::InstantiateAndGetTrailMaterial() {
    if (trailImage == nullptr) return nullptr;
    // Each call with a reference material makes a new copy, so a material answered by an earlier
    // call is no longer the one on the image.
    if (trailMaterialRef != nullptr) trailImage->SetMaterial(Material::Instance(*trailMaterialRef));
    return trailImage->GetMaterial();
}

void OrbVFXController::EnableGlowImages(int count, bool /*state*/) {
    // A count of 5 with 3 layers shows 3, and a count of 0 or less shows none. An empty slot still
    // uses up one of the count.
    const int shown = std::min(count, static_cast<int>(glowImages.size()));
    for (int i = 0; i < shown; ++i) {
        if (glowImages[static_cast<std::size_t>(i)] != nullptr) {
            glowImages[static_cast<std::size_t>(i)]->GetGameObject().SetActive(true);
        }
    }
}

// Only the drawing is switched; the particle systems themselves are neither stopped nor cleared.
void OrbVFXController::SetParticleState(bool on) {
    for (auto* renderer : particleSystemRenderers) {
        if (renderer != nullptr) renderer->SetEnabled(on);
    }
}

void OrbVFXController::OverrideSortingOrder(int order) {
    if (sortingGroup != nullptr) sortingGroup->SetSortingOrder(order);
}

void OrbVFXController::SetTutorialCanvasSortingOrder() {
    if (tutorialCanvas != nullptr) tutorialCanvas->SetSortingLayerName(tutorialSortingLayerName);
}

void OrbVFXController::Awake() {
    // An ad orb skips all of the setup; its materials are still fetched by the first fade, but
    // without the authored colours and radii.
    if (IsAdOrb) return;
    if (CacheMaterialsOnAwake) {
        CacheMaterials();
        SetMaterialProperties();
    }
    if (isTutorialOrb && tutorialCanvas == nullptr) tutorialCanvas = GetGameObject().GetComponent<Platform::Engine::Canvas>();
    // Replaces any trail assigned before, with null if the line's object carries none.
    if (lineRenderer != nullptr) smoothLineTrail = lineRenderer->GetGameObject().GetComponent<SmoothLineTrailController>();
    // Has to follow the caching above: with CacheMaterialsOnAwake off and no earlier fetch, the
    // glow material is still null and the layers keep their own.
    for (auto* layer : glowImages) {
        if (layer != nullptr && glowMaterial != nullptr) layer->SetMaterial(glowMaterial);
    }
    EnableGlowImages(glowPower, false);
    SetTutorialCanvasSortingOrder();
}

void OrbVFXController::Update() {
    if (trailRequiresScaleUpdate) UpdateTrailWidthBasedOnOwnParent();
}

// Ties the trail's width to the x scale of the parent, so the trail grows and shrinks with the
// orb: a scale of 0.5 gives 0.375 at the default multiplier.
void OrbVFXController::UpdateTrailWidthBasedOnOwnParent() {
    if (lineRenderer == nullptr || orbParentRt == nullptr) return;
    lineRenderer->widthMultiplier = orbParentRt->LocalScale().x * orbTrailWidthMultiplier;
}

// Turns the pointers copied from the source into pointers to the copy's own parts. A new pointer
// field to an object of the orb needs a line here, or the copy would go on driving the source's
// object.
void OrbVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(orbParentRt);
    map.Remap(orbRt);
    map.Remap(orbLocalRt);
    map.Remap(lineRenderer);
    map.Remap(trailRenderer);
    map.Remap(trailImage);
    map.Remap(smoothLineTrail);
    map.Remap(sortingGroup);
    map.Remap(glowMR);
    map.Remap(orbMR);
    map.Remap(glowRingMR);
    map.Remap(sharpGlowMR);
    for (auto*& layer : glowImages) map.Remap(layer);
    map.Remap(tutorialCanvas);
    // A copy takes its own instances from its own renderers.
    glowMaterial = nullptr;
    orbMaterial = nullptr;
    glowRingMaterial = nullptr;
    sharpGlowMaterial = nullptr;
}

void GlowOrbVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    OrbVFXController::RemapReferences(map);
    map.Remap(orbGlowRt);
    map.Remap(orbGlowImage);
}

// CacheMaterials does not cover this instance; it is fetched here on demand, and a missing sprite
// leaves it null.
const std::shared_ptr<Material>& CardOrbVFXController::SlicedOrbMaterial() {
    if (mat == nullptr && slicedOrbImage != nullptr) mat = slicedOrbImage->GetMaterial();
    return mat;
}

Tween::Tweener CardOrbVFXController::FadeSlicedOrb(float endValue, float duration, bool startFromZero) {
    const auto& material = SlicedOrbMaterial();
    if (material == nullptr) return {};
    const float from = startFromZero ? 0.0f : material->GetFloat(Ids().visibility);
    return FloatFade(material, Ids().visibility, from, endValue, duration);
}

void CardOrbVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    OrbVFXController::RemapReferences(map);
    map.Remap(slicedOrbImage);
    // The fetch is skipped while mat is set, so a copy that kept it would fade the source's sliced
    // orb.
    mat = nullptr;
}

}  // namespace Game
