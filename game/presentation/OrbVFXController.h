#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/presentation/VFXController.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class BaseRenderer;
class Canvas;
class Image;
class LineRenderer;
class MeshRenderer;
class RectTransform;
class SortingGroup;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Platform::Engine

namespace Game {

class SmoothLineTrailController;

// The root of every orb template: a small glowing sphere drawn by four mesh renderers (the core orb
// with its ring, a soft glow, a glow ring and a sharp glow), optional extra glow layers, and a trail
// behind it (a line through the smooth line trail, a trail renderer, or the loading orb's image).
// Animations spawn one per flight, move its three transforms, fade its layers and destroy it; the
// controller holds no flight of its own. Each orb takes its own material instances from its
// renderers (once, cached), so fading one orb never fades another; its glow layers share its glow
// material instance. The orb and glow ring show through "_Visibility", the glows through the alpha
// of their main colour. Main thread only.
class OrbVFXController : public Platform::Engine::Cloneable<OrbVFXController, VFXController> {
public:
    Platform::Engine::RectTransform* orbParentRt = nullptr;
    Platform::Engine::RectTransform* orbRt = nullptr;
    Platform::Engine::RectTransform* orbLocalRt = nullptr;
    Platform::Engine::LineRenderer* lineRenderer = nullptr;
    Platform::Engine::TrailRenderer* trailRenderer = nullptr;
    Platform::Engine::Image* trailImage = nullptr;
    std::shared_ptr<Platform::Engine::Material> trailMaterialRef;
    SmoothLineTrailController* smoothLineTrail = nullptr;
    Platform::Engine::SortingGroup* sortingGroup = nullptr;
    Platform::Engine::MeshRenderer* glowMR = nullptr;
    Platform::Engine::MeshRenderer* orbMR = nullptr;
    Platform::Engine::MeshRenderer* glowRingMR = nullptr;
    Platform::Engine::MeshRenderer* sharpGlowMR = nullptr;
    Platform::Engine::Color orbColor{1, 1, 1, 1};
    Platform::Engine::Color circleColor{1, 1, 1, 1};
    Platform::Engine::Color sharpGlowColor{1, 1, 1, 1};
    Platform::Engine::Color glowColor{1, 1, 1, 1};
    float orbRadius = 0.45f;
    float ringRadius = 0.5f;
    int glowPower = 1;
    float orbTrailWidthMultiplier = 0.75f;
    std::vector<Platform::Engine::BaseRenderer*> glowImages;
    bool trailRequiresScaleUpdate = false;
    bool CacheMaterialsOnAwake = true;
    bool IsAdOrb = false;
    bool isTutorialOrb = false;
    std::string tutorialSortingLayerName = "TutorialOverlay";
    Platform::Engine::Canvas* tutorialCanvas = nullptr;

    Platform::Engine::MeshRenderer* GetOrbMeshRenderer() const { return orbMR; }
    Platform::Engine::MeshRenderer* GetGlowMeshRenderer() const { return glowMR; }
    Platform::Engine::MeshRenderer* GetGlowRingMeshRenderer() const { return glowRingMR; }
    Platform::Engine::MeshRenderer* GetSharpGlowMeshRenderer() const { return sharpGlowMR; }
    Platform::Engine::TrailRenderer* GetOrbTrailRenderer() const { return trailRenderer; }
    Platform::Engine::LineRenderer* GetOrbLineRenderer() const { return lineRenderer; }
    Platform::Engine::Image* GetLoadingOrbTrailImage() const { return trailImage; }
    // (parent, orb, local): flights move the first, offset the second and pulse the third.
    std::tuple<Platform::Engine::RectTransform*, Platform::Engine::RectTransform*, Platform::Engine::RectTransform*>
    GetOrbTransforms() const {
        return {orbParentRt, orbRt, orbLocalRt};
    }

    // The cached material instances, taken from their renderers on first use.
    const std::shared_ptr<Platform::Engine::Material>& GetOrbMaterial();
    const std::shared_ptr<Platform::Engine::Material>& GetGlowMaterial();
    const std::shared_ptr<Platform::Engine::Material>& GetSharpGlowMaterial();
    const std::shared_ptr<Platform::Engine::Material>& GetGlowRingMaterial();
    // Takes the glow, orb, glow ring and sharp glow instances not cached yet, in that order.
    void CacheMaterials();
    // The orb's ring colour, radii and circle colour, and the glows' main colours.
    void SetMaterialProperties();

    // Layer fades: one linear tween each, owned by the caller, from 0 (fromZero) or the current value.
    Platform::Tween::Tweener FadeOrb(float end, float duration, bool fromZero);
    Platform::Tween::Tweener FadeGlow(float end, float duration, bool fromZero);
    Platform::Tween::Tweener FadeGlowSharp(float end, float duration, bool fromZero);
    // From `start` to `end`, whatever fromZero says.
    Platform::Tween::Tweener FadeRingGlow(float start, float end, float duration, bool fromZero);
    // Every layer to 0 on the first update (four zero-length tweens).
    void SetOrbtoInvisible();

    void SetTrailState(bool on);
    void SetOrbWidthTrail(float width);
    void UpdateTrailWithLocalScale(Platform::Engine::Vector3 scale);
    void SetTrailDuration(float seconds);
    // The trail image gets its own copy of the reference material when one is set; answers the
    // image's material.
    std::shared_ptr<Platform::Engine::Material> InstantiateAndGetTrailMaterial();

    // Shows the objects of the first min(count, layers) glow layers; hides none.
    void EnableGlowImages(int count, bool state);
    void SetParticleState(bool on);
    void OverrideSortingOrder(int order);
    void SetTutorialCanvasSortingOrder();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void UpdateTrailWidthBasedOnOwnParent();

    std::shared_ptr<Platform::Engine::Material> glowMaterial;
    std::shared_ptr<Platform::Engine::Material> orbMaterial;
    std::shared_ptr<Platform::Engine::Material> glowRingMaterial;
    std::shared_ptr<Platform::Engine::Material> sharpGlowMaterial;
};

// A tutorial or feature orb with a glow image of its own.
class GlowOrbVFXController final : public Platform::Engine::Cloneable<GlowOrbVFXController, OrbVFXController> {
public:
    Platform::Engine::RectTransform* orbGlowRt = nullptr;
    Platform::Engine::Image* orbGlowImage = nullptr;
    Platform::Engine::RectTransform* OrbGlowRt() const { return orbGlowRt; }
    Platform::Engine::Image* OrbGlowImage() const { return orbGlowImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

// The daily puzzle's card orb: a sliced orb sprite whose material shows through "_Visibility".
class CardOrbVFXController final : public Platform::Engine::Cloneable<CardOrbVFXController, OrbVFXController> {
public:
    Platform::Engine::SpriteRenderer* slicedOrbImage = nullptr;
    Platform::Engine::SpriteRenderer* SlicedOrbImage() const { return slicedOrbImage; }
    // The sliced orb's material instance, fetched on first use and kept.
    const std::shared_ptr<Platform::Engine::Material>& SlicedOrbMaterial();
    Platform::Tween::Tweener FadeSlicedOrb(float endValue, float duration, bool startFromZero);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    std::shared_ptr<Platform::Engine::Material> mat;
};

}  // namespace Game
