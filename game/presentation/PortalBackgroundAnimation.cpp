/*
 * Builds the tweens that shrink the current background, grow the next one open through the portal
 * mask, and show or fade the idle swirl. Each public method first stores its model with SetModel.
 * InitializePortalMask prepares the scene and returns the objects it made, ResetBackgroundScale
 * writes a scale at once, and the others return a sequence for the caller to run. Scale tweens
 * share BackgroundScale and the swirl's alpha goes through IdleAlpha, both of which skip their
 * writes when the thing they drive is gone.
 */
#include "game/presentation/PortalBackgroundAnimation.h"

#include <utility>

#include "game/presentation/PortalBackgroundAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;

// Reads and writes go through a reference tested on every step, so a tween whose object is gone
// reads a zero vector and writes nothing. A null object is accepted and gives a tween without
// effect.
Tween::Tweener BackgroundScale(GameObject* object, Vector3 to, float seconds) {
    ObjectRef<GameObject> ref(object);
    return Tween::To<Vector3>([ref] { return ref ? ref.Get()->LocalScale() : Vector3{}; },
                              [ref](const Vector3& scale) {
                                  if (ref) ref.Get()->SetLocalScale(scale);
                              },
                              to, seconds)
        .SetTarget(object);
}

// Passes a null component on as a null object, which BackgroundScale accepts.
template <class T>
GameObject* BackgroundObjectOf(T* component) {
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

// A sprite mask under `copy` over the largest square inside the round mask image, placed where the
// image lies on the screen (seen through the main camera).
void AddMaskStandIn(GameObject& copy, Platform::Engine::Image& mask) {
    const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main();
    const Platform::Engine::RectTransform* rect = mask.GetRectTransform();
    if (camera == nullptr || rect == nullptr) return;
    const Platform::Engine::Rect area = rect->WorldRect();
    // A circle of diameter d holds a square of side d / sqrt(2): a mask 200 pixels wide gives
    // about 141. The smaller side counts, so the square also fits an image that is not square.
    const float side = std::min(area.width, area.height) / std::sqrt(2.0f);
    const Vector3 middle = camera->ScreenToWorldPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    // Two screen points one square side apart are projected, and their distance in x is the side
    // in world units.
    const Vector3 edge = camera->ScreenToWorldPoint({area.x + area.width / 2 + side, area.y + area.height / 2, 0});
    const float scale = std::abs(copy.LossyScale().x);
    const float worldSide = std::abs(edge.x - middle.x);
    // Either value at zero would spoil the division that sizes the sprite below.
    if (worldSide <= 0 || scale <= 0) return;
    GameObject& standIn = GameObject::Create(PortalBackgroundAnimation::MASK_OBJECT_NAME);
    standIn.SetParent(&copy, false);
    // Set after parenting, as a world position; the copy's own depth keeps the mask in its plane.
    standIn.SetPosition({middle.x, middle.y, copy.Position().z});
    auto& spriteMask = standIn.AddComponent<Platform::Engine::SpriteMask>();
    // One pixel at scale / worldSide pixels per unit is worldSide / scale units wide, and the
    // parent's scale brings that back to worldSide. With worldSide 2 and scale 0.5 the sprite is 4
    // units wide locally and 2 in the world.
    spriteMask.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f},
                                                          scale / worldSide));
}

// The weak pointer keeps a running tween from holding the material alive. Both ends are given, so
// the material's present value is not read.
Tween::Tweener IdleAlpha(const std::shared_ptr<Platform::Engine::Material>& material, float from, float to, float seconds) {
    std::weak_ptr<Platform::Engine::Material> weak = material;
    return Tween::Value<float>(from, to, seconds, [weak](const float& value) {
        if (auto live = weak.lock()) live->SetFloat(PortalBackgroundAnimation::PORTAL_ALPHA, value);
    });
}

}  // namespace

// Null when no model is set or it is of another kind; the opening and idle records derive from
// this type and pass the cast.
PortalBackgroundAnimationModel* PortalBackgroundAnimation::portalBackgroundAnimationModel() const {
    return dynamic_cast<PortalBackgroundAnimationModel*>(_model.get());
}

