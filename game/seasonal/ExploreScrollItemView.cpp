#include "game/seasonal/ExploreScrollItemView.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/Button.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void ExploreScrollItemView::OnSpriteLoaded(std::shared_ptr<Platform::Engine::Sprite> picture) {
    if (IsBgLoaded || bgImage == nullptr) return;
    bgImage->SetSprite(std::move(picture));
    IsBgLoaded = true;
}

void ExploreScrollItemView::Update() {
    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr || centerReference == nullptr) return;
    const float width = rect->GetRect().width;
    if (width <= 0) return;
    const Platform::Engine::Rect own = rect->GetRect();
    const float itemCentre = rect->TransformPoint({own.x + own.width / 2, 0}).x;
    const Platform::Engine::Rect view = centerReference->GetRect();
    const float viewCentre = centerReference->TransformPoint({view.x + view.width / 2, 0}).x;
    const float away = std::clamp(std::fabs(itemCentre - viewCentre) / width, 0.0f, 1.0f);
    const float target = 1 - (1 - MIN_SCALE) * away;
    const float step = std::clamp(
        SCALE_LERP_SPEED * static_cast<float>(Platform::Engine::Application::Current().DeltaTime()), 0.0f, 1.0f);
    const float scale = rect->LocalScale().x + (target - rect->LocalScale().x) * step;
    rect->SetLocalScale({scale, scale, 1});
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
}

}  // namespace Game
