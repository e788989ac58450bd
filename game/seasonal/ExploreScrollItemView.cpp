/*
 * Runs one portal item: Start prepares its materials and finds the part to scale, then Update
 * moves that part's scale each frame. TargetX measures the position, GoalScale turns it into a
 * goal and EaseScale gives the next step. The current scale is kept only in the target's
 * transform, so each frame continues from the last.
 */
#include "game/seasonal/ExploreScrollItemView.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/Button.h"
#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::GameObject;

void ExploreScrollItemView::OnSpriteLoaded(std::shared_ptr<Platform::Engine::Sprite> picture) {
    // Without an image the flag stays false, so a later call can still set the picture.
    if (IsBgLoaded || bgImage == nullptr) return;
    bgImage->SetSprite(std::move(picture));
    IsBgLoaded = true;
}

void ExploreScrollItemView::Start() {
    GameObject& self = GetGameObject();
    _target = !self.Children().empty() ? self.Children().front()->GetComponent<Platform::Engine::RectTransform>() : nullptr;
    if (portalIdleMaterial != nullptr) {
        // The copy keeps this portal's alpha apart from other items that share the idle material;
        // the scene and canvas forms use the same copy, so one change reaches both.
        portalMaterialInstance = Platform::Engine::Material::Instance(*portalIdleMaterial);
        portalMaterialInstance->SetFloat(PORTAL_ALPHA, 0.0f);
        if (portalMeshRenderer != nullptr) portalMeshRenderer->SetMaterial(portalMaterialInstance);
        if (portalMeshGraphic != nullptr) portalMeshGraphic->SetMaterial(portalMaterialInstance);
    }
    if (innerGlowImage != nullptr) {
        Platform::Engine::Color glow = innerGlowImage->GetColor();
        glow.a = 0;
        innerGlowImage->SetColor(glow);
    }
    if (borderImage != nullptr) borderImage->SetColor({1, 1, 1, 0});
    if (particleMaterial != nullptr) {
        particleMaterialInstance = Platform::Engine::Material::Instance(*particleMaterial);
        particleMaterialInstance->SetMainColor({1, 1, 1, 0});
        if (portalIdleParticleSystemRenderer != nullptr) portalIdleParticleSystemRenderer->SetMaterial(particleMaterialInstance);
        for (Platform::Engine::Graphic* mote : portalIdleParticleGraphics) {
            if (mote != nullptr) mote->SetMaterial(particleMaterialInstance);
        }
    }
}

float ExploreScrollItemView::GoalScale(float x) const {
    // std::clamp needs centerMinX <= centerMaxX. With the defaults, x = 1.3 gives c = 0.3, t = 0.5
    // and a goal of 0.9.
    const float c = std::clamp(x, centerMinX, centerMaxX);
    const float t = std::clamp(std::fabs(x - c) * 0.5f, 0.0f, 1.0f);
    return maxScale + (minScale - maxScale) * t;
}

float ExploreScrollItemView::EaseScale(float scale, float goal, float frameSeconds) const {
    // At speed 5 a 0.02 s frame gives f = 0.1, so 0.8 moves to 0.82 for a goal of 1. The clamp
    // stops a long frame from overshooting: from 0.2 s on, the scale lands on the goal.
    const float f = std::clamp(frameSeconds * lerpSpeed, 0.0f, 1.0f);
    return scale + (goal - scale) * f;
}

float ExploreScrollItemView::TargetX() const {
    if (_target == nullptr) return 0;
    const Platform::Engine::Rect own = _target->WorldRect();
    const float x = own.x + own.width / 2;
    // The scene's units: a tenth of the root canvas's height, from its middle.
    auto* canvas = _target->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    if (canvas == nullptr) return x;
    const Platform::Engine::Rect screen = canvas->RootCanvas().Rect().WorldRect();
    if (!(screen.height > 0)) return x;
    // On a canvas 600 wide and 1000 high starting at x = 0, a target centred at 400 gives (400 -
    // 300) / 100 = 1.
    return (x - (screen.x + screen.width / 2)) / (screen.height / 10);
}

void ExploreScrollItemView::Update() {
    // _target is null until Start has found a first child with a RectTransform.
    if (_target == nullptr) return;
    const float frame = static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
    const float scale = EaseScale(_target->LocalScale().x, GoalScale(TargetX()), frame);
    _target->SetLocalScale({scale, scale, scale});
}

void ExploreScrollItemView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(bgImage);
    map.Remap(cg);
    map.Remap(borderImage);
    map.Remap(innerGlowImage);
    map.Remap(loadingMaskParent);
    map.Remap(loadingRotateCircle);
    map.Remap(button);
    map.Remap(centerReference);
    map.Remap(portalMeshRenderer);
    map.Remap(portalIdleParticleSystemRenderer);
    map.Remap(portalMeshGraphic);
    for (Platform::Engine::Graphic*& mote : portalIdleParticleGraphics) map.Remap(mote);
    // Start sets these again for the copy; until then they must not point at the source's child or
    // material instances, or both items would change the same objects.
    _target = nullptr;
    portalMaterialInstance = nullptr;
    particleMaterialInstance = nullptr;
}

}  // namespace Game
