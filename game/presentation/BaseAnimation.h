#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Listener.h"

namespace Platform::Tween {
class Sequence;
class Tweener;
enum class Ease;
}  // namespace Platform::Tween

namespace Platform::Engine {
class AnimationCurve;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Material;
class ParticleSystemRenderer;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
struct Vector2;
struct Vector3;
}  // namespace Platform::Engine

namespace Game {

class BackgroundGlowVFXController;
class CardOrbVFXController;
class MonoActionService;
class MoonVFXController;
class OrbVFXController;
class VFXController;
struct BaseAnimationModel;
struct BaseUIAnimationModel;
struct VFXModel;
struct VFXSortData;

// The root of every animation: a plain object made for a use (or kept by a view that animates the
// same element again), given a fresh model per run. Each Animate… operation stores the model first,
// builds its tweens and returns the sequence, already scheduled unless it says otherwise; the caller
// owns the handle. The eight callback slots run the model's callback of the same name when it is
// set; a base operation that places a model callback in a sequence runs it through the framework's
// safe invocation. Effects it spawns are copies of catalogue templates under a parent, at its
// position and rotation. Main thread only.
class BaseAnimation {
public:
    // The model's callback lists (BaseAnimationModel::Action, the framework's ListenerList).
    using Action = Platform::ListenerList<void()>;
    static constexpr float REFERENCE_CANVAS_SCALE = 0.0251f;

    virtual ~BaseAnimation() = default;

    void SetModel(std::shared_ptr<BaseAnimationModel> model) { _model = std::move(model); }
    const std::shared_ptr<BaseAnimationModel>& Model() const { return _model; }
    float PreSlowdownTimeScale() const { return _preSlowdownTimeScale; }

    // The callback slots, in order.
    virtual void OnStartCallback();
    virtual void OnMidCallback();
    virtual void OnCompleteCallback();
    virtual void OnKillCallback();
    virtual void OnStartReverseCallback();
    virtual void OnMidReverseCallback();
    virtual void OnCompleteReverseCallback();
    virtual void OnKillReverseCallback();

    // Instant setters and calculations.
    static void SetSpriteRendererAlpha(Platform::Engine::SpriteRenderer* renderer, float alpha);
    static void SetImageAlpha(Platform::Engine::Image* image, float alpha);
    static void SetTextAlpha(Platform::Engine::Text* text, float alpha);
    static void SetTMPAlpha(Platform::Engine::Text* text, float alpha);
    static void SetTMPAlpha(Platform::Engine::Graphic* text, float alpha);
    static void SetCanvasGroupAlpha(Platform::Engine::CanvasGroup* group, float alpha);
    static void SetHorizontalPosition(Platform::Engine::RectTransform* rect, float x);
    static void SetVerticalPosition(Platform::Engine::RectTransform* rect, float y);
    static void SetObjectStates(const std::vector<Platform::Engine::GameObject*>& objects, bool active);
    static Platform::Engine::Vector2 CalculateTargetScale(Platform::Engine::Vector2 objectSize, Platform::Engine::Vector2 targetSize);
    static Platform::Engine::Vector2 CalculateTextScale(Platform::Engine::Vector2 objectSize, Platform::Engine::Vector2 targetSize,
                                                        float textScale);
    // Changes the pivot and moves the rectangle in the world so that nothing moves on screen.
    static void SetPivotPreservePosition(Platform::Engine::RectTransform* rect, Platform::Engine::Vector2 pivot);
    // Changes the pivot and makes up for it in the local position (without the rectangle's own turn
    // and scale).
    static void SetPivotPreservePositionAlternative(Platform::Engine::RectTransform* rect, Platform::Engine::Vector2 pivot);
    static void SetDynamicParticleScale(Platform::Engine::GameObject* object, float canvasScale);

