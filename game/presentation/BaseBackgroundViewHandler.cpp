/*
 * Shows a background picture, keeps it scaled to the camera's view and feeds the portal
 * animations. Each portal operation fills a new model from the handler's current parts and passes
 * it to the one PortalBackgroundAnimation member; the resulting tween or sequence goes to the
 * caller, except the idle appearance, which is kept so that a later fade can kill it. bgPool
 * doubles as the sign that a change is running: while it holds a copy the cover scale is not
 * applied, and ManageBgPool restores that scale once the pool is empty. InitializeViewHandler has
 * to run before the idle effect is used, since it finds the effect object and makes its material
 * instance.
 */
#include "game/presentation/BaseBackgroundViewHandler.h"

#include <algorithm>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PortalBackgroundAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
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
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector3;
using PresentationTweens::GraphicAlpha;

namespace {

// Taken from the animation class so that the starting alpha set here and the fades address the
// same material property.
constexpr const char* PORTAL_ALPHA = PortalBackgroundAnimation::PORTAL_ALPHA;

}  // namespace

// The services are stored, not owned. Each may be null: the places that use them test first.
void BaseBackgroundViewHandler::InitializeViewHandler(VFXConfig* vfxConfig, SoundManager* soundManager,
                                                      BasePlatformHapticProvider* hapticProvider,
                                                      AnimationConfig* animationConfig) {
    _vfxConfig = vfxConfig;
    _soundManager = soundManager;
    _hapticProvider = hapticProvider;
    _animationConfig = animationConfig;
    // Has to be set before the visibility step below, which switches the effect off through this
    // pointer.
    _portalIdleVFXObject = portalIdleVFXController != nullptr ? &portalIdleVFXController->GetGameObject() : nullptr;
    InitializePortalIdleVFXVisibility();
}

// The new picture may have other dimensions, so the scale is worked out again, and only after the
// sprite is set, because CoverScale reads it from the renderer.
void BaseBackgroundViewHandler::SetBackground(const std::shared_ptr<Platform::Engine::Sprite>& sprite) {
    if (backgroundSpriteRenderer != nullptr) backgroundSpriteRenderer->SetSprite(sprite);
    if (backgroundSpriteRendererClone != nullptr) backgroundSpriteRendererClone->SetSprite(sprite);
    // While a portal change runs, the picture keeps the scale the change gives it.
    if (bgPool.empty()) ApplyCoverScale();
}

void BaseBackgroundViewHandler::SetPortalMaskReferenceSpriteRenderer(Platform::Engine::Image* mask) { _maskSprite = mask; }

void BaseBackgroundViewHandler::SetPortalIdleReferenceSpriteRenderer(Platform::Engine::Image* sprite) {
    _portalIdleReferenceSprite = sprite;
}

float BaseBackgroundViewHandler::CoverScale() const {
    // The picture covers the main camera's view: scaled up (never down) to its width or height.
    if (backgroundSpriteRenderer == nullptr) return 1.0f;
    const auto& sprite = backgroundSpriteRenderer->GetSprite();
    const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main();
    // An empty rectangle would lead to a division by zero below; a scale of 1 leaves the picture
    // at its own size.
    if (!sprite || camera == nullptr || sprite->GetRect().width <= 0 || sprite->GetRect().height <= 0) return 1.0f;
    const float width = sprite->GetRect().width / sprite->PixelsPerUnit();
    const float height = sprite->GetRect().height / sprite->PixelsPerUnit();
    // The orthographic size is half the height of the view, and the aspect is width over height,
    // so the view's width is this height times the aspect.
    const float viewHeight = camera->OrthographicSize() * 2.0f;
    // A 1080 x 1920 picture at 100 pixels per unit measures 10.8 x 19.2. A camera of size 10 and
    // aspect 0.6 sees 12 x 20, so the ratios are 1.11 and 1.04; the larger wins, and the height
    // overshoots slightly instead of leaving a gap at the sides.
    return std::max({1.0f, viewHeight * camera->Aspect() / width, viewHeight / height});
}

// Both renderers get the scale computed from the main one, so the clone stays congruent with the
// picture.
void BaseBackgroundViewHandler::ApplyCoverScale() {
    const float cover = CoverScale();
    if (backgroundSpriteRenderer != nullptr) backgroundSpriteRenderer->GetGameObject().SetLocalScale({cover, cover, 1});
    if (backgroundSpriteRendererClone != nullptr) backgroundSpriteRendererClone->GetGameObject().SetLocalScale({cover, cover, 1});
}

// Only the picture object's own scale counts, including one a running change has given it; the
// scale from SetBackgroundHolderScale is not included. For example, 1080 pixels at 100 per unit
// and scale 1.2 give a width of 12.96.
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
        // An own instance keeps the alpha changes out of the configured material. Running this
        // again replaces the instance, and idle models built later carry the new one.
        _portalIdleMaterialInstance = Platform::Engine::Material::Instance(*portalIdleVFXMaterial);
        _portalIdleMaterialInstance->SetFloat(PORTAL_ALPHA, 0.0f);
        if (portalIdleVFXRenderer != nullptr) portalIdleVFXRenderer->SetMaterial(_portalIdleMaterialInstance);
    }
    if (_portalIdleVFXObject != nullptr) _portalIdleVFXObject->SetActive(false);
}

