/*
 * Supplies the building blocks for tweened interface and effect animations: setters that tolerate
 * null, effect spawning, material fades, time scaling and finished intro sequences for buttons,
 * panels and glows. The interface methods store their model with SetModel, read resting values
 * where they need them, put targets into a start state and return a sequence that leads to the end
 * state. Start states set directly take effect when the method is called, not when the sequence
 * plays. Work that runs later mostly reaches scene objects through ObjectRef handles, which can be
 * tested after the object is gone.
 */
#include "game/presentation/BaseAnimation.h"

#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/BackgroundGlowVFXController.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VFXSortData.h"
#include "game/shell/MonoActionService.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr Color OVERRIDE_PULSE_COLOR{0.87058824f, 0.9019608f, 1.0f, 0.2f};
// Time runs at 4 percent of normal speed at this scale: one second of game time takes 25 real
// seconds.
constexpr float SLOWED_TIME_SCALE = 0.04f;
// The distance buttons travel to their resting height, also used as the fixed start offset of a
// button's label.
constexpr float BUTTON_RISE = 15;
// The length of one leg of a glow loop. With Yoyo looping the way back takes as long again, so a
// single 12.5 s tween returns to its start after 25 s.
constexpr float GLOW_LOOP_SECONDS = 12.5f;
constexpr float GLOW_INTRO_SECONDS = 1.25f;

// Copies an effect under the parent and lines it up with the parent's world position and z
// rotation. Scale is left alone. The result is null when either argument is null, and every caller
// that uses the copy has to test for that.
template <class T>
T* Spawn(const T* effectTemplate, GameObject* parent) {
    if (effectTemplate == nullptr || parent == nullptr) return nullptr;
    T& copy = GameObject::Instantiate(*effectTemplate, parent);
    GameObject& object = copy.GetGameObject();
    object.SetPosition(parent->Position());
    object.SetRotationZ(parent->RotationZ());
    return &copy;
}

void SetGraphicAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}

// A missing graphic reads as 0.
float AlphaOf(const Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 0.0f; }

// A graphic's alpha from `from` to `to` (set to `from` at once).
Tween::Tweener AlphaFromTo(Graphic* graphic, float from, float to, float seconds) {
    // The start value is written now, so a tween that is later given a delay already shows `from`
    // while it waits.
    SetGraphicAlpha(graphic, from);
    return PT::GraphicAlpha(graphic, to, seconds);
}

// The anchored y set to `from` at once, then tweened to `to`.
Tween::Tweener AnchoredYFromTo(RectTransform* rect, float from, float to, float seconds) {
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, from});
    return PT::AnchoredY(rect, to, seconds);
}

float AnchoredYOf(const RectTransform* rect) { return rect != nullptr ? rect->AnchoredPosition().y : 0.0f; }

// Whether the spawned glow still lives (its endless loops end with it).
std::function<bool()> Alive(BackgroundGlowVFXController* glow) {
    // The closure keeps a handle by value rather than the raw pointer, so the check can still be
    // made after the glow has been destroyed.
    ObjectRef<BackgroundGlowVFXController> ref(glow);
    return [ref] { return static_cast<bool>(ref); };
}

// The model refers to the effect by its general controller, so the glow component is looked up on
// that same object. A missing template, component or parent all end as a null result, which the
// glow animations turn into an intro with nothing in it.
BackgroundGlowVFXController* SpawnGlow(const BaseUIAnimationModel& model, GameObject* parent) {
    const BackgroundGlowVFXController* glowTemplate =
        model.backgroundGlowVFXController != nullptr ? model.backgroundGlowVFXController->GetComponent<BackgroundGlowVFXController>()
                                                     : nullptr;
    return BaseAnimation::InstantiateOneShotBackgroundGlowVFXController(glowTemplate, parent);
}

// Passes null through, so that a missing rectangle becomes a null parent and Spawn makes no copy.
GameObject* ObjectOf(RectTransform* rect) { return rect != nullptr ? &rect->GetGameObject() : nullptr; }

// The intro of the glows: left and right to `alpha` over 1.25 s, together.
void AppendGlowIntro(Tween::Sequence& intro, BackgroundGlowVFXController& glow, float alpha) {
    intro.Append(PT::GraphicAlpha(glow.leftGlowImage, alpha, GLOW_INTRO_SECONDS));
    intro.Join(PT::GraphicAlpha(glow.rightGlowImage, alpha, GLOW_INTRO_SECONDS));
}

// The drift of the side glows: left out to -65 brightening, right brightening and out by 65.
Tween::Sequence GlowDrift(BackgroundGlowVFXController& glow, float alpha) {
    Tween::Sequence drift = Tween::NewSequence();
    drift.Append(PT::LocalX(glow.leftGlowRt, -65, GLOW_LOOP_SECONDS));
    drift.Join(PT::GraphicAlpha(glow.leftGlowImage, alpha, GLOW_LOOP_SECONDS));
    // Append opens a second step: the right glow starts only after the left one has finished, so
    // one pass of the drift lasts 25 s.
    drift.Append(PT::GraphicAlpha(glow.rightGlowImage, alpha, GLOW_LOOP_SECONDS));
    // Relative, unlike the left glow's tween: a right glow at x 100 ends at 165, while the left
    // one goes to x -65 wherever it started.
    drift.Join(PT::LocalX(glow.rightGlowRt, 65, GLOW_LOOP_SECONDS).SetRelative());
    return drift;
}