    // Effect spawning: a copy of the template's object under the parent, at the parent's world
    // position and rotation.
    static VFXController* InstantiateOneShotParticleVFXController(const VFXController* vfxTemplate,
                                                                  Platform::Engine::GameObject* parent);
    static Platform::Engine::RectTransform* InstantiateOneShotVFXObject(const VFXController* vfxTemplate,
                                                                        Platform::Engine::GameObject* parent);
    static Platform::Engine::GameObject* InstantiateWSOneShotVFXObject(const VFXController* vfxTemplate,
                                                                       Platform::Engine::GameObject* parent);
    static Platform::Engine::GameObject* InstantiateWSOneShotVFXObject(const Platform::Engine::GameObject* objectTemplate,
                                                                       Platform::Engine::GameObject* parent);
    static BackgroundGlowVFXController* InstantiateOneShotBackgroundGlowVFXController(
        const BackgroundGlowVFXController* glowTemplate, Platform::Engine::GameObject* parent);
    static OrbVFXController* InstantiateOneShotOrbVFXController(const OrbVFXController* orbTemplate,
                                                                Platform::Engine::GameObject* parent);
    static OrbVFXController* InstantiateOneShotGlowOrbVFXController(const OrbVFXController* orbTemplate,
                                                                    Platform::Engine::GameObject* parent);
    static MoonVFXController* InstantiateOneShotMoonVFXController(const MoonVFXController* moonTemplate,
                                                                  Platform::Engine::GameObject* parent);
    static CardOrbVFXController* InstantiateOneShotCardOrbVFXController(const CardOrbVFXController* orbTemplate,
                                                                        Platform::Engine::GameObject* parent);
    // Spawns, then sorts every particle renderer of the copy: with `overrideFlag` its material colour
    // becomes (222, 230, 255) at alpha 51 of 255 and, with sort data, its order the pulse order;
    // without the flag and with sort data, the sort data's order. With sort data the layer becomes the
    // sort data's; without, order and layer stay as authored.
    static VFXController* InstantiateOneShotVFXController(const VFXController* vfxTemplate, Platform::Engine::GameObject* parent,
                                                          const VFXSortData* sortData, bool overrideFlag,
                                                          int pulseSortingOrder);

    // Deferred actions for sequences.
    static std::function<void()> PlayParticleSystem(VFXController* controller);
    static std::function<void()> InstantiateOneShotParticle(const VFXController* vfxTemplate,
                                                            Platform::Engine::GameObject* parent);

    // Tweens.
    static Platform::Tween::Sequence FadeParticleMaterials(const VFXModel& model, float duration, float targetAlpha,
                                                           bool setInitial, float initialAlpha);
    static Platform::Tween::Tweener FadeSingleParticleMaterial(Platform::Engine::ParticleSystemRenderer* renderer,
                                                               float targetAlpha, float duration);
    static Platform::Tween::Tweener SetMaterialFloatProperty(const std::shared_ptr<Platform::Engine::Material>& material,
                                                             std::string_view property, float initial, float final,
                                                             float duration, Platform::Tween::Ease ease);
    static Platform::Tween::Tweener TweenMaterialProperty(const std::shared_ptr<Platform::Engine::Material>& material,
                                                          std::string_view property, float initial, float final,
                                                          float duration, Platform::Tween::Ease ease);
    // The engine's time scale to 0.04 over 0.4 s (InSine), saving the scale it had.
    Platform::Tween::Tweener ScaleTimeDown();
    // Back to the scale saved by ScaleTimeDown over 0.01 s.
    Platform::Tween::Tweener ScaleTimeUp();
    // Two named local angles from their from values to their to values, each with its own curve. The
    // engine turns objects in the plane only: of the angles about x and y nothing is drawn, so only
    // the angle about z moves the object.
    static Platform::Tween::Sequence RotateLocalEulerXY(Platform::Engine::RectTransform* rect, float fromX, float toX,
                                                        const Platform::Engine::AnimationCurve& curveX, float fromY, float toY,
                                                        const Platform::Engine::AnimationCurve& curveY, float duration,
                                                        float startDelay);
    static Platform::Tween::Sequence RotateLocalEulerYZ(Platform::Engine::RectTransform* rect, float fromY, float toY,
                                                        const Platform::Engine::AnimationCurve& curveY, float fromZ, float toZ,
                                                        const Platform::Engine::AnimationCurve& curveZ, float duration,
                                                        float startDelay);
    static Platform::Tween::Sequence RotateLocalEulerXZ(Platform::Engine::RectTransform* rect, float fromX, float toX,
                                                        const Platform::Engine::AnimationCurve& curveX, float fromZ, float toZ,
                                                        const Platform::Engine::AnimationCurve& curveZ, float duration,
                                                        float startDelay);
    // Shows sprite 1 to the last in turn on the image over the total duration, the waits shaped by
    // the curve (linear when empty), on the frame hub. Sprite 0 is expected on the image already.
    static void AnimateSprites(Platform::Engine::Image* image, std::vector<std::shared_ptr<Platform::Engine::Sprite>> sprites,
                               float totalDuration, MonoActionService* monoActionService,
                               const Platform::Engine::AnimationCurve& curve);

protected:
    // Runs a model callback through the framework's safe invocation (an empty one does nothing).
    static void SafeRun(const Action& callback);