// Without a reference the stored values stay as they are, at first position (0, 0) and scale 1.
void BaseBackgroundViewHandler::InitializePortalIdleVFXTransform() {
    if (_portalIdleReferenceSprite == nullptr) return;
    GameObject& reference = _portalIdleReferenceSprite.Get()->GetGameObject();
    const Platform::Engine::Vector2 world = reference.TransformPoint({0, 0});
    _referencePosition = world;
    // The x scale stands for both axes, so the idle effect is scaled evenly. Position and scale
    // are stored because every idle model carries them too.
    _referenceIdleScale = reference.LocalScale().x;
    // The reference only carries where the end screen laid the portal out. It stays an object of
    // the end screen (which keeps a pointer to it), so it is hidden rather than destroyed.
    reference.SetActive(false);
    if (_portalIdleVFXObject != nullptr) {
        _portalIdleVFXObject->SetLocalPosition({_referencePosition.x, _referencePosition.y, 0});
        _portalIdleVFXObject->SetLocalScale({_referenceIdleScale, _referenceIdleScale, 1});
    }
}

// Looks the renderer up from the weak reference at each call, so it gives null before a change has
// made a copy and after that copy is destroyed.
SpriteRenderer* BaseBackgroundViewHandler::MaskedSprite() const {
    GameObject* masked = _maskedSpriteTransform.Get();
    return masked != nullptr ? masked->GetComponent<SpriteRenderer>() : nullptr;
}

// Fills the fields that the plain, opening and idle models share. Missing renderers become null
// objects in the model.
void BaseBackgroundViewHandler::FillPortalModel(PortalBackgroundAnimationModel& model) {
    model.portalMaskedMaterial = portalMaskedMaterial;
    model.portalMaskMaterial = portalMaskMaterial;
    model.backgroundSpriteClone = backgroundSpriteRendererClone != nullptr ? &backgroundSpriteRendererClone->GetGameObject() : nullptr;
    model.backgroundSpriteOriginal = backgroundSpriteRenderer != nullptr ? &backgroundSpriteRenderer->GetGameObject() : nullptr;
    model.maskReferenceSprite = _maskSprite.Get();
    model.backgroundHolder = &GetGameObject();
}

std::shared_ptr<PortalBackgroundAnimationModel> BaseBackgroundViewHandler::SetPortalBackgroundAnimationModel() {
    auto model = std::make_shared<PortalBackgroundAnimationModel>();
    FillPortalModel(*model);
    return model;
}

std::shared_ptr<PortalBackgroundOpeningAnimationModel> BaseBackgroundViewHandler::SetPortalBackgroundOpeningAnimationModel(
    Platform::Engine::Image* mask, SpriteRenderer* maskedSprite) {
    auto model = std::make_shared<PortalBackgroundOpeningAnimationModel>();
    FillPortalModel(*model);
    model->maskSprite = mask;
    model->maskedSprite = maskedSprite;
    model->backgroundSprite = model->backgroundSpriteOriginal;
    model->portalOpeningWaveVFX = _vfxConfig != nullptr ? _vfxConfig->PortalOpeningWaveVFX() : nullptr;
    // The callbacks can outlive the handler inside the model or a sequence, so they hold a weak
    // reference and do nothing once it is gone.
    const Platform::Engine::ObjectRef<BaseBackgroundViewHandler> self(this);
    model->portalOpeningEffect = [self] {
        if (self) self->PlayPortalOpeningEffect();
    };
    model->portalOpeningOnComplete = [self] {
        if (self) self->ManageBgPool();
    };
    return model;
}

std::shared_ptr<PortalBackgroundIdleAnimationModel> BaseBackgroundViewHandler::SetPortalBackgroundIdleAnimationModel(float fadeAlpha) {
    auto model = std::make_shared<PortalBackgroundIdleAnimationModel>();
    FillPortalModel(*model);
    // The instance, not the configured material, because the renderer draws with the instance and
    // a fade must change what is shown.
    model->portalIdleVFXMaterial = _portalIdleMaterialInstance;
    model->portalIdleVFXController = portalIdleVFXController;
    model->portalIdleAppearPreset =
        _animationConfig != nullptr ? _animationConfig->PortalScaleInMainAnimation() : AnimationConfig{}.PortalScaleInMainAnimation();
    model->referenceScale = _referenceIdleScale;
    model->referencePosition = _referencePosition;
    model->fadeAlpha = fadeAlpha;
    return model;
}

Platform::Tween::Tweener BaseBackgroundViewHandler::InitializeBackgroundChange() {
    auto [tween, masked, copy] = _portalBackgroundAnimation.InitializePortalMask(SetPortalBackgroundAnimationModel());
    // Keeping the copy alone is enough, since MaskedSprite finds its renderer again when the next
    // steps build their models.
    _maskedSpriteTransform = copy;
    if (copy != nullptr) {
        copy->SetName("BackgroundCopy");
        // From here until ManageBgPool removes the entry, SetBackground and ResetBackgroundScale
        // leave the cover scale alone.
        bgPool.push_back(copy);
    }
    (void)masked;
    return tween;
}