// A coroutine that steps an image through a list of sprites. The image is held by handle and the
// sprites and curve by value, because the body goes on running after the caller's own variables
// are gone.
Routine SpriteSheet(ObjectRef<Image> image, std::vector<std::shared_ptr<Sprite>> sprites, float totalDuration,
                    AnimationCurve curve) {
    // A curve without keys gives no usable pacing, so a straight line from 0 to 1 stands in for
    // it.
    if (curve.Length() == 0) curve = AnimationCurve::Linear(0, 0, 1, 1);
    // The number of steps between sprites. It is 0 for one sprite and -1 for none; both skip the
    // loop and with it the division by n.
    const int n = static_cast<int>(sprites.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        // Tested on every step because the image may be destroyed during the wait before it.
        if (!image) co_return;
        image.Get()->SetSprite(sprites[static_cast<std::size_t>(i)]);
        // The curve scales the pause after each sprite and is not a position in the list. Five
        // sprites over 1 s on a straight line give n = 4 and pauses of 0, 0.0625, 0.125 and 0.1875
        // s.
        const float wait = curve.Evaluate(static_cast<float>(i - 1) / static_cast<float>(n)) * totalDuration /
                           static_cast<float>(n);
        co_await WaitSeconds{wait};
    }
    // This is what shows the picture when the list holds a single sprite, since the loop does not
    // run then.
    if (image && !sprites.empty()) image.Get()->SetSprite(sprites.back());
}

enum class Axis { X, Y, Z };

// Tweens two Euler angles side by side, with their own ranges and curves but the same duration and
// delay, so both start and end together. Both setters write into one shared set of angles.
Tween::Sequence RotateTwo(RectTransform* rect, Axis first, float fromA, float toA, const AnimationCurve& curveA, Axis second,
                          float fromB, float toB, const AnimationCurve& curveB, float duration, float startDelay) {
    // The angles about x and y are kept with the tween (the plane's objects cannot show them); the
    // angle about z is the rectangle's.
    struct Angles {
        float x = 0, y = 0, z = 0;
    };
    // Shared ownership keeps the angles alive for the tween setters, which run long after this
    // function has returned.
    auto angles = std::make_shared<Angles>();
    // When z is not one of the two axes, this value is kept for the whole tween.
    angles->z = rect != nullptr ? rect->LocalRotationZ() : 0.0f;
    ObjectRef<RectTransform> ref(rect);
    // Picks the field to write by axis; the reference stays valid because the closure holds the
    // shared angles.
    auto slot = [angles](Axis axis) -> float& {
        return axis == Axis::X ? angles->x : axis == Axis::Y ? angles->y : angles->z;
    };
    slot(first) = fromA;
    slot(second) = fromB;
    // Applies the start pose at once, so a z rotation does not jump when the start delay runs out.
    if (rect != nullptr) rect->SetLocalRotationZ(angles->z);
    auto step = [ref, angles, slot](Axis axis) {
        return [ref, angles, slot, axis](const float& value) {
            slot(axis) = value;
            // Only z reaches the rectangle. With an x and y pair this writes the z read at the
            // call again on every step, so another tween turning the same rectangle about z would
            // be overwritten.
            if (ref) ref.Get()->SetLocalRotationZ(angles->z);
        };
    };
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Value<float>(fromA, toA, duration, step(first)).SetEase(curveA.AsEase()).SetDelay(startDelay));
    sequence.Join(Tween::Value<float>(fromB, toB, duration, step(second)).SetEase(curveB.AsEase()).SetDelay(startDelay));
    return sequence;
}

}  // namespace

void BaseAnimation::SafeRun(const Action& callback) {
    if (callback) Lanmere::Tandrel::Tools::SafeInvoke(callback);
}

// Each use generates a method that runs one callback of the stored model and does nothing when the
// model or the callback is missing. The model is looked up when the method runs, so a callback
// still waiting in a sequence goes to whichever model was set last.
#define SOVI_CALLBACK_SLOT(Slot, field)            \
    void BaseAnimation::Slot() {                   \
        if (_model && _model->field) _model->field(); \
    }
SOVI_CALLBACK_SLOT(OnStartCallback, onStartCallback)
SOVI_CALLBACK_SLOT(OnMidCallback, onMidCallback)
SOVI_CALLBACK_SLOT(OnCompleteCallback, onCompleteCallback)
SOVI_CALLBACK_SLOT(OnKillCallback, onKillCallback)
SOVI_CALLBACK_SLOT(OnStartReverseCallback, onStartReverseCallback)
SOVI_CALLBACK_SLOT(OnMidReverseCallback, onMidReverseCallback)
SOVI_CALLBACK_SLOT(OnCompleteReverseCallback, onCompleteReverseCallback)
SOVI_CALLBACK_SLOT(OnKillReverseCallback, onKillReverseCallback)
#undef SOVI_CALLBACK_SLOT

void BaseAnimation::SetSpriteRendererAlpha(SpriteRenderer* renderer, float alpha) {
    if (renderer == nullptr) return;
    Color c = renderer->GetColor();
    c.a = alpha;
    renderer->SetColor(c);
}