    std::shared_ptr<BaseAnimationModel> _model;
    float _preSlowdownTimeScale = 1;
};

// The root of the popups', panels', buttons' and menus' animations, with their shared openings.
class BaseUIAnimation : public BaseAnimation {
public:
    // The stored model when it is a UI model, else nothing.
    BaseUIAnimationModel* baseUIAnimationModel() const;

    // With a fade panel: the delay, OnStartCallback, then the panel from 0 to its requested alpha
    // over FadeInOutDuration; without: only OnStartCallback.
    Platform::Tween::Sequence AnimateFadePanelIn(std::shared_ptr<BaseUIAnimationModel> model, Platform::Tween::Ease ease);
    // Without a fade panel an empty sequence; with one, the delay, then the panel to 0.
    Platform::Tween::Sequence AnimateFadePanelOut(std::shared_ptr<BaseUIAnimationModel> model, Platform::Tween::Ease ease);
    static Platform::Tween::Tweener AnimatePrimaryTitleAppear(Platform::Engine::Graphic* text);
    static Platform::Tween::Tweener AnimateSecondaryTitleAppear(Platform::Engine::Graphic* text);
    static Platform::Tween::Tweener AnimateTextFadeIn(Platform::Engine::Graphic* text, float delay);
    static Platform::Tween::Tweener AnimateIconFadeIn(Platform::Engine::Image* image, float delay);
    static Platform::Tween::Tweener AnimateCanvasGroupIn(Platform::Engine::CanvasGroup* group);
    static std::function<void()> AnimateTaptoClaimIdle(const VFXController* tapPulseTemplate,
                                                       Platform::Engine::RectTransform* rect, const VFXSortData* sortData,
                                                       bool overrideFlag, int pulseSortingOrder);
    static VFXController* AnimateTapToClaimIdle(const VFXController* tapPulseTemplate, Platform::Engine::RectTransform* rect,
                                                const VFXSortData* sortData);
    Platform::Tween::Sequence AnimatePanelCloseButtonAppear(std::shared_ptr<BaseUIAnimationModel> model);
    Platform::Tween::Sequence AnimatePanelContinueButtonAppear(std::shared_ptr<BaseUIAnimationModel> model);
    Platform::Tween::Sequence AnimateTextButtonIn(std::shared_ptr<BaseUIAnimationModel> model,
                                                  Platform::Engine::RectTransform* buttonRt,
                                                  Platform::Engine::Image* background, Platform::Engine::Graphic* text,
                                                  Platform::Engine::RectTransform* textRt, bool reversed);
    Platform::Tween::Sequence AnimateTextIconButtonIn(std::shared_ptr<BaseUIAnimationModel> model,
                                                      Platform::Engine::RectTransform* buttonRt,
                                                      Platform::Engine::Image* background, Platform::Engine::Image* icon,
                                                      Platform::Engine::Graphic* primaryText,
                                                      Platform::Engine::Graphic* secondaryText,
                                                      Platform::Engine::RectTransform* primaryTextRt);
    Platform::Tween::Sequence AnimateSelectionButtonIn(std::shared_ptr<BaseUIAnimationModel> model,
                                                       Platform::Engine::RectTransform* buttonRt,
                                                       Platform::Engine::CanvasGroup* group);
    Platform::Tween::Sequence AnimateOfferBackgroundGlow(std::shared_ptr<BaseUIAnimationModel> model);
    Platform::Tween::Sequence AnimateEndgameOverlayFX(std::shared_ptr<BaseUIAnimationModel> model, bool lastSibling);
    Platform::Tween::Sequence AnimateBackgroundGlowRateUs(std::shared_ptr<BaseUIAnimationModel> model,
                                                          Platform::Engine::GameObject* parent);
    // The intro paused, with the glow it spawned (its loop plays from the intro's end).
    std::pair<Platform::Tween::Sequence, BackgroundGlowVFXController*> AnimateBackgroundGlowAlt(
        std::shared_ptr<BaseUIAnimationModel> model, Platform::Engine::Vector3 worldPosition, float delay);
};

}  // namespace Game