// Expects InitializeBackgroundChange to have run; otherwise the model's masked sprite is null.
Platform::Tween::Sequence BaseBackgroundViewHandler::OpenBackgroundChangeAnimation() {
    auto model = SetPortalBackgroundOpeningAnimationModel(_maskSprite.Get(), MaskedSprite());
    Platform::Tween::Sequence sequence = _portalBackgroundAnimation.AnimateBackgroundMaskOpening(model);
    // The animation leaves the completion to the handler: the copy goes when the opening is done.
    sequence.OnComplete(model->portalOpeningOnComplete);
    return sequence;
}

Platform::Tween::Sequence BaseBackgroundViewHandler::AnimateBackgroundShrinking() {
    return _portalBackgroundAnimation.AnimateBackgroundShrinking(
        SetPortalBackgroundOpeningAnimationModel(_maskSprite.Get(), MaskedSprite()));
}

void BaseBackgroundViewHandler::ResetBackgroundScale() {
    _portalBackgroundAnimation.ResetBackgroundScale(SetPortalBackgroundOpeningAnimationModel(_maskSprite.Get(), MaskedSprite()));
    // At rest the picture covers the view.
    if (bgPool.empty()) ApplyCoverScale();
}

void BaseBackgroundViewHandler::PortalIdleFadeInAnimation() {
    if (_portalIdleVFXObject != nullptr) _portalIdleVFXObject->SetActive(true);
    // Stops an earlier appearance first, so that two of them never drive the same effect together.
    _portalIdleAppear.Kill();
    _portalIdleAppear = _portalBackgroundAnimation.AnimatePortalIdleEndgameAppear(SetPortalBackgroundIdleAnimationModel(1.0f));
}

Platform::Tween::Sequence BaseBackgroundViewHandler::PortalIdleFadeAnimation(float alpha, bool isLastLevelCompleted,
                                                                              bool isInstant) {
    // A fade takes over from an appearance still under way (its late alpha step would undo it).
    _portalIdleAppear.Kill();
    Platform::Tween::Sequence sequence =
        _portalBackgroundAnimation.AnimatePortalIdleFade(SetPortalBackgroundIdleAnimationModel(alpha));
    if (isLastLevelCompleted && _maskSprite != nullptr) {
        sequence.Join(GraphicAlpha(_maskSprite.Get(), 0.0f, LAST_LEVEL_MASK_FADE));
    }
    // With isInstant neither callback is added, so the effect object's active state is not touched
    // here.
    if (!isInstant) {
        const Platform::Engine::ObjectRef<GameObject> idle(_portalIdleVFXObject);
        // An inactive object would not be drawn, so it is switched on as the sequence starts.
        sequence.InsertCallback(0.0f, [idle] {
            if (idle) idle->SetActive(true);
        });
        // A fade to 0 ends with the object switched off, while one to 0.5 leaves it on.
        sequence.OnComplete([idle, alpha] {
            if (idle) idle->SetActive(alpha > 0.0f);
        });
    }
    return sequence;
}

void BaseBackgroundViewHandler::ForcePortalIdleVFXClose() {
    if (_portalIdleVFXObject != nullptr && !_portalIdleVFXObject->IsDestroyed()) _portalIdleVFXObject->SetActive(false);
}

// Reached through the opening model's effect callback. A missing service just leaves out its sound
// or its haptic.
void BaseBackgroundViewHandler::PlayPortalOpeningEffect() {
    if (_soundManager != nullptr) _soundManager->PlayEndGamePortalOpening();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Failure);
}

// Removes one copy per call, the newest first, and does nothing on an empty pool, so a second call
// at the end of a change is harmless. With two copies pooled, the first call leaves the scale
// alone and the second restores it.
void BaseBackgroundViewHandler::ManageBgPool() {
    if (bgPool.empty()) return;
    GameObject* last = bgPool.back();
    bgPool.pop_back();
    // Cleared only when the removed copy is the current one; a newer copy's reference survives.
    if (last == _maskedSpriteTransform.Get()) _maskedSpriteTransform.Reset();
    if (last != nullptr && !last->IsDestroyed()) GameObject::Destroy(*last);
    // The change is over: the picture covers the view again.
    if (bgPool.empty()) ApplyCoverScale();
}

void BaseBackgroundViewHandler::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(backgroundSpriteRenderer);
    map.Remap(backgroundSpriteRendererClone);
    map.Remap(portalIdleVFXController);
    map.Remap(portalIdleVFXRenderer);
    arenaPatternView.RemapReferences(map);
    // Pooled copies belong to the handler that made them; a clone that kept the pointers would
    // destroy the original's objects.
    bgPool.clear();
    _maskedSpriteTransform.Reset();
    // Stays null in a clone until its own InitializeViewHandler finds the object from the remapped
    // controller.
    _portalIdleVFXObject = nullptr;
    // An empty handle, so that a fade on the clone cannot kill the original's appearance.
    _portalIdleAppear = {};
}

}  // namespace Game
