#include "game/presentation/BaseBackgroundViewHandler.h"

#include <algorithm>

#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using PresentationTweens::GraphicAlpha;
using PresentationTweens::SpriteAlpha;

namespace {

constexpr const char* PORTAL_ALPHA = "_portalAlpha";

Platform::Tween::Tweener ObjectScale(GameObject* object, Vector3 to, float seconds) {
    const Platform::Engine::ObjectRef<GameObject> alive(object);
    return Platform::Tween::To<Vector3>(
        [alive] { return alive ? alive->LocalScale() : Vector3{1, 1, 1}; },
        [alive](const Vector3& value) {
            if (alive) alive->SetLocalScale(value);
        },
        to, seconds);
}

}  // namespace

void BaseBackgroundViewHandler::InitializeViewHandler(VFXConfig* vfxConfig, SoundManager* soundManager,
                                                      BasePlatformHapticProvider* hapticProvider,
                                                      AnimationConfig* animationConfig) {
    _vfxConfig = vfxConfig;
    _soundManager = soundManager;
    _hapticProvider = hapticProvider;
    _animationConfig = animationConfig;
    _portalIdleVFXObject = portalIdleVFXController != nullptr ? &portalIdleVFXController->GetGameObject() : nullptr;
    InitializePortalIdleVFXVisibility();
}

void BaseBackgroundViewHandler::SetBackground(const std::shared_ptr<Platform::Engine::Sprite>& sprite) {
    if (backgroundSpriteRenderer != nullptr) {
        backgroundSpriteRenderer->SetSprite(sprite);
        // The picture covers the main camera's view: scaled up (never down) to its width.
        float cover = 1.0f;
        const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main();
        if (sprite && camera != nullptr && sprite->GetRect().width > 0) {
            const float width = sprite->GetRect().width / sprite->PixelsPerUnit();
            const float height = sprite->GetRect().height / sprite->PixelsPerUnit();
            const float viewHeight = camera->OrthographicSize() * 2.0f;
            cover = std::max({1.0f, viewHeight * camera->Aspect() / width, viewHeight / height});
        }
        backgroundSpriteRenderer->GetGameObject().SetLocalScale({cover, cover, 1});
    }
    if (backgroundSpriteRendererClone != nullptr) backgroundSpriteRendererClone->SetSprite(sprite);
}

Platform::Engine::Vector2 BaseBackgroundViewHandler::GetBackgroundSize() const {
    if (backgroundSpriteRenderer == nullptr || !backgroundSpriteRenderer->GetSprite()) return {0, 0};
    const auto& sprite = *backgroundSpriteRenderer->GetSprite();
    const Vector3 scale = backgroundSpriteRenderer->GetGameObject().LocalScale();
    return {sprite.GetRect().width / sprite.PixelsPerUnit() * scale.x,
            sprite.GetRect().height / sprite.PixelsPerUnit() * scale.y};
}

void BaseBackgroundViewHandler::SetFacadeCanvasOrder() {
    if (backgroundSpriteRenderer == nullptr) return;
    backgroundSpriteRenderer->SetSortingLayerName("Background");
    backgroundSpriteRenderer->SetSortingOrder(0);
}

void BaseBackgroundViewHandler::SetBackgroundHolderScale(float x, float y, float z) {
    GetGameObject().SetLocalScale({x, y, z});
}

void BaseBackgroundViewHandler::InitializePortalIdleVFXVisibility() {
    if (portalIdleVFXMaterial) {
        _portalIdleMaterialInstance = Platform::Engine::Material::Instance(*portalIdleVFXMaterial);
        _portalIdleMaterialInstance->SetFloat(PORTAL_ALPHA, 0.0f);
        if (portalIdleVFXRenderer != nullptr) portalIdleVFXRenderer->SetMaterial(_portalIdleMaterialInstance);
    }
    if (_portalIdleVFXObject != nullptr) _portalIdleVFXObject->SetActive(false);
}

void BaseBackgroundViewHandler::InitializePortalIdleVFXTransform() {
    if (_portalIdleReferenceSprite == nullptr) return;
    GameObject& reference = _portalIdleReferenceSprite->GetGameObject();
    const Platform::Engine::Vector2 world = reference.TransformPoint({0, 0});
    _referencePosition = world;
    _referenceIdleScale = reference.LocalScale().x;
    // The reference only carries where the end screen laid the portal out. It stays an object of
    // the end screen (which keeps a pointer to it), so it is hidden rather than destroyed.
    reference.SetActive(false);
    if (_portalIdleVFXObject != nullptr) {
        _portalIdleVFXObject->SetLocalPosition({_referencePosition.x, _referencePosition.y, 0});
        _portalIdleVFXObject->SetLocalScale({_referenceIdleScale, _referenceIdleScale, 1});
    }
}

GameObject* BaseBackgroundViewHandler::MaskedObject() const {
    return _maskedSpriteTransform != nullptr && !_maskedSpriteTransform->IsDestroyed() ? _maskedSpriteTransform : nullptr;
}

