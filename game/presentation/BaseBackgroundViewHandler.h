#pragma once

#include <memory>
#include <vector>

#include "game/presentation/PortalBackgroundAnimation.h"
#include "game/seasonal/arena/ArenaPatternView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class BaseRenderer;
class CloneMap;
class GameObject;
class Image;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class SoundManager;
struct VFXConfig;
class VFXController;
struct PortalBackgroundAnimationModel;
struct PortalBackgroundIdleAnimationModel;
struct PortalBackgroundOpeningAnimationModel;

// The component that draws a background picture: the picture renderer and its copy used by the
// portal change (both on the sorting layer "Background"), the portal's idle effect (an effect object
// with its own copy of the idle material, whose "_portalAlpha" fades it) and the arena's pattern.
// The main handler is prepared with the services by the background service; the facade handler only
// shows pictures. The portal change and the idle effect are played by PortalBackgroundAnimation on
// the models the handler fills: InitializeBackgroundChange lays a copy of the old picture (kept in
// bgPool) over the picture, which shrinks to the portal and shows through the mask;
// OpenBackgroundChangeAnimation grows the picture back and widens the mask and the copy, and its end
// (or the background service, once the change is done) destroys the copy. The picture covers the
// camera's view (its rest scale); while a change runs it keeps the scale the change gives it and
// returns to covering when the copy goes. The renderers, materials and the idle effect are objects
// of the handler's own hierarchy (remapped in copies); the end screen's mask and idle reference are
// not owned and are held weakly (they go with the end screen).
class BaseBackgroundViewHandler : public Platform::Engine::Cloneable<BaseBackgroundViewHandler> {
public:
    // How long the portal opening lasts (the background service closes the change at 60 % of it).
    static constexpr float PORTAL_OPENING_DURATION = PortalBackgroundAnimation::MASK_OPENING_DURATION;
    static constexpr float LAST_LEVEL_MASK_FADE = 0.2f;   // the mask hides after the game's last level

    // Configured parts.
    Platform::Engine::SpriteRenderer* backgroundSpriteRenderer = nullptr;
    Platform::Engine::SpriteRenderer* backgroundSpriteRendererClone = nullptr;
    std::shared_ptr<Platform::Engine::Material> portalMaskMaterial;
    std::shared_ptr<Platform::Engine::Material> portalMaskedMaterial;
    std::shared_ptr<Platform::Engine::Material> portalIdleVFXMaterial;
    std::shared_ptr<Platform::Engine::Material> defaultSpriteMaterial;
    VFXController* portalIdleVFXController = nullptr;
    Platform::Engine::BaseRenderer* portalIdleVFXRenderer = nullptr;
    ArenaPatternView arenaPatternView;

    // Picture copies made by portal changes, newest last.
    std::vector<Platform::Engine::GameObject*> bgPool;

    void InitializeViewHandler(VFXConfig* vfxConfig, SoundManager* soundManager, BasePlatformHapticProvider* hapticProvider,
                               AnimationConfig* animationConfig);
    virtual void Initialize() {}

    // The picture on both renderers.
    void SetBackground(const std::shared_ptr<Platform::Engine::Sprite>& sprite);
    // The picture renderer's size in world units (0, 0 without a picture).
    Platform::Engine::Vector2 GetBackgroundSize() const;
    Platform::Engine::SpriteRenderer* BackgroundSpriteRenderer() const { return backgroundSpriteRenderer; }
    ArenaPatternView& ArenaPattern() { return arenaPatternView; }
    void SetFacadeCanvasOrder();
    void SetBackgroundHolderScale(float x, float y, float z);

    void SetPortalMaskReferenceSpriteRenderer(Platform::Engine::Image* mask);
    void SetPortalIdleReferenceSpriteRenderer(Platform::Engine::Image* sprite);
    void InitializePortalIdleVFXVisibility();
    void InitializePortalIdleVFXTransform();

    Platform::Tween::Sequence OpenBackgroundChangeAnimation();
    Platform::Tween::Tweener InitializeBackgroundChange();
    Platform::Tween::Sequence AnimateBackgroundShrinking();
    void ResetBackgroundScale();
    void PortalIdleFadeInAnimation();
    Platform::Tween::Sequence PortalIdleFadeAnimation(float alpha, bool isLastLevelCompleted, bool isInstant);
    void ForcePortalIdleVFXClose();
    void PlayPortalOpeningEffect();
    void ManageBgPool();

    // The models of the portal animations, filled from the handler's parts and state.
    std::shared_ptr<PortalBackgroundAnimationModel> SetPortalBackgroundAnimationModel();
    std::shared_ptr<PortalBackgroundOpeningAnimationModel> SetPortalBackgroundOpeningAnimationModel(
        Platform::Engine::Image* mask, Platform::Engine::SpriteRenderer* maskedSprite);
    std::shared_ptr<PortalBackgroundIdleAnimationModel> SetPortalBackgroundIdleAnimationModel(float fadeAlpha);

    Platform::Engine::Image* PortalMask() const { return _maskSprite.Get(); }
    Platform::Engine::GameObject* PortalIdleVFXObject() const { return _portalIdleVFXObject; }
    const std::shared_ptr<Platform::Engine::Material>& PortalIdleMaterialInstance() const { return _portalIdleMaterialInstance; }
    Platform::Engine::Vector2 ReferencePosition() const { return _referencePosition; }
    float ReferenceIdleScale() const { return _referenceIdleScale; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    Platform::Engine::SpriteRenderer* MaskedSprite() const;
    void FillPortalModel(PortalBackgroundAnimationModel& model);
    // The picture's scale when it covers the camera's view (1 without a picture or camera).
    float CoverScale() const;
    void ApplyCoverScale();

    VFXConfig* _vfxConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _maskSprite;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _portalIdleReferenceSprite;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _maskedSpriteTransform;
    PortalBackgroundAnimation _portalBackgroundAnimation;
    Platform::Tween::Sequence _portalIdleAppear;
    std::shared_ptr<Platform::Engine::Material> _portalIdleMaterialInstance;
    Platform::Engine::GameObject* _portalIdleVFXObject = nullptr;
    float _referenceIdleScale = 1.0f;
    Platform::Engine::Vector2 _referencePosition{0, 0};
};

}  // namespace Game