// These overloads share SetGraphicAlpha, which changes alpha alone and leaves the tint as it is.
void BaseAnimation::SetImageAlpha(Image* image, float alpha) { SetGraphicAlpha(image, alpha); }
void BaseAnimation::SetTextAlpha(Text* text, float alpha) { SetGraphicAlpha(text, alpha); }
void BaseAnimation::SetTMPAlpha(Text* text, float alpha) { SetGraphicAlpha(text, alpha); }
void BaseAnimation::SetTMPAlpha(Graphic* text, float alpha) { SetGraphicAlpha(text, alpha); }

void BaseAnimation::SetCanvasGroupAlpha(CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

void BaseAnimation::SetHorizontalPosition(RectTransform* rect, float x) {
    if (rect != nullptr) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void BaseAnimation::SetVerticalPosition(RectTransform* rect, float y) {
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void BaseAnimation::SetObjectStates(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* object : objects) {
        // Null entries are skipped, so a list may have gaps.
        if (object != nullptr) object->SetActive(active);
    }
}

// The scale per axis that brings objectSize to targetSize: 200 by 100 to 100 by 50 gives 0.5 and
// 0.5. Neither component of objectSize may be zero, as it is the divisor.
Vector2 BaseAnimation::CalculateTargetScale(Vector2 objectSize, Vector2 targetSize) {
    return {targetSize.x / objectSize.x, targetSize.y / objectSize.y};
}

// The inverse ratio of CalculateTargetScale, times textScale. For the same sizes and a textScale
// of 1 it gives 2 and 2, so a label inside an object scaled by 0.5 ends at its own scale again.
// Here targetSize is the divisor and must not be zero.
Vector2 BaseAnimation::CalculateTextScale(Vector2 objectSize, Vector2 targetSize, float textScale) {
    return {objectSize.x / targetSize.x * textScale, objectSize.y / targetSize.y * textScale};
}

// Moves the pivot without moving the rectangle on screen, working in world space. For a 200 by 100
// rectangle going from pivot (0.5, 0.5) to (0, 1), the new pivot lies at (-100, 50) from the old
// one, and that point becomes the new position.
void BaseAnimation::SetPivotPreservePosition(RectTransform* rect, Vector2 pivot) {
    if (rect == nullptr) return;
    const Rect area = rect->GetRect();
    const Vector2 old = rect->Pivot();
    // Where the new pivot lies now, in the world: the rectangle goes there with it.
    const Vector2 target = rect->TransformPoint({area.width * (pivot.x - old.x), area.height * (pivot.y - old.y)});
    // The target point has to be taken before this line, since its offset is measured from the old
    // pivot.
    rect->SetPivot(pivot);
    // Only x and y move; the depth is carried over.
    const Vector3 position = rect->GetGameObject().Position();
    rect->GetGameObject().SetPosition({target.x, target.y, position.z});
}

// Does the same in the parent's local space. A 200 wide rectangle going from pivot x 0.5 to 0
// moves by -100. The shift uses the rectangle's own size without its scale or rotation, so it fits
// rectangles that have neither.
void BaseAnimation::SetPivotPreservePositionAlternative(RectTransform* rect, Vector2 pivot) {
    if (rect == nullptr) return;
    const Rect area = rect->GetRect();
    const Vector2 old = rect->Pivot();
    rect->SetPivot(pivot);
    // Read after the pivot is set, so the shift is added to whatever position that leaves.
    const Vector3 local = rect->LocalPosition();
    rect->SetLocalPosition(
        {local.x - area.width * (old.x - pivot.x), local.y - area.height * (old.y - pivot.y), local.z});
}

// Scales an effect by how far the canvas scale lies from the reference: at the reference nothing
// changes, at twice the reference the effect doubles. The factor multiplies the current scale, so
// a second call on the same object compounds it.
void BaseAnimation::SetDynamicParticleScale(GameObject* object, float canvasScale) {
    if (object == nullptr) return;
    const float factor = canvasScale / REFERENCE_CANVAS_SCALE;
    const Vector3 scale = object->LocalScale();
    object->SetLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
}

VFXController* BaseAnimation::InstantiateOneShotParticleVFXController(const VFXController* vfxTemplate, GameObject* parent) {
    return Spawn(vfxTemplate, parent);
}

// Hands back the rectangle of the copy, for callers that go on to animate the copy as an interface
// element.
RectTransform* BaseAnimation::InstantiateOneShotVFXObject(const VFXController* vfxTemplate, GameObject* parent) {
    VFXController* copy = Spawn(vfxTemplate, parent);
    return copy != nullptr ? copy->GetGameObject().GetRectTransform() : nullptr;
}

GameObject* BaseAnimation::InstantiateWSOneShotVFXObject(const VFXController* vfxTemplate, GameObject* parent) {
    VFXController* copy = Spawn(vfxTemplate, parent);
    return copy != nullptr ? &copy->GetGameObject() : nullptr;
}

// Spawn needs a component to copy, so for a plain object its steps are repeated here and must be
// kept in line with it.
GameObject* BaseAnimation::InstantiateWSOneShotVFXObject(const GameObject* objectTemplate, GameObject* parent) {
    if (objectTemplate == nullptr || parent == nullptr) return nullptr;
    GameObject& copy = GameObject::Instantiate(*objectTemplate, parent);
    copy.SetPosition(parent->Position());
    copy.SetRotationZ(parent->RotationZ());
    return &copy;
}

BackgroundGlowVFXController* BaseAnimation::InstantiateOneShotBackgroundGlowVFXController(
    const BackgroundGlowVFXController* glowTemplate, GameObject* parent) {
    return Spawn(glowTemplate, parent);
}

OrbVFXController* BaseAnimation::InstantiateOneShotOrbVFXController(const OrbVFXController* orbTemplate, GameObject* parent) {
    return Spawn(orbTemplate, parent);
}

OrbVFXController* BaseAnimation::InstantiateOneShotGlowOrbVFXController(const OrbVFXController* orbTemplate,
                                                                        GameObject* parent) {
    return Spawn(orbTemplate, parent);
}

MoonVFXController* BaseAnimation::InstantiateOneShotMoonVFXController(const MoonVFXController* moonTemplate, GameObject* parent) {
    return Spawn(moonTemplate, parent);
}

CardOrbVFXController* BaseAnimation::InstantiateOneShotCardOrbVFXController(const CardOrbVFXController* orbTemplate,
                                                                            GameObject* parent) {
    return Spawn(orbTemplate, parent);
}

// Spawns the effect and sets up its particle renderers. With overrideFlag they take the fixed
// pulse tint and pulseSortingOrder, otherwise the order in sortData. The layer comes from sortData
// in both cases, and without sortData no sorting is changed. For a sortData order of 10 and a
// pulse order of 12, the override gives 12 on the layer sortData names.
VFXController* BaseAnimation::InstantiateOneShotVFXController(const VFXController* vfxTemplate, GameObject* parent,
                                                              const VFXSortData* sortData, bool overrideFlag,
                                                              int pulseSortingOrder) {
    VFXController* copy = Spawn(vfxTemplate, parent);
    if (copy == nullptr) return nullptr;
    for (ParticleSystemRenderer* renderer : copy->ParticleSystemRenderers()) {
        if (renderer == nullptr) continue;
        if (overrideFlag) {
            renderer->GetMaterial()->SetMainColor(OVERRIDE_PULSE_COLOR);
            if (sortData != nullptr) renderer->SetSortingOrder(pulseSortingOrder);
        } else if (sortData != nullptr) {
            renderer->SetSortingOrder(sortData->SortingOrder);
        }
        if (sortData != nullptr) renderer->SetSortingLayerName(sortData->SortingLayerName);
    }
    return copy;
}

// Returns a callback for later use in a sequence. If the controller has been destroyed by the time
// it runs, it does nothing.
std::function<void()> BaseAnimation::PlayParticleSystem(VFXController* controller) {
    ObjectRef<VFXController> ref(controller);
    return [ref] {
        if (!ref) return;
        for (ParticleSystem* system : ref.Get()->ParticleSystems()) {
            if (system != nullptr) system->Play();
        }
    };
}

// Every run of the returned callback makes another copy. The parent is checked through a handle,
// but the template is held as a raw pointer and must outlive the callback.
std::function<void()> BaseAnimation::InstantiateOneShotParticle(const VFXController* vfxTemplate, GameObject* parent) {
    ObjectRef<GameObject> parentRef(parent);
    return [vfxTemplate, parentRef] {
        if (parentRef) Spawn(vfxTemplate, parentRef.Get());
    };
}

// Fades the model's particle materials together, so the whole sequence lasts `duration` however
// many there are, and then runs the model's OnComplete.
Tween::Sequence BaseAnimation::FadeParticleMaterials(const VFXModel& model, float duration, float targetAlpha, bool setInitial,
                                                     float initialAlpha) {
    Tween::Sequence sequence = Tween::NewSequence();
    // Only the renderers are faded, yet the shorter list sets the count: three systems with two
    // renderers fade two materials.
    for (std::size_t i = 0; i < model.ParticleSystems.size() && i < model.ParticleSystemRenderers.size(); ++i) {
        ParticleSystemRenderer* renderer = model.ParticleSystemRenderers[i];
        if (renderer == nullptr) continue;
        const auto& material = renderer->GetMaterial();
        // The start alpha is written while the sequence is being built, so it shows before the
        // sequence plays.
        if (setInitial) {
            Color c = material->MainColor();
            c.a = initialAlpha;
            material->SetMainColor(c);
        }
        sequence.Join(TweenAlpha(material, targetAlpha, duration).SetEase(Tween::Ease::Linear));
    }
    // The callback is copied out because the model is passed by reference and may be gone when the
    // fade ends.
    auto done = model.OnComplete;
    sequence.OnComplete([done] {
        if (!done) return;
        SafeRun(Action(Lanmere::Tandrel::Listener<void()>::FromCallable(done, "OnComplete")));
    });
    return sequence;
}

Tween::Tweener BaseAnimation::FadeSingleParticleMaterial(ParticleSystemRenderer* renderer, float targetAlpha, float duration) {
    // A missing renderer gives an empty tweener, which the caller has to expect.
    if (renderer == nullptr) return {};
    return TweenAlpha(renderer->GetMaterial(), targetAlpha, duration).SetEase(Tween::Ease::Linear);
}

Tween::Tweener BaseAnimation::SetMaterialFloatProperty(const std::shared_ptr<Material>& material, std::string_view property,
                                                       float initial, float final, float duration, Tween::Ease ease) {
    if (material == nullptr) return {};
    // The property jumps to `initial` here, before the tween starts or any delay the caller adds
    // has passed.
    material->SetFloat(property, initial);
    return TweenFloat(material, property, final, duration).SetEase(ease);
}

Tween::Tweener BaseAnimation::TweenMaterialProperty(const std::shared_ptr<Material>& material, std::string_view property,
                                                    float initial, float final, float duration, Tween::Ease ease) {
    return SetMaterialFloatProperty(material, property, initial, final, duration, ease);
}

Tween::Tweener BaseAnimation::ScaleTimeDown() {
    // Remembers the scale to return to. This must be called once per slowdown: called again at
    // 0.04, it would store 0.04 and ScaleTimeUp would stay there.
    _preSlowdownTimeScale = static_cast<float>(Application::Current().TimeScale());
    return TweenTimeScale(SLOWED_TIME_SCALE, 0.4f).SetEase(Tween::Ease::InSine);
}

Tween::Tweener BaseAnimation::ScaleTimeUp() {
    // The stored scale is read when this method is called, not when the tween plays, so
    // ScaleTimeDown has to be called first even if both go into one sequence.
    return TweenTimeScale(_preSlowdownTimeScale, 0.01f).SetEase(Tween::Ease::InSine);
}

Tween::Sequence BaseAnimation::RotateLocalEulerXY(RectTransform* rect, float fromX, float toX, const AnimationCurve& curveX,
                                                  float fromY, float toY, const AnimationCurve& curveY, float duration,
                                                  float startDelay) {
    // Neither x nor y reaches the rectangle, so on screen it just keeps the z angle it had at the
    // call.
    return RotateTwo(rect, Axis::X, fromX, toX, curveX, Axis::Y, fromY, toY, curveY, duration, startDelay);
}

Tween::Sequence BaseAnimation::RotateLocalEulerYZ(RectTransform* rect, float fromY, float toY, const AnimationCurve& curveY,
                                                  float fromZ, float toZ, const AnimationCurve& curveZ, float duration,
                                                  float startDelay) {
    return RotateTwo(rect, Axis::Y, fromY, toY, curveY, Axis::Z, fromZ, toZ, curveZ, duration, startDelay);
}

Tween::Sequence BaseAnimation::RotateLocalEulerXZ(RectTransform* rect, float fromX, float toX, const AnimationCurve& curveX,
                                                  float fromZ, float toZ, const AnimationCurve& curveZ, float duration,
                                                  float startDelay) {
    return RotateTwo(rect, Axis::X, fromX, toX, curveX, Axis::Z, fromZ, toZ, curveZ, duration, startDelay);
}

void BaseAnimation::AnimateSprites(Image* image, std::vector<std::shared_ptr<Sprite>> sprites, float totalDuration,
                                   MonoActionService* monoActionService, const AnimationCurve& curve) {
    if (monoActionService == nullptr || sprites.empty()) return;
    // A null image is not checked here; the coroutine ends at its first test of the handle. The
    // list is moved, as it is not needed again.
    monoActionService->AddCoroutine(SpriteSheet(ObjectRef<Image>(image), std::move(sprites), totalDuration, curve), true);
}

// ---- BaseUIAnimation ----

BaseUIAnimationModel* BaseUIAnimation::baseUIAnimationModel() const {
    // Null when no model is set or the stored one is of another kind, so the result needs a check.
    return dynamic_cast<BaseUIAnimationModel*>(_model.get());
}

// Fades the panel in after the model's delay and reports the start once the delay is over, just
// before the fade. Without a panel the delay is skipped and the start callback still runs, so code
// waiting for it is not left hanging. The callback captures this object, which has to outlive the
// sequence.
Tween::Sequence BaseUIAnimation::AnimateFadePanelIn(std::shared_ptr<BaseUIAnimationModel> model, Tween::Ease ease) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    if (model->fadePanel == nullptr) {
        sequence.AppendCallback([this] { OnStartCallback(); });
        return sequence;
    }
    sequence.AppendInterval(model->delay);
    sequence.AppendCallback([this] { OnStartCallback(); });
    sequence.Append(model->fadePanel->AnimatePanelFadeIn(model->FadeInOutDuration, ease));
    return sequence;
}

// The counterpart of AnimateFadePanelIn, but it runs no start callback in either case, and without
// a panel the sequence is empty.
Tween::Sequence BaseUIAnimation::AnimateFadePanelOut(std::shared_ptr<BaseUIAnimationModel> model, Tween::Ease ease) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    if (model->fadePanel == nullptr) return sequence;
    sequence.AppendInterval(model->delay);
    sequence.Append(model->fadePanel->AnimatePanelFadeOut(model->FadeInOutDuration, ease));
    return sequence;
}