Platform::Tween::Tweener BaseBackgroundViewHandler::InitializeBackgroundChange() {
    // A copy of the picture as it is now lies over the renderer, which then receives the next
    // set's picture; the opening fades the copy away inside the widening portal.
    GameObject* copy = nullptr;
    if (backgroundSpriteRenderer != nullptr) {
        auto& made = GameObject::Instantiate(*backgroundSpriteRenderer, &GetGameObject());
        made.SetSortingOrder(backgroundSpriteRenderer->SortingOrder() + 1);
        if (portalMaskedMaterial) made.SetSharedMaterial(portalMaskedMaterial);
        copy = &made.GetGameObject();
        copy->SetName("BackgroundCopy");
        bgPool.push_back(copy);
    }
    _maskedSpriteTransform = copy;
    auto* sprite = copy != nullptr ? copy->GetComponent<Platform::Engine::SpriteRenderer>() : nullptr;
    return SpriteAlpha(sprite, 1.0f, 0.0f);
}

Platform::Tween::Sequence BaseBackgroundViewHandler::OpenBackgroundChangeAnimation() {
    auto sequence = Platform::Tween::NewSequence();
    sequence.InsertCallback(0.0f, [this] { PlayPortalOpeningEffect(); });
    if (_maskSprite != nullptr) {
        GameObject* mask = &_maskSprite->GetGameObject();
        sequence.Insert(0.0f, ObjectScale(mask, {12, 12, 1}, PORTAL_OPENING_DURATION).SetEase(Platform::Tween::Ease::InQuad));
    }
    GameObject* masked = MaskedObject();
    auto* sprite = masked != nullptr ? masked->GetComponent<Platform::Engine::SpriteRenderer>() : nullptr;
    sequence.Insert(0.0f, SpriteAlpha(sprite, 0.0f, PORTAL_OPENING_DURATION).SetEase(Platform::Tween::Ease::InQuad));
    sequence.OnComplete([this] { ManageBgPool(); });
    return sequence;
}

Platform::Tween::Sequence BaseBackgroundViewHandler::AnimateBackgroundShrinking() {
    auto sequence = Platform::Tween::NewSequence();
    sequence.Append(ObjectScale(&GetGameObject(), {SHRINK_SCALE, SHRINK_SCALE, 1}, PORTAL_OPENING_DURATION * 0.5f)
                        .SetEase(Platform::Tween::Ease::OutQuad));
    return sequence;
}

void BaseBackgroundViewHandler::ResetBackgroundScale() { GetGameObject().SetLocalScale({1, 1, 1}); }

void BaseBackgroundViewHandler::PortalIdleFadeInAnimation() {
    if (_portalIdleVFXObject != nullptr) _portalIdleVFXObject->SetActive(true);
    if (_portalIdleMaterialInstance) {
        Platform::Engine::TweenFloat(_portalIdleMaterialInstance, PORTAL_ALPHA, 1.0f, PORTAL_IDLE_FADE_DURATION);
    }
}

Platform::Tween::Sequence BaseBackgroundViewHandler::PortalIdleFadeAnimation(float alpha, bool isLastLevelCompleted,
                                                                              bool isInstant) {
    auto sequence = Platform::Tween::NewSequence();
    if (_portalIdleMaterialInstance) {
        sequence.Append(Platform::Engine::TweenFloat(_portalIdleMaterialInstance, PORTAL_ALPHA, alpha,
                                                     isInstant ? 0.0f : PORTAL_IDLE_FADE_DURATION));
    } else {
        sequence.AppendInterval(isInstant ? 0.0f : PORTAL_IDLE_FADE_DURATION);
    }
    if (isLastLevelCompleted && _maskSprite != nullptr) {
        sequence.Join(GraphicAlpha(_maskSprite, 0.0f, LAST_LEVEL_MASK_FADE));
    }
    if (!isInstant) {
        const Platform::Engine::ObjectRef<GameObject> idle(_portalIdleVFXObject);
        sequence.InsertCallback(0.0f, [idle] {
            if (idle) idle->SetActive(true);
        });
        sequence.OnComplete([idle, alpha] {
            if (idle) idle->SetActive(alpha > 0.0f);
        });
    }
    return sequence;
}

void BaseBackgroundViewHandler::ForcePortalIdleVFXClose() {
    if (_portalIdleVFXObject != nullptr && !_portalIdleVFXObject->IsDestroyed()) _portalIdleVFXObject->SetActive(false);
}

void BaseBackgroundViewHandler::PlayPortalOpeningEffect() {
    if (_soundManager != nullptr) _soundManager->PlayEndGamePortalOpening();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Failure);
}

void BaseBackgroundViewHandler::ManageBgPool() {
    if (bgPool.empty()) return;
    GameObject* last = bgPool.back();
    bgPool.pop_back();
    if (last == _maskedSpriteTransform) _maskedSpriteTransform = nullptr;
    if (last != nullptr && !last->IsDestroyed()) GameObject::Destroy(*last);
}

void BaseBackgroundViewHandler::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(backgroundSpriteRenderer);
    map.Remap(backgroundSpriteRendererClone);
    map.Remap(portalIdleVFXController);
    map.Remap(portalIdleVFXRenderer);
    bgPool.clear();
    _maskedSpriteTransform = nullptr;
    _portalIdleVFXObject = nullptr;
}

}  // namespace Game