std::tuple<Tween::Tweener, SpriteRenderer*, GameObject*> PortalBackgroundAnimation::InitializePortalMask(
    std::shared_ptr<PortalBackgroundAnimationModel> model) {
    SetModel(model);
    GameObject* holderParent = model->backgroundHolder != nullptr ? model->backgroundHolder->Parent() : nullptr;
    // Without a copy to show, nothing in the scene is changed, and the caller gets an empty tween
    // and two nulls.
    if (model->backgroundSpriteClone == nullptr) return {Tween::Tweener{}, nullptr, nullptr};
    GameObject& copy = GameObject::Instantiate(*model->backgroundSpriteClone, holderParent);
    if (holderParent != nullptr) {
        copy.SetPosition(holderParent->Position());
        copy.SetRotationZ(holderParent->RotationZ());
    }
    copy.SetActive(true);
    auto* copyRenderer = copy.GetComponent<SpriteRenderer>();
    // The same x and y that AnimateBackgroundShrinking ends on, here set without a tween.
    if (model->backgroundSpriteOriginal != nullptr) model->backgroundSpriteOriginal->SetLocalScale({0.43f, 0.43f, 0.43f});
    Platform::Engine::Image* mask = model->maskReferenceSprite;
    if (mask != nullptr) {
        if (model->portalMaskMaterial != nullptr) mask->SetMaterial(model->portalMaskMaterial);
        AddMaskStandIn(copy, *mask);
    }
    // The 3 s delay outlasts MASK_OPENING_DURATION (0.5 + 2.2 = 2.7 s), so a fade started together
    // with the opening begins after the growth has ended. A null mask still yields a tween.
    Tween::Tweener fade = PresentationTweens::GraphicAlpha(mask, 0.003f, 0.1f).SetEase(Tween::Ease::OutQuad).SetDelay(3.0f);
    return {fade, copyRenderer, &copy};
}

Tween::Sequence PortalBackgroundAnimation::AnimateBackgroundMaskOpening(
    std::shared_ptr<PortalBackgroundOpeningAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // InstantiateOneShotParticle is called while the sequence is being built; what it returns is
    // the callback run at time 0.
    sequence.InsertCallback(0, InstantiateOneShotParticle(model->portalOpeningWaveVFX, BackgroundObjectOf(model->maskSprite)));
    sequence.Insert(0, BackgroundScale(model->backgroundSprite, {0.47f, 0.47f, 1}, 0.5f).SetEase(Tween::Ease::Linear));
    // Starts just as the 0.5 s tween above ends, so the two never write this object's scale at the
    // same time; it ends at 0.92 s.
    sequence.Insert(MASK_GROW_START, BackgroundScale(model->backgroundSprite, {1, 1, 1}, 0.42f).SetEase(Tween::Ease::OutCubic));
    sequence.InsertCallback(MASK_GROW_START, [effect = model->portalOpeningEffect] {
        if (effect) effect();
    });
    // Mask and masked sprite share start, length, target and ease. Change them together, or the
    // picture and its opening drift apart.
    sequence.Insert(MASK_GROW_START, BackgroundScale(BackgroundObjectOf(model->maskSprite), {4.2f, 4.2f, 4.2f}, MASK_GROW_DURATION)
                                         .SetEase(Tween::Ease::Linear));
    sequence.Insert(MASK_GROW_START, BackgroundScale(BackgroundObjectOf(model->maskedSprite), {4.2f, 4.2f, 4.2f}, MASK_GROW_DURATION)
                                         .SetEase(Tween::Ease::Linear));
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
    // The material stays at alpha 0 until the fade at 2 s, so the growth, which takes 1.16 s, runs
    // before the swirl's material fades in.
    if (model->portalIdleVFXMaterial != nullptr) model->portalIdleVFXMaterial->SetFloat(PORTAL_ALPHA, 0);
    // The swirl follows the portal's size: a referenceScale of 0.5 grows it from 4.6 to 7.1.
    const float from = 9.2f * model->referenceScale;
    const float to = 14.2f * model->referenceScale;
    if (object != nullptr) object->SetLocalScale({from, from, from});
    Tween::Tweener grow = BackgroundScale(object, {to, to, to}, 1.16f);
    sequence.Append(model->portalIdleAppearPreset.ApplyEase(grow));
    sequence.Insert(2.0f, IdleAlpha(model->portalIdleVFXMaterial, 0, 0.5f, 2.0f).SetEase(Tween::Ease::OutQuad));
    ObjectRef<VFXController> ref(swirl);
    // The particles' own materials fade beside the swirl's material, from the same moment and over
    // the same 2 s. The reference covers a swirl destroyed before then.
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
    // This fade starts during the call and is not part of the sequence, so delaying or stopping
    // the returned sequence leaves it unaffected. With fadeAlpha 1 the particles go to 0.75 while
    // the material goes to 0.5.
    if (VFXController* swirl = model->portalIdleVFXController) {
        swirl->FadeAllParticleMaterials(0.2f, 0.75f * model->fadeAlpha, false, 0);
    }
    return sequence;
}

}  // namespace Game