Tween::Tweener BaseUIAnimation::AnimatePrimaryTitleAppear(Graphic* text) {
    return PT::GraphicAlphaFrom(text, 0, 0.5f).SetEase(Tween::Ease::Linear);
}

Tween::Tweener BaseUIAnimation::AnimateSecondaryTitleAppear(Graphic* text) {
    return PT::GraphicAlphaFrom(text, 0, 0.75f).SetEase(Tween::Ease::Linear);
}

Tween::Tweener BaseUIAnimation::AnimateTextFadeIn(Graphic* text, float delay) {
    // Ends at full alpha whatever the text had before. The text is hidden at once and stays so
    // through the delay.
    return AlphaFromTo(text, 0, 1, 0.75f).SetEase(Tween::Ease::Linear).SetDelay(delay);
}

Tween::Tweener BaseUIAnimation::AnimateIconFadeIn(Image* image, float delay) {
    return AlphaFromTo(image, 0, 1, 0.75f).SetEase(Tween::Ease::Linear).SetDelay(delay);
}

Tween::Tweener BaseUIAnimation::AnimateCanvasGroupIn(CanvasGroup* group) {
    // Hidden before the tween exists, so the group does not flash at its old alpha.
    if (group != nullptr) group->SetAlpha(0);
    return PT::GroupAlpha(group, 1, 0.5f).SetEase(Tween::Ease::Linear);
}

