/*
 * Builds the pond behind the daily quest popup as a template of stacked sprites, motes and water,
 * and drives a pond made from it. The owner chooses the water by fidelity tier, fits the pond to a
 * camera and gives its renderers their drawing orders. Each frame, a touch that begins goes to the
 * ripple caster and one that ends goes to the koi under it. The template leaves the main koi and
 * the pool unset, so the methods here accept them missing. Pointers between the pond's parts are
 * redirected in RemapReferences when it is cloned.
 */
#include "game/quest/DailyQuestPopupBackgroundView.h"

#include <algorithm>
#include <string>

#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiView.h"
#include "game/quest/RippleCastClick.h"
#include "game/shell/fidelity/FidelityService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;
using Platform::Engine::ParticleSystem;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector3;

// The sprite's rect follows the texture actually used, so its world size is pixels divided by
// pixelsPerUnit: an 80 x 120 shadow at 40 covers 2 x 3 units. A picture of another size changes
// the area covered, while the width and height arguments matter only when loading fails and a
// solid colour stands in.
std::shared_ptr<Platform::Engine::Sprite> PondPicture(const std::string& name, float pixelsPerUnit, int width, int height, Color fallback) {
    auto texture = Platform::Engine::Texture2D::Load("Koi/Pond/" + name);
    if (texture == nullptr) texture = Platform::Engine::Texture2D::Solid(width, height, fallback);
    return Platform::Engine::Sprite::Create(
        texture, Platform::Engine::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Material> PondWaterMaterial(const std::string& name) {
    auto material = std::make_shared<Material>(name);
    // The load can give null, which leaves a material without a texture; SetWaterAnimation tests
    // for that before it makes a sprite from it.
    material->SetMainTexture(Platform::Engine::Texture2D::Load("Koi/Pond/" + name));
    return material;
}

GameObject& PondChild(GameObject& parent, const char* name, Vector3 position) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    child.SetLocalPosition(position);
    return child;
}

SpriteRenderer& PondSpriteRenderer(GameObject& parent, const char* name, Vector3 position, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    auto& renderer = PondChild(parent, name, position).AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    return renderer;
}

// Slow motes drifting over the water (top) or glinting under it (bottom).
ParticleSystem& PondMotes(GameObject& parent, const char* name, Vector3 position, Color color, float size, std::uint32_t seed) {
    GameObject& object = PondChild(parent, name, position);
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.startLifetime = 6;
    system.main.startSpeed = 0.12f;
    system.main.startSize = size;
    system.main.startColor = color;
    system.main.maxParticles = 24;
    // Two motes a second living 6 seconds settle at about 12 alive, well under the cap of 24.
    system.emission.rateOverTime = 2;
    system.shape.radius = 3.5f;
    system.colorOverLifetime.enabled = true;
    // Alpha rises over the first 0.3 of a mote's life, 1.8 of its 6 seconds, then falls to 0 at
    // the end, so motes neither pop in nor vanish abruptly.
    system.colorOverLifetime.color = Platform::Engine::Gradient({{{1, 1, 1, 0}, 0}, {{1, 1, 1, 1}, 0.3f}, {{1, 1, 1, 0}, 1}});
    system.randomSeed = seed;
    object.AddComponent<Platform::Engine::ParticleSystemRenderer>();
    return system;
}

DailyQuestPopupBackgroundView& MakePondTemplate() {
    GameObject& root = GameObject::CreateTemplate("DailyQuestPopupBackground");
    auto& pond = root.AddComponent<DailyQuestPopupBackgroundView>();

    pond.lowQualityWaterMaterial = PondWaterMaterial("WaterLow");
    pond.middleQualityWaterMaterial = PondWaterMaterial("WaterMiddle");
    pond.highQualityWaterMaterial = PondWaterMaterial("WaterHigh");
    constexpr float waterPixelsPerUnit = 26;   // the 120 x 260 picture over 4.615 x 10 units
    SpriteRenderer& water = PondSpriteRenderer(root, "Water", {0, 0, 1}, PondPicture("WaterHigh", waterPixelsPerUnit, 120, 260, {0.05f, 0.3f, 0.34f, 1}));
    // The high tier is only the starting state; SetWaterAnimation swaps both the material and the
    // picture.
    water.SetSharedMaterial(pond.highQualityWaterMaterial);
    // The box shares the water's object with the ripple caster added below. The koi are looked up
    // separately, through Physics2D.
    auto& waterBox = water.GetGameObject().AddComponent<Platform::Engine::BoxCollider>();
    waterBox.size = {DailyQuestPopupBackgroundView::POND_WIDTH, DailyQuestPopupBackgroundView::POND_HEIGHT, 0.1f};
    pond.waterRenderer = &water;

    pond.bottomParticles = &PondMotes(root, "BottomParticles", {0, -1, 0.9f}, {0.6f, 0.9f, 0.85f, 0.35f}, 0.05f, 7);
    pond.koiParent = &PondChild(root, "Koi", {0, 0, 0.5f});
    // The fallback colour has alpha 0, as have those of the palm shadows: if the picture is
    // missing, the layer is invisible instead of covering the koi drawn beneath it.
    pond.background = &PondSpriteRenderer(root, "Ground", {0, 0, 0.4f}, PondPicture("Ground", waterPixelsPerUnit, 120, 260, {0.3f, 0.35f, 0.25f, 0}));
    pond.palmShadowLeft = &PondSpriteRenderer(root, "PalmShadowLeft", {-1.35f, 3.4f, 0.3f}, PondPicture("PalmShadowLeft", 40, 80, 120, {0, 0, 0, 0}));
    pond.palmShadowRight = &PondSpriteRenderer(root, "PalmShadowRight", {1.35f, -3.6f, 0.3f}, PondPicture("PalmShadowRight", 40, 80, 120, {0, 0, 0, 0}));
    pond.topParticles = &PondMotes(root, "TopParticles", {0, 1, 0.2f}, {1, 0.97f, 0.85f, 0.6f}, 0.06f, 11);

    auto& caster = water.GetGameObject().AddComponent<RippleCastClick>();
    caster.targetRenderer = &water;
    // The ripple is a template of its own, not a child of the pond, and is reached only through
    // the caster's rippleTemplate.
    GameObject& ripple = GameObject::CreateTemplate("ParticleRipple");
    auto& rings = ripple.AddComponent<ParticleSystem>();
    rings.main.duration = 0.6f;
    rings.main.loop = false;
    rings.main.startLifetime = 0.9f;
    rings.main.startSpeed = 0;
    rings.main.startSize = 0.5f;
    rings.main.startColor = {0.85f, 1, 0.97f, 0.5f};
    rings.main.playOnAwake = false;
    rings.emission.rateOverTime = 0;
    // With the rate at 0, this burst is the whole emission: one ring at time 0. Having no speed
    // and no radius it stays where it is placed, grows from 0.15 to 1.25 units (0.5 times 0.3 and
    // 2.5) and fades out over its 0.9 seconds.
    rings.emission.bursts = {{0, 1}};
    rings.shape.radius = 0;
    rings.sizeOverLifetime.enabled = true;
    rings.sizeOverLifetime.size = Platform::Engine::AnimationCurve::Linear(0, 0.3f, 1, 2.5f);
    rings.colorOverLifetime.enabled = true;
    rings.colorOverLifetime.color = Platform::Engine::Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    ripple.AddComponent<Platform::Engine::ParticleSystemRenderer>();
    caster.rippleTemplate = &ripple;
    pond.rippleCastClick = &caster;
    return pond;
}

}  // namespace

