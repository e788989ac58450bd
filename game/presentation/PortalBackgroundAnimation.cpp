#include "game/presentation/PortalBackgroundAnimation.h"

#include <utility>

#include "game/presentation/VFXController.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;

Tween::Tweener BackgroundScale(GameObject* object, Vector3 to, float seconds) {
    ObjectRef<GameObject> ref(object);
    return Tween::To<Vector3>([ref] { return ref ? ref.Get()->LocalScale() : Vector3{}; },
                              [ref](const Vector3& scale) {
                                  if (ref) ref.Get()->SetLocalScale(scale);
                              },
                              to, seconds)
        .SetTarget(object);
}

GameObject* BackgroundObjectOf(SpriteRenderer* sprite) { return sprite != nullptr ? &sprite->GetGameObject() : nullptr; }

Tween::Tweener BackgroundSpriteAlpha(SpriteRenderer* sprite, float to, float seconds) {
    ObjectRef<SpriteRenderer> ref(sprite);
    return Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                            [ref](const float& alpha) {
                                if (!ref) return;
                                auto color = ref.Get()->GetColor();
                                color.a = alpha;
                                ref.Get()->SetColor(color);
                            },
                            to, seconds)
        .SetTarget(sprite);
}

Tween::Tweener IdleAlpha(const std::shared_ptr<Platform::Engine::Material>& material, float from, float to, float seconds) {
    std::weak_ptr<Platform::Engine::Material> weak = material;
    return Tween::Value<float>(from, to, seconds, [weak](const float& value) {
        if (auto live = weak.lock()) live->SetFloat(PortalBackgroundAnimation::PORTAL_ALPHA, value);
    });
}

}  // namespace

std::tuple<Tween::Tweener, SpriteRenderer*, GameObject*> PortalBackgroundAnimation::InitializePortalMask(
    std::shared_ptr<PortalBackgroundAnimationModel> model) {
    SetModel(model);
    GameObject* holderParent = model->backgroundHolder != nullptr ? model->backgroundHolder->Parent() : nullptr;
    if (model->backgroundSpriteClone == nullptr) return {Tween::Tweener{}, nullptr, nullptr};
    GameObject& copy = GameObject::Instantiate(*model->backgroundSpriteClone, holderParent);
    if (holderParent != nullptr) {
        copy.SetPosition(holderParent->Position());
        copy.SetRotationZ(holderParent->RotationZ());
    }
    auto* copyRenderer = copy.GetComponent<SpriteRenderer>();
    if (model->backgroundSpriteOriginal != nullptr) model->backgroundSpriteOriginal->SetLocalScale({0.43f, 0.43f, 0.43f});
    SpriteRenderer* mask = model->maskReferenceSprite;
    if (mask != nullptr) {
        GameObject& maskObject = mask->GetGameObject();
        const Vector3 local = maskObject.LocalPosition();
        maskObject.SetParent(&copy, false);
        maskObject.SetLocalPosition({local.x, local.y, 0});
        if (model->portalMaskMaterial != nullptr) mask->SetSharedMaterial(model->portalMaskMaterial);
    }
    Tween::Tweener fade = BackgroundSpriteAlpha(mask, 0.003f, 0.1f).SetEase(Tween::Ease::OutQuad).SetDelay(3.0f);
    return {fade, copyRenderer, &copy};
}

Tween::Sequence PortalBackgroundAnimation::AnimateBackgroundMaskOpening(
    std::shared_ptr<PortalBackgroundOpeningAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.InsertCallback(0, InstantiateOneShotParticle(model->portalOpeningWaveVFX, BackgroundObjectOf(model->maskSprite)));
    sequence.Insert(0, BackgroundScale(model->backgroundSprite, {0.47f, 0.47f, 1}, 0.5f).SetEase(Tween::Ease::Linear));
    sequence.Insert(0.5f, BackgroundScale(model->backgroundSprite, {1, 1, 1}, 0.42f).SetEase(Tween::Ease::OutCubic));
    sequence.InsertCallback(0.5f, [effect = model->portalOpeningEffect] {
        if (effect) effect();
    });
    sequence.Insert(0.5f, BackgroundScale(BackgroundObjectOf(model->maskSprite), {4.2f, 4.2f, 4.2f}, 2.2f).SetEase(Tween::Ease::Linear));
    sequence.Insert(0.5f, BackgroundScale(BackgroundObjectOf(model->maskedSprite), {4.2f, 4.2f, 4.2f}, 2.2f).SetEase(Tween::Ease::Linear));
    return sequence;
}

Tween::Sequence PortalBackgroundAnimation::AnimateBackgroundShrinking(std::shared_ptr<PortalBackgroundAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(BackgroundScale(model->backgroundSpriteOriginal, {0.43f, 0.43f, 1}, 0.75f).SetEase(Tween::Ease::OutSine));
    return sequence;
}

void PortalBackgroundAnimation::ResetBackgroundScale(std::shared_ptr<PortalBackgroundAnimationModel> model) {
    SetModel(model);
    if (model->backgroundSpriteOriginal != nullptr) model->backgroundSpriteOriginal->SetLocalScale({1, 1, 1});
}

Tween::Sequence PortalBackgroundAnimation::AnimatePortalIdleEndgameAppear(std::shared_ptr<PortalBackgroundIdleAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    VFXController* swirl = model->portalIdleVFXController;
    GameObject* object = swirl != nullptr ? &swirl->GetGameObject() : nullptr;
    if (object != nullptr) object->SetPosition({model->referencePosition.x, model->referencePosition.y, -6});
    if (model->portalIdleVFXMaterial != nullptr) model->portalIdleVFXMaterial->SetFloat(PORTAL_ALPHA, 0);
    const float from = 9.2f * model->referenceScale;
    const float to = 14.2f * model->referenceScale;
    if (object != nullptr) object->SetLocalScale({from, from, from});
    Tween::Tweener grow = BackgroundScale(object, {to, to, to}, 1.16f);
    sequence.Append(model->portalIdleAppearPreset.ApplyEase(grow));
    sequence.Insert(2.0f, IdleAlpha(model->portalIdleVFXMaterial, 0, 0.5f, 2.0f).SetEase(Tween::Ease::OutQuad));
    ObjectRef<VFXController> ref(swirl);
    sequence.InsertCallback(2.0f, [ref] {
        if (ref) ref.Get()->FadeAllParticleMaterials(2.0f, 0.75f, false, 0);
    });
    return sequence;
}

Tween::Sequence PortalBackgroundAnimation::AnimatePortalIdleFade(std::shared_ptr<PortalBackgroundIdleAnimationModel> model) {
    SetModel(model);
    const float start = model->fadeAlpha > 0 ? 0.0f : 1.0f;
    if (model->portalIdleVFXMaterial != nullptr) model->portalIdleVFXMaterial->SetFloat(PORTAL_ALPHA, start);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(IdleAlpha(model->portalIdleVFXMaterial, start, 0.5f * model->fadeAlpha, 0.2f).SetEase(Tween::Ease::OutQuad));
    if (VFXController* swirl = model->portalIdleVFXController) {
        swirl->FadeAllParticleMaterials(0.2f, 0.75f * model->fadeAlpha, false, 0);
    }
    return sequence;
}

}  // namespace Game