// Returns a callback that spawns one pulse under the rectangle each time it runs, and does nothing
// once the rectangle is gone. The template is kept as a raw pointer and must outlive the callback.
std::function<void()> BaseUIAnimation::AnimateTaptoClaimIdle(const VFXController* tapPulseTemplate, RectTransform* rect,
                                                             const VFXSortData* sortData, bool overrideFlag,
                                                             int pulseSortingOrder) {
    ObjectRef<RectTransform> ref(rect);
    // The sort data is copied, since the caller's pointer may be dead when the callback runs; an
    // empty optional stands for a null pointer.
    std::optional<VFXSortData> sort;
    if (sortData != nullptr) sort = *sortData;
    return [tapPulseTemplate, ref, sort, overrideFlag, pulseSortingOrder] {
        if (!ref) return;
        InstantiateOneShotVFXController(tapPulseTemplate, &ref.Get()->GetGameObject(), sort ? &*sort : nullptr, overrideFlag,
                                        pulseSortingOrder);
    };
}

VFXController* BaseUIAnimation::AnimateTapToClaimIdle(const VFXController* tapPulseTemplate, RectTransform* rect,
                                                      const VFXSortData* sortData) {
    // Spawns one pulse right away. The last argument counts only when the override is on, so 0 has
    // no effect here.
    return InstantiateOneShotVFXController(tapPulseTemplate, ObjectOf(rect), sortData, false, 0);
}