// Each call builds a new pond that the caller may change, whereas Template hands out a const one
// through MemoTemplate.
DailyQuestPopupBackgroundView& DailyQuestPopupBackgroundView::MakeTemplate() { return MakePondTemplate(); }

const DailyQuestPopupBackgroundView& DailyQuestPopupBackgroundView::Template() { return Platform::Engine::MemoTemplate<&MakePondTemplate>(); }

std::shared_ptr<Material> DailyQuestPopupBackgroundView::WaterMaterial() const {
    return waterRenderer != nullptr ? waterRenderer->SharedMaterial() : nullptr;
}

void DailyQuestPopupBackgroundView::SetWaterAnimation(FidelityLevel level) {
    // All three materials are needed: if one is missing, nothing changes, not even the ripple
    // setting.
    if (lowQualityWaterMaterial == nullptr || middleQualityWaterMaterial == nullptr || highQualityWaterMaterial == nullptr) return;
    std::shared_ptr<Material> material;
    bool shaderRipples = true;
    // A new tier needs a case here, because material would otherwise stay null and is dereferenced
    // below.
    switch (level) {
        case FidelityLevel::Tier1:
            material = highQualityWaterMaterial;
            break;
        case FidelityLevel::Tier2:
            material = middleQualityWaterMaterial;
            break;
        case FidelityLevel::Tier3:
        case FidelityLevel::Tier4:
            material = lowQualityWaterMaterial;
            shaderRipples = false;
            break;
    }
    if (waterRenderer != nullptr) {
        waterRenderer->SetSharedMaterial(material);
        // The picture of the tier's water (the material's texture) on the water's sprite.
        if (material->MainTexture() != nullptr && waterRenderer->GetSprite() != nullptr) {
            const auto& sprite = *waterRenderer->GetSprite();
            // Rect, pivot and pixels per unit come from the current sprite, so the water keeps its
            // world size across tiers. This relies on the tiers' pictures sharing the same pixel
            // dimensions.
            waterRenderer->SetSprite(Platform::Engine::Sprite::Create(material->MainTexture(), sprite.GetRect(), sprite.Pivot(),
                                                                      sprite.PixelsPerUnit()));
        }
    }
    if (rippleCastClick != nullptr) rippleCastClick->EnableRippleCast(shaderRipples);
}

void DailyQuestPopupBackgroundView::FitToView(const Platform::Engine::Camera& camera) {
    // The orthographic size is half the view's height, hence the doubling.
    const float height = 2 * camera.OrthographicSize();
    const float width = height * camera.Aspect();
    // The larger ratio wins so that the pond covers the view both ways. If the view is 1.2 times
    // the pond's height and 1.5 times its width, the scale is 1.5 and the pond runs over at top
    // and bottom.
    const float scale = std::max(height / POND_HEIGHT, width / POND_WIDTH);
    const Platform::Engine::Vector2 centre = camera.ViewCentre();
    GameObject& object = GetGameObject();
    // Only x and y follow the camera; the pond keeps its own z, and the z scale of 1 preserves the
    // depth offsets between its layers.
    object.SetPosition({centre.x, centre.y, object.Position().z});
    object.SetLocalScale({scale, scale, 1});
}

// Uses the orders from baseOrder to baseOrder + 5, so a caller should keep those six free: with a
// base of 10 the water is at 10, the koi at 12 and the top motes at 15.
void DailyQuestPopupBackgroundView::SetSortingOrders(const std::string& layer, int baseOrder) {
    auto set = [&](Platform::Engine::BaseRenderer* renderer, int offset) {
        if (renderer == nullptr) return;
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(baseOrder + offset);
    };
    set(waterRenderer, 0);
    if (bottomParticles != nullptr) set(bottomParticles->GetGameObject().GetComponent<Platform::Engine::ParticleSystemRenderer>(), 1);
    if (koiParent != nullptr) {
        // Finds the koi that are under koiParent at the time of the call; koi added later need
        // another call to get their layer and order.
        for (auto* koiRenderer : koiParent->GetComponentsInChildren<Platform::Engine::SkeletonRenderer>(true)) set(koiRenderer, 2);
    }
    if (koi != nullptr) set(koi->bodyRenderer, 2);
    set(background, 3);
    set(palmShadowLeft, 4);
    set(palmShadowRight, 4);
    if (topParticles != nullptr) set(topParticles->GetGameObject().GetComponent<Platform::Engine::ParticleSystemRenderer>(), 5);
}

void DailyQuestPopupBackgroundView::Update() {
    const int count = Platform::Engine::Input::TouchCount();
    bool began = false, ended = false;
    // Handles at most one beginning and one ending touch per frame, and stops once it has both. If
    // two fingers land in the same frame, only the first in the list casts a ripple.
    for (int i = 0; i < count && !(began && ended); ++i) {
        const Platform::Engine::Touch touch = Platform::Engine::Input::GetTouch(i);
        if (!began && touch.phase == Platform::Engine::TouchPhase::Began) {
            began = true;
            if (rippleCastClick != nullptr) rippleCastClick->TryHandlePointerDown(touch.position);
        }
        // A cancelled touch counts as a release, so it can reach a koi too.
        if (!ended && (touch.phase == Platform::Engine::TouchPhase::Ended || touch.phase == Platform::Engine::TouchPhase::Canceled)) {
            ended = true;
            HandleKoiTouch(touch.position);
        }
    }
}

void DailyQuestPopupBackgroundView::HandleKoiTouch(Platform::Engine::Vector2 screenPosition) {
    // A camera set on the view takes precedence over the main one; with neither, the touch is
    // dropped.
    Platform::Engine::Camera* camera = koiRayCamera != nullptr ? koiRayCamera : Platform::Engine::Camera::Main();
    if (camera == nullptr) return;
    const Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const Platform::Engine::Vector2 point{world.x, world.y};
    const Platform::Engine::BoxCollider2D* hit = Platform::Engine::Physics2D::OverlapPoint(point, koiLayerMask);
    if (hit == nullptr) return;
    // The main koi first, then the pool in order: the first koi the collider belongs to takes it.
    if (koi != nullptr && koi->TryHandlePointerUp(hit)) return;
    for (KoiView* pooled : koiPool) {
        // A koi that returns false passes the touch on to the next, and empty pool entries are
        // skipped.
        if (pooled != nullptr && pooled->TryHandlePointerUp(hit)) return;
    }
}

// A new pointer to another part of the pond needs a line here, or a clone would go on pointing at
// the template's part. The water materials are not remapped, so clones share them.
void DailyQuestPopupBackgroundView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(waterRenderer);
    map.Remap(background);
    map.Remap(palmShadowLeft);
    map.Remap(palmShadowRight);
    map.Remap(topParticles);
    map.Remap(bottomParticles);
    map.Remap(koi);
    map.Remap(snowParticle);
    map.Remap(rippleCastClick);
    map.Remap(koiRayCamera);
    map.Remap(koiParent);
    // The loop variable is a reference to the pointer, so the pool's own entries are rewritten; a
    // plain copy would leave them unchanged.
    for (KoiView*& pooled : koiPool) map.Remap(pooled);
}

}  // namespace Game