// Grows the close button from 0.6 to its resting scale while the button and its icon fade in. The
// scale follows the model's preset and the fades take 0.5 s, so the sequence lasts as long as the
// longer of them.
Tween::Sequence BaseUIAnimation::AnimatePanelCloseButtonAppear(std::shared_ptr<BaseUIAnimationModel> model) {
    SetModel(model);
    // The resting alphas have to be read before they are set to 0, as they are the targets of the
    // fades. A call during a running fade would take the half-faded value as the resting one.
    const float buttonAlpha = AlphaOf(model->panelCloseButtonImage);
    const float iconAlpha = AlphaOf(model->panelCloseButtonIconImage);
    SetGraphicAlpha(model->panelCloseButtonImage, 0);
    SetGraphicAlpha(model->panelCloseButtonIconImage, 0);
    // The smallest alpha above zero in eight bits: as good as invisible, yet not fully
    // transparent.
    SetGraphicAlpha(model->panelCloseButtonMaskImage, 1.0f / 255.0f);
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* rect = model->panelCloseButtonRt;
    // The resting scale, kept as the target of the growth before the rectangle is shrunk.
    const Vector3 scale = rect != nullptr ? rect->LocalScale() : Vector3{1, 1, 1};
    // A fixed scale, not a share of the resting one: a button resting at 1.2 also starts from 0.6.
    if (rect != nullptr) rect->SetLocalScale({0.6f, 0.6f, 0.6f});
    Tween::Tweener grow = PT::LocalScale(rect, scale, model->panelCloseButtonScaleInPreset.duration);
    sequence.Append(model->panelCloseButtonScaleInPreset.ApplyEase(grow));
    sequence.Join(PT::GraphicAlpha(model->panelCloseButtonImage, buttonAlpha, 0.5f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlpha(model->panelCloseButtonIconImage, iconAlpha, 0.5f).SetEase(Tween::Ease::Linear));
    return sequence;
}

// Uses the model's close button fields for the continue button, fading its group as a whole
// instead of its separate images.
Tween::Sequence BaseUIAnimation::AnimatePanelContinueButtonAppear(std::shared_ptr<BaseUIAnimationModel> model) {
    SetModel(model);
    if (model->panelCloseButtonCg != nullptr) model->panelCloseButtonCg->SetAlpha(0);
    RectTransform* rect = model->panelCloseButtonRt;
    const float y = AnchoredYOf(rect);
    Tween::Sequence sequence = Tween::NewSequence();
    // A rise of half a unit: a button resting at y 100 starts at 99.5.
    Tween::Tweener rise = AnchoredYFromTo(rect, y - 0.5f, y, model->panelCloseButtonScaleInPreset.duration);
    sequence.Append(model->panelCloseButtonScaleInPreset.ApplyEase(rise));
    sequence.Join(PT::GroupAlpha(model->panelCloseButtonCg, 1, 0.5f).SetEase(Tween::Ease::Linear));
    return sequence;
}

// Slides a button to its resting height while its background and label fade in, the label moving
// on its own as well. The resting heights are read on entry, so calling this while an earlier run
// is still moving the button would make a halfway height the new rest.
Tween::Sequence BaseUIAnimation::AnimateTextButtonIn(std::shared_ptr<BaseUIAnimationModel> model, RectTransform* buttonRt,
                                                     Image* background, Graphic* text, RectTransform* textRt, bool reversed) {
    SetModel(model);
    const float y = AnchoredYOf(buttonRt);
    const float textY = AnchoredYOf(textRt);
    Tween::Sequence sequence = Tween::NewSequence();
    // For a resting y of 100 the button starts at 85, or at 115 when reversed, and ends at 100.
    Tween::Tweener rise = AnchoredYFromTo(buttonRt, reversed ? y + BUTTON_RISE : y - BUTTON_RISE, y, 1.0f);
    sequence.Append(model->buttonInPreset.ApplyEase(rise));
    sequence.Join(PT::GraphicAlphaFrom(background, 0, 0.25f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlphaFrom(text, 0, 0.5f).SetEase(Tween::Ease::Linear));
    // The label starts at a fixed -15, not 15 below its rest: with a resting y of 4 it travels
    // from -15 to 4. It takes 0.9 s, a little less than the button.
    sequence.Join(AnchoredYFromTo(textRt, -BUTTON_RISE, textY, 0.9f).SetEase(Tween::Ease::OutCubic));
    return sequence;
}

// The entrance of AnimateTextButtonIn for a button with an icon and two labels. It comes from
// below in every case, and the labels and icon only fade, without a movement of their own.
Tween::Sequence BaseUIAnimation::AnimateTextIconButtonIn(std::shared_ptr<BaseUIAnimationModel> model, RectTransform* buttonRt,
                                                         Image* background, Image* icon, Graphic* primaryText,
                                                         Graphic* secondaryText, RectTransform* /*primaryTextRt*/) {
    SetModel(model);
    const float y = AnchoredYOf(buttonRt);
    Tween::Sequence sequence = Tween::NewSequence();
    Tween::Tweener rise = AnchoredYFromTo(buttonRt, y - BUTTON_RISE, y, 1.0f);
    sequence.Append(model->buttonInPreset.ApplyEase(rise));
    sequence.Join(PT::GraphicAlphaFrom(background, 0, 0.25f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlphaFrom(primaryText, 0, 0.5f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlphaFrom(secondaryText, 0, 0.5f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlphaFrom(icon, 0, 0.5f).SetEase(Tween::Ease::Linear));
    return sequence;
}

Tween::Sequence BaseUIAnimation::AnimateSelectionButtonIn(std::shared_ptr<BaseUIAnimationModel> model, RectTransform* buttonRt,
                                                          CanvasGroup* group) {
    SetModel(model);
    const float y = AnchoredYOf(buttonRt);
    Tween::Sequence sequence = Tween::NewSequence();
    Tween::Tweener rise = AnchoredYFromTo(buttonRt, y - BUTTON_RISE, y, 1.0f);
    sequence.Append(model->buttonInPreset.ApplyEase(rise));
    // The group's alpha is not reset here, so the fade starts from what it is now; the caller has
    // to hide the group beforehand for a fade to show.
    sequence.Join(PT::GroupAlpha(group, 1, 0.25f).SetEase(Tween::Ease::Linear));
    return sequence;
}

// Spawns the glow, fades its two sides in to 0.5 over 1.25 s and then starts two endless loops:
// the drift of the sides, and a swing of the whole glow between 120 and -120 degrees. The model
// must have a parent rectangle and a glow template, or the intro comes back empty.
Tween::Sequence BaseUIAnimation::AnimateOfferBackgroundGlow(std::shared_ptr<BaseUIAnimationModel> model) {
    SetModel(model);
    Tween::Sequence intro = Tween::NewSequence();
    BackgroundGlowVFXController* glow = SpawnGlow(*model, ObjectOf(model->parentRectTransform));
    if (glow == nullptr) return intro;
    glow->GetGameObject().SetAsFirstSibling();
    if (glow->parentRt != nullptr) glow->parentRt->SetLocalRotationZ(120);
    SetGraphicAlpha(glow->leftGlowImage, 0);
    SetGraphicAlpha(glow->rightGlowImage, 0);
    AppendGlowIntro(intro, *glow, 0.5f);
    ObjectRef<BackgroundGlowVFXController> ref(glow);
    // The loops are created only when the intro is over, because the drift tweens the same alphas
    // and would compete with the fade. The glow may have been destroyed in the meantime, hence the
    // check.
    intro.AppendCallback([ref] {
        if (!ref) return;
        BackgroundGlowVFXController& live = *ref.Get();
        // The loops are not part of the returned sequence, so killing that after this point does
        // not stop them; the link to the glow's life does.
        GlowDrift(live, 0.9f).SetLoops(-1, Tween::LoopType::Yoyo).SetLink(Alive(&live));
        PT::LocalRotationZ(live.parentRt, -120, GLOW_LOOP_SECONDS)
            .SetEase(Tween::Ease::Linear)
            .SetLoops(-1, Tween::LoopType::Yoyo)
            .SetLink(Alive(&live));
    });
    return intro;
}

// A variant of the offer glow whose sides brighten together without drifting, and which can be
// placed last among its siblings instead of first.
Tween::Sequence BaseUIAnimation::AnimateEndgameOverlayFX(std::shared_ptr<BaseUIAnimationModel> model, bool lastSibling) {
    SetModel(model);
    Tween::Sequence intro = Tween::NewSequence();
    BackgroundGlowVFXController* glow = SpawnGlow(*model, ObjectOf(model->parentRectTransform));
    if (glow == nullptr) return intro;
    if (lastSibling) {
        glow->GetGameObject().SetAsLastSibling();
    } else {
        glow->GetGameObject().SetAsFirstSibling();
    }
    if (glow->parentRt != nullptr) glow->parentRt->SetLocalRotationZ(0);
    SetGraphicAlpha(glow->leftGlowImage, 0);
    SetGraphicAlpha(glow->rightGlowImage, 0);
    AppendGlowIntro(intro, *glow, 0.5f);
    ObjectRef<BackgroundGlowVFXController> ref(glow);
    intro.AppendCallback([ref] {
        if (!ref) return;
        BackgroundGlowVFXController& live = *ref.Get();
        Tween::Sequence pulse = Tween::NewSequence();
        // From 0.5 to 0.9 in 8 s and back is a 16 s cycle against 25 s for the rotation, so the
        // two keep shifting against each other.
        pulse.Append(PT::GraphicAlpha(live.leftGlowImage, 0.9f, 8));
        pulse.Join(PT::GraphicAlpha(live.rightGlowImage, 0.9f, 8));
        pulse.SetLoops(-1, Tween::LoopType::Yoyo).SetLink(Alive(&live));
        // INT_MAX is a count rather than the -1 used elsewhere, but at 12.5 s a loop it would last
        // about 850 years, so in practice the link ends it.
        PT::LocalRotationZ(live.parentRt, 80, GLOW_LOOP_SECONDS)
            .SetEase(Tween::Ease::Linear)
            .SetLoops(INT_MAX, Tween::LoopType::Yoyo)
            .SetLink(Alive(&live));
    });
    return intro;
}

// Places the glow under the given parent rather than the model's. It adds a back glow that rises
// to 0.2 and stays there, while the sides go on pulsing between 0.5 and 0.7 without rotation or
// drift.
Tween::Sequence BaseUIAnimation::AnimateBackgroundGlowRateUs(std::shared_ptr<BaseUIAnimationModel> model, GameObject* parent) {
    SetModel(model);
    Tween::Sequence intro = Tween::NewSequence();
    BackgroundGlowVFXController* glow = SpawnGlow(*model, parent);
    if (glow == nullptr) return intro;
    glow->GetGameObject().SetAsFirstSibling();
    SetGraphicAlpha(glow->leftGlowImage, 0);
    SetGraphicAlpha(glow->rightGlowImage, 0);
    SetGraphicAlpha(glow->backGlowImage, 0);
    AppendGlowIntro(intro, *glow, 0.5f);
    intro.Join(PT::GraphicAlpha(glow->backGlowImage, 0.2f, GLOW_INTRO_SECONDS));
    ObjectRef<BackgroundGlowVFXController> ref(glow);
    intro.AppendCallback([ref] {
        if (!ref) return;
        BackgroundGlowVFXController& live = *ref.Get();
        Tween::Sequence pulse = Tween::NewSequence();
        pulse.Append(PT::GraphicAlpha(live.leftGlowImage, 0.7f, GLOW_LOOP_SECONDS));
        pulse.Join(PT::GraphicAlpha(live.rightGlowImage, 0.7f, GLOW_LOOP_SECONDS));
        pulse.SetLoops(-1, Tween::LoopType::Yoyo).SetLink(Alive(&live));
    });
    return intro;
}

// Places the glow at a world position and returns the intro together with the glow, for the caller
// to control. The intro comes back paused, so nothing is seen until the caller plays it.
std::pair<Tween::Sequence, BackgroundGlowVFXController*> BaseUIAnimation::AnimateBackgroundGlowAlt(
    std::shared_ptr<BaseUIAnimationModel> model, Vector3 worldPosition, float /*delay*/) {
    SetModel(model);
    BackgroundGlowVFXController* glow = SpawnGlow(*model, ObjectOf(model->parentRectTransform));
    // Without a glow the caller still gets a paused sequence, but must check the second value
    // before using it.
    if (glow == nullptr) return {Tween::NewSequence().Pause(), nullptr};
    glow->GetGameObject().SetAsFirstSibling();
    // Replaces the parent's position that Spawn gave the copy.
    glow->GetGameObject().SetPosition(worldPosition);
    SetGraphicAlpha(glow->leftGlowImage, 0);
    SetGraphicAlpha(glow->rightGlowImage, 0);
    // The loop, made beforehand and held until the intro ends. Its children swing back and forth
    // together: the whole drift plays forward, then backward.
    Tween::Sequence loop = GlowDrift(*glow, 0.5f);
    // Paused at once, or the loop would run alongside the intro and tween the same alphas.
    loop.SetLoops(-1, Tween::LoopType::Yoyo).SetLink(Alive(glow)).Pause();
    Tween::Sequence intro = Tween::NewSequence();
    intro.Append(PT::GraphicAlpha(glow->leftGlowImage, 0.2f, GLOW_INTRO_SECONDS));
    intro.Join(PT::GraphicAlpha(glow->rightGlowImage, 0.2f, GLOW_INTRO_SECONDS));
    // The intro's last step starts the loop, so an intro killed early never sets it going. The
    // lambda is mutable because Play changes the captured sequence.
    intro.AppendCallback([loop]() mutable { loop.Play(); });
    intro.Pause();
    return {intro, glow};
}

}  // namespace Game
