/*
 * Builds the timelines of a vase that is mended piece by piece: opening, appearance, the lifting
 * and placing of a stage's piece, and the final flight of an orb. Small helpers wrap single
 * properties in tweens, which the class's methods insert at set offsets. SetAnimInitialState comes
 * first, as it stores the vase scale the zooms use and the model AnimateAppear needs. A stage
 * intro leaves its hover sequence, idle bob and piece scale in fields, from which the placement
 * takes over. Some state changes while a sequence is being built, not when it plays.
 */
#include "game/animations/KintsugiBackgroundAnimation.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/KintsugiShardView.h"
#include "game/presentation/AnimationRecording.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
namespace KintsugiSteps {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Tweener;

// The largest 32-bit int: a finite count, but with passes of several seconds the loop does not end
// in practice.
constexpr int INFINITE_LOOPS = 2147483647;

Vector3 Times(Vector3 v, float by) { return {v.x * by, v.y * by, v.z * by}; }

// Passes a missing part on as a null object, so callers can fetch and test in one step.
GameObject* ObjectOf(Platform::Engine::Component* part) { return part != nullptr ? &part->GetGameObject() : nullptr; }

// A vector property of an object from where it is when the tween starts to `to`.
Tweener Scale(GameObject* object, Vector3 to, float seconds) {
    const ObjectRef<GameObject> ref(object);
    return Platform::Tween::To<Vector3>([ref] { return ref ? ref.Get()->LocalScale() : Vector3{1, 1, 1}; },
                                        [ref](const Vector3& scale) {
                                            if (ref) ref.Get()->SetLocalScale(scale);
                                        },
                                        to, seconds);
}

Tweener ScaleFromTo(GameObject* object, Vector3 from, Vector3 to, float seconds) {
    // Nothing is written here while the tween is being built. A caller that needs the start scale
    // to show earlier must set it itself, as SetAnimHoverState does.
    const ObjectRef<GameObject> ref(object);
    return Platform::Tween::Value<Vector3>(from, to, seconds, [ref](const Vector3& scale) {
        if (ref) ref.Get()->SetLocalScale(scale);
    });
}

// One local coordinate (0 x, 1 y, 2 z) to `to`, or moved by `to` when `relative`.
Tweener LocalAxis(GameObject* object, int axis, float to, float seconds, bool relative = false) {
    const ObjectRef<GameObject> ref(object);
    auto tween = Platform::Tween::To<float>(
        [ref, axis] {
            // With the object gone the tween still runs its full time on dummy values, so the rest
            // of the sequence keeps its timing.
            if (!ref) return 0.0f;
            const Vector3 at = ref.Get()->LocalPosition();
            return axis == 0 ? at.x : axis == 1 ? at.y : at.z;
        },
        [ref, axis](const float& value) {
            if (!ref) return;
            // The position is read afresh and just one coordinate replaced, so tweens for x, y and
            // z can run on the same object at once with different lengths and eases. Writing back
            // a stored vector would undo the other axes.
            Vector3 at = ref.Get()->LocalPosition();
            (axis == 0 ? at.x : axis == 1 ? at.y : at.z) = value;
            ref.Get()->SetLocalPosition(at);
        },
        to, seconds);
    if (relative) tween.SetRelative(true);
    return tween;
}

Tweener LocalPosition(GameObject* object, Vector3 to, float seconds, bool relative = false) {
    const ObjectRef<GameObject> ref(object);
    auto tween = Platform::Tween::To<Vector3>([ref] { return ref ? ref.Get()->LocalPosition() : Vector3{}; },
                                              [ref](const Vector3& at) {
                                                  if (ref) ref.Get()->SetLocalPosition(at);
                                              },
                                              to, seconds);
    // Relative makes `to` an offset from the position at the start of the tween; otherwise it is
    // the end position itself.
    if (relative) tween.SetRelative(true);
    return tween;
}

Tweener WorldPosition(GameObject* object, Vector3 to, float seconds) {
    const ObjectRef<GameObject> ref(object);
    return Platform::Tween::To<Vector3>([ref] { return ref ? ref.Get()->Position() : Vector3{}; },
                                        [ref](const Vector3& at) {
                                            if (ref) ref.Get()->SetPosition(at);
                                        },
                                        to, seconds);
}

// The world turn about z to `degrees`.
Tweener WorldTurn(GameObject* object, float degrees, float seconds) {
    const ObjectRef<GameObject> ref(object);
    return Platform::Tween::To<float>([ref] { return ref ? ref.Get()->RotationZ() : 0.0f; },
                                      [ref](const float& z) {
                                          if (ref) ref.Get()->SetRotationZ(z);
                                      },
                                      degrees, seconds);
}

Tweener LocalTurn(GameObject* object, float degrees, float seconds) {
    const ObjectRef<GameObject> ref(object);
    return Platform::Tween::To<float>([ref] { return ref ? ref.Get()->LocalRotationZ() : 0.0f; },
                                      [ref](const float& z) {
                                          if (ref) ref.Get()->SetLocalRotationZ(z);
                                      },
                                      degrees, seconds);
}

Tweener ImageAlpha(Platform::Engine::Image* image, float to, float seconds) {
    const ObjectRef<Platform::Engine::Image> ref(image);
    return Platform::Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                                      [ref](const float& alpha) {
                                          if (ref) BaseAnimation::SetImageAlpha(ref.Get(), alpha);
                                      },
                                      to, seconds);
}

Tweener MaterialFloat(const std::shared_ptr<Platform::Engine::Material>& material, const char* property, float from, float to, float seconds) {
    // The tween shares ownership of the material but keeps the property name as a bare pointer, so
    // pass a string that outlives the tween. A null material still yields a tween of full length
    // that writes nothing.
    return Platform::Tween::Value<float>(from, to, seconds, [material, property](const float& value) {
        if (material != nullptr) material->SetFloat(property, value);
    });
}

// A tween eased by the preset's curve (or its named ease without one).
Tweener Eased(Tweener tween, const AnimationPreset& preset) {
    preset.ApplyEase(tween);
    return tween;
}

template <typename T>
T* At(const std::vector<T*>& list, std::int32_t index) {
    // Index -1, which stage 0 produces, and an index past a shorter list both give null. An entry
    // may itself be null too, so callers test the result once for either case.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

void PlayOnce(Platform::Engine::SkeletonAnimation* skeleton, int track, const std::string& name) {
    if (skeleton != nullptr) skeleton->SetTrackAnimation(track, name, false);
}

std::string Named(const std::string& pattern, const std::string& keyword, std::int32_t stage) {
    // Fills in the first occurrence of each mark and leaves a pattern without the mark as it is.
    // With keyword "Vase" and stage 2, "{0}Glue/Step_{1}" becomes "VaseGlue/Step_2".
    std::string name = pattern;
    const auto replace = [&name](const std::string& mark, const std::string& by) {
        const auto at = name.find(mark);
        if (at != std::string::npos) name.replace(at, mark.size(), by);
    };
    replace("{0}", keyword);
    replace("{1}", std::to_string(stage));
    return name;
}

}  // namespace KintsugiSteps
}  // namespace

using namespace KintsugiSteps;

void KintsugiBackgroundAnimation::Record(const char* name, const KintsugiBackgroundAnimationModel& model) {
    // While recording is on, each entry is the step's name and the stage, such as "Opening 3".
    if (AnimationRecording::IsOn()) calls.push_back(std::string(name) + " " + std::to_string(model.stageIndex));
}

void KintsugiBackgroundAnimation::SetAnimInitialState(const KintsugiBackgroundAnimationModel& model) {
    Record("InitialState", model);
    // Later zooms grow from this scale and return to it, so it has to be taken while the vase
    // stands at its resting size, not during a zoom.
    if (GameObject* vase = ObjectOf(model.vaseTransform)) _vaseTargetScale = vase->LocalScale();
    // The current stage's piece is not yet on the vase: stage 3 gives 2, so pieces 0 and 1 are
    // placed. Stages 0 and 1 both give none.
    const std::int32_t placed = std::max(model.stageIndex, 1) - 1;
    for (std::size_t k = 0; k < model.vasePieces.size(); ++k) {
        const bool onVase = static_cast<std::int32_t>(k) < placed;
        if (KintsugiPieceView* piece = model.vasePieces[k]; piece != nullptr && piece->parentTransform != nullptr) {
            piece->parentTransform->GetGameObject().SetActive(onVase);
        }
        // A piece shows either on the vase or on the ground, never both. The loop counts vase
        // pieces, and the lookup tolerates shorter lists of ground pieces and shadows.
        if (KintsugiPieceView* piece = At(model.groundPieces, static_cast<std::int32_t>(k)); piece != nullptr && piece->parentTransform != nullptr) {
            piece->parentTransform->GetGameObject().SetActive(!onVase);
        }
        if (Platform::Engine::Image* shadow = At(model.vaseShadowSprites, static_cast<std::int32_t>(k))) shadow->GetGameObject().SetActive(!onVase);
    }
    // From stage 6 on the vase counts as complete: its mesh gives way to the finished skeleton
    // animation and the idle particles.
    if (model.stageIndex >= 6) {
        if (model.vaseMeshRenderer != nullptr) model.vaseMeshRenderer->SetActive(false);
        if (model.vaseCompletedIdleParticles != nullptr) model.vaseCompletedIdleParticles->SetActive(true);
        PlayOnce(model.skeletonAnimation, 0, model.vaseAnimationKeyword + "Completed");
    } else {
        if (model.vaseCompletedIdleParticles != nullptr) model.vaseCompletedIdleParticles->SetActive(false);
        PlayOnce(model.skeletonAnimation, 0, Named("{0}Glue/Initial_{1}", model.vaseAnimationKeyword, model.stageIndex));
    }
    // A copy is kept, so AnimateAppear can run later without the caller's model.
    modell = std::make_shared<KintsugiBackgroundAnimationModel>(model);
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateBackgroundOpening(const KintsugiBackgroundAnimationModel& model) {
    Record("Opening", model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(AnimateBackgroundOpeningZoomIn(model));
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateBackgroundOpeningZoomIn(const KintsugiBackgroundAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    GameObject* foreground = ObjectOf(model.foregroundTransform);
    GameObject* background = ObjectOf(model.backgroundTransform);
    // The planes shrink to 0.96 of their target at once, during building. In the intro opening
    // they therefore already sit at that size while the silhouette wait runs.
    if (foreground != nullptr) foreground->SetLocalScale(Times(FOREGROUND_TARGET_SCALE, 0.96f));
    if (background != nullptr) background->SetLocalScale(Times(BACKGROUND_TARGET_SCALE, 0.96f));
    // The planes move out of step: the background grows from 0 to 1 s, the foreground from 0.25 to
    // 1.75 s.
    if (foreground != nullptr) sequence.Insert(0.25f, Scale(foreground, FOREGROUND_TARGET_SCALE, 1.5f).SetEase(Ease::Linear));
    if (background != nullptr) sequence.Insert(0, Scale(background, BACKGROUND_TARGET_SCALE, 1).SetEase(Ease::Linear));
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateIntroBackgroundOpening(const KintsugiBackgroundAnimationModel& model) {
    Record("IntroOpening", model);
    // Both parts start after the same wait, and the 0.15 s given to the vase spreads its steps out
    // further.
    const float wait = model.WaitTimeForVaseSilhouette;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(wait);
    sequence.Insert(wait, AnimateBackgroundOpeningZoomIn(model));
    sequence.Insert(wait, AnimateVaseAppearing(model, 0.15f));
    return sequence;
}

void KintsugiBackgroundAnimation::AnimateAppear() {
    // Does nothing until SetAnimInitialState has stored a model.
    if (modell == nullptr) return;
    Record("Appear", *modell);
    // The returned sequence is dropped, so this class keeps no handle with which to stop it.
    AnimateVaseAppearing(*modell, 0);
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateVaseAppearing(const KintsugiBackgroundAnimationModel& model, float startDelay) {
    const float d = startDelay;
    const float length = model.vaseAppearDuration;
    const auto material = model.vaseMaterial;
    // Sets the hidden look right away. The material tweens below write nothing before their own
    // start, so without this the vase would show its previous values during the delay.
    if (material != nullptr) {
        material->SetFloat(INNER_TRANSPARENCY, 1);
        material->SetFloat(STEP, 0);
    }
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    Platform::Engine::ParticleSystem* particle = model.vaseAppearParticle;
    const ObjectRef<Platform::Engine::ParticleSystem> particleRef(particle);
    sequence.InsertCallback(0, [particleRef] {
        if (particleRef) particleRef.Get()->Play();
    });
    SoundManager* sound = model.soundManager;
    // The start delay counts once here, twice for the reveal and three times for the closing fade.
    // With d = 0.15 they begin at 0.65 s, 0.8 s and 0.95 s plus the reveal's length.
    sequence.InsertCallback(d + 0.5f, [sound] {
        if (sound != nullptr) sound->PlayKintsugiSilhouette();
    });
    sequence.Insert(2 * d + 0.5f, MaterialFloat(material, STEP, 0, 1.2f, length).SetEase(Ease::OutQuad));
    if (particle != nullptr) {
        // The particles rise along the vase, their band as wide as the curve gives for the rise's share.
        GameObject* rising = &particle->GetGameObject();
        const ObjectRef<GameObject> risingRef(rising);
        // Curve, start height and end height are captured by value now, so later changes to the
        // model or to the particles' position do not bend a rise already built.
        const Platform::Engine::AnimationCurve width = model.vaseParticleCurve.curve;
        const float from = rising->LocalPosition().y;
        const float to = model.vaseHeight;
        // The rise takes 77.5 % of the reveal's length, so the particles reach the top before the
        // reveal ends.
        sequence.Insert(2 * d + 0.5f, Platform::Tween::Value<float>(0, 1, 0.775f * length, [risingRef, particleRef, width, from, to](const float& share) {
                                          if (!risingRef) return;
                                          Vector3 at = risingRef.Get()->LocalPosition();
                                          // The tween itself is linear and the ease is applied by
                                          // hand to the height alone, so the width curve is still
                                          // read by plain time. At share 0.5 OutQuad gives 0.75:
                                          // from 0 to 4 the height is then 3.
                                          at.y = from + (to - from) * Platform::Tween::EvaluateEase(Ease::OutQuad, share, 1);
                                          risingRef.Get()->SetLocalPosition(at);
                                          // A curve without keys leaves the band's width as it
                                          // was.
                                          if (particleRef && width.Length() > 0) particleRef.Get()->shape.scale.x = width.Evaluate(share);
                                      }).SetEase(Ease::Linear));
    }
    // Starts at 1.2 rather than at the 1 set above. At its end the particles return to their local
    // origin, from which an appearance built after that begins its rise.
    sequence.Insert(3 * d + 0.5f + length, MaterialFloat(material, INNER_TRANSPARENCY, 1.2f, 0.25f, 1).SetEase(Ease::OutQuad).OnComplete([particleRef] {
        if (particleRef) particleRef.Get()->GetGameObject().SetLocalPosition({0, 0, 0});
    }));
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateStageIntro(const KintsugiBackgroundAnimationModel& model) {
    Record("StageIntro", model);
    // Stages count from 1 and the lists from 0. Stage 0 gives -1, for which the lookups return
    // null.
    const std::int32_t i = model.stageIndex - 1;
    KintsugiPieceView* ground = At(model.groundPieces, i);
    KintsugiPieceView* slot = At(model.vasePieces, i);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // The dissolve rises from the ground piece to the piece's slot.
    if (_dissolve) GameObject::Destroy(*_dissolve.Get());
    _dissolve = {};
    if (model.pieceDissolveVFX != nullptr && model.vaseTransform != nullptr) {
        GameObject* dissolve = InstantiateWSOneShotVFXObject(model.pieceDissolveVFX, &model.vaseTransform->GetGameObject());
        // Placed on the ground piece before its flight is built, so it starts from there.
        if (dissolve != nullptr && ground != nullptr) dissolve->SetPosition(ground->GetGameObject().Position());
        _dissolve = ObjectRef<GameObject>(dissolve);
        if (dissolve != nullptr && slot != nullptr) sequence.Insert(0, WorldPosition(dissolve, slot->GetGameObject().Position(), 1));
    }
    // Built now although it plays from 1 s on. The call at once activates the piece, makes its
    // picture transparent, shrinks it and creates the idle bob, so the piece stays unseen until
    // the hover-in starts.
    Platform::Tween::Sequence hoverIn = SetAnimHoverState(model);
    if (ground != nullptr && ground->sprite != nullptr) sequence.Insert(0, ImageAlpha(ground->sprite, 0, 1));
    if (Platform::Engine::Image* shadow = At(model.vaseShadowSprites, i)) sequence.Insert(0, ImageAlpha(shadow, 0, 0.35f));
    // The callback fires a second later, when the caller's model may be gone, so it owns a copy.
    // It also uses `this`, so the animation object has to outlive the sequence.
    const auto zoom = std::make_shared<KintsugiBackgroundAnimationModel>(model);
    sequence.InsertCallback(1, [this, zoom] { AnimateBackgroundClaimZoomIn(*zoom); });
    sequence.Insert(1, hoverIn);
    // Kept so that AnimatePiecePlacement can work out how much of the hover-in is left.
    _pieceHover = hoverIn;
    return sequence;
}

void KintsugiBackgroundAnimation::AnimateBackgroundClaimZoomIn(const KintsugiBackgroundAnimationModel& model) {
    // Stops an earlier zoom first, as two zooms would fight over the same scales. The field lets
    // AnimateBackgroundZoomOut stop this one.
    _backgroundZoomIn.Kill();
    _backgroundZoomIn = Platform::Tween::NewSequence();
    if (GameObject* foreground = ObjectOf(model.foregroundTransform)) {
        // The factor applies to the stored target scale, not to the current one, so repeated
        // claims do not add up.
        _backgroundZoomIn.Insert(0, Scale(foreground, Times(FOREGROUND_TARGET_SCALE, 1.05f), 2).SetEase(Ease::OutQuad));
    }
    if (GameObject* vase = ObjectOf(model.vaseTransform)) _backgroundZoomIn.Insert(0, Scale(vase, Times(_vaseTargetScale, 1.05f), 2).SetEase(Ease::OutQuad));
    if (GameObject* background = ObjectOf(model.backgroundTransform)) {
        _backgroundZoomIn.Insert(0, Scale(background, Times(BACKGROUND_TARGET_SCALE, 1.05f), 2.25f).SetEase(Ease::OutQuad));
    }
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::SetAnimHoverState(const KintsugiBackgroundAnimationModel& model) {
    const std::int32_t i = model.stageIndex - 1;
    Platform::Tween::Sequence hoverIn = Platform::Tween::NewSequence();
    KintsugiPieceView* piece = At(model.vasePieces, i);
    // Without a piece the caller gets an empty sequence, which it can insert like a full one.
    if (piece == nullptr || piece->parentTransform == nullptr) return hoverIn;
    // The orientation's sign mirrors the motion: 1 shifts the piece by +0.65 in x and tilts it by
    // -5 degrees, -1 does the reverse.
    const float o = static_cast<float>(piece->pieceOrientation);
    GameObject* root = &piece->parentTransform->GetGameObject();
    root->SetActive(true);
    // Must be taken before the root is shrunk below. The hover-in and the later placement both
    // scale from this value.
    _pieceBaseScale = root->LocalScale();
    GameObject* sprite = ObjectOf(piece->sprite);
    if (piece->sprite != nullptr) SetImageAlpha(piece->sprite, 0);
    // The idle: the picture bobs for ever; its tilt is turned once and then held.
    _hoverIdle.Kill();
    _hoverIdle = Platform::Tween::NewSequence();
    if (sprite != nullptr) {
        // Down by 0.75 and back up in 3 s each, so one pass of the loop lasts 6 s and ends where
        // it began.
        _hoverIdle.Insert(0, LocalAxis(sprite, 1, -0.75f, 3, true).SetEase(Ease::InOutSine).SetLoops(2, Platform::Tween::LoopType::Yoyo));
        // The target angle is fixed once, here. The turn is started from a callback as a tween of
        // its own, so the yoyo does not reverse it, and a repeated callback only aims at the same
        // angle again.
        const float tilted = sprite->RotationZ() - 5 * o;
        const ObjectRef<GameObject> spriteRef(sprite);
        _hoverIdle.InsertCallback(0, [spriteRef, tilted] {
            if (spriteRef) WorldTurn(spriteRef.Get(), tilted, 3).SetEase(Ease::InOutSine);
        });
        _hoverIdle.SetLoops(INFINITE_LOOPS, Platform::Tween::LoopType::Yoyo);
    }
    const Vector3 base = _pieceBaseScale;
    if (piece->sprite != nullptr) hoverIn.Insert(0, ImageAlpha(piece->sprite, 1, 0.65f).SetEase(Ease::OutQuad));
    // Set now because the tween below writes its first value only when it plays.
    root->SetLocalScale(Times(base, 0.75f));
    // Grows past the resting size to 1.17 times the base; the placement brings the piece back to
    // 1.
    hoverIn.Insert(0, Eased(ScaleFromTo(root, Times(base, 0.75f), Times(base, 1.17f), 1), model.soviEaseInCurve));
    hoverIn.Insert(0, Eased(LocalAxis(root, 0, 0.65f * o, 1, true), model.soviEaseInCurve));
    hoverIn.Insert(0, Eased(LocalAxis(root, 1, 0.75f, 1, true), model.soviEaseInCurve));
    // Unlike x and y this is an absolute depth, reached in 0.05 s, so the piece changes its layer
    // almost at once and then drifts sideways and up.
    hoverIn.Insert(0, Eased(LocalAxis(root, 2, -3.26f, 0.05f), model.soviEaseInCurve));
    return hoverIn;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateStageOutro(const KintsugiBackgroundAnimationModel& model) {
    Record("StageOutro", model);
    // The zoom-out runs on its own and is not part of the returned sequence, so stopping that
    // sequence does not stop the zoom.
    AnimateBackgroundZoomOut(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, AnimatePiecePlacement(model, false));
    return sequence;
}

void KintsugiBackgroundAnimation::AnimateBackgroundZoomOut(const KintsugiBackgroundAnimationModel& model) {
    // A claim zoom still running would drive the same scales against the zoom-out.
    if (_backgroundZoomIn.IsActive()) _backgroundZoomIn.Kill();
    Platform::Tween::Sequence zoomOut = Platform::Tween::NewSequence();
    // The planes hold for a second where the killed zoom left them, then ease back from there, as
    // the tweens read their start value when they begin.
    zoomOut.AppendInterval(1);
    if (GameObject* foreground = ObjectOf(model.foregroundTransform)) zoomOut.Insert(1, Scale(foreground, FOREGROUND_TARGET_SCALE, 1.1f).SetEase(Ease::OutQuad));
    if (GameObject* vase = ObjectOf(model.vaseTransform)) zoomOut.Insert(1, Scale(vase, _vaseTargetScale, 1.1f).SetEase(Ease::OutQuad));
    if (GameObject* background = ObjectOf(model.backgroundTransform)) zoomOut.Insert(1, Scale(background, BACKGROUND_TARGET_SCALE, 1).SetEase(Ease::OutQuad));
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimatePiecePlacement(const KintsugiBackgroundAnimationModel& model, bool isLastStage) {
    // Runs during the call itself, before the sequence is built, whereas the haptic and the
    // completion action wait for the glue step.
    if (model.piecePlacedAction) model.piecePlacedAction();
    // What is left of the hover-in delays the moves, so that both do not drive the piece at once.
    // With a 1 s hover-in tapped at 0.4 s, r is 0.6; a finished one gives 0.
    const float r = _pieceHover.IsActive() ? std::max(0.0f, _pieceHover.Duration() - _pieceHover.Elapsed()) : 0.0f;
    // Stops the endless bob, which would otherwise keep writing the picture's height while it is
    // being brought home.
    _hoverIdle.Kill();
    const std::int32_t i = model.stageIndex - 1;
    const std::string glue = Named("{0}Glue/Step_{1}", model.vaseAnimationKeyword, model.stageIndex);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    KintsugiPieceView* piece = At(model.vasePieces, i);
    if (piece != nullptr && piece->parentTransform != nullptr) {
        const float o = static_cast<float>(piece->pieceOrientation);
        GameObject* root = &piece->parentTransform->GetGameObject();
        GameObject* sprite = ObjectOf(piece->sprite);
        const Vector3 base = _pieceBaseScale;
        // A piece was found, so i is within range and the cast cannot wrap. Without a listed
        // position the root's present local position is the target.
        const Vector3 place = static_cast<std::size_t>(i) < model.vasePlacementPositions.size() ? model.vasePlacementPositions[static_cast<std::size_t>(i)]
                                                                                                 : root->LocalPosition();
        sequence.AppendInterval(r);
        // First a short pull away from the vase, 0.25 to the piece's own side and 0.25 up, before
        // it moves in.
        sequence.Insert(r, LocalPosition(root, {0.25f * o, 0.25f, 0}, 0.25f, true).SetEase(Ease::InOutSine));
        if (sprite != nullptr) sequence.Insert(r, WorldTurn(sprite, sprite->RotationZ() - 5 * o, 0.25f).SetEase(Ease::OutQuad));
        sequence.Insert(r, Scale(root, Times(base, 0.97f), 0.25f).SetEase(Ease::OutQuad));
        // The axes travel separately so that depth can change last: x and y run from r + 0.25 to r
        // + 0.55, z only in the final 0.05 s.
        sequence.Insert(r + 0.25f, LocalAxis(root, 0, place.x, 0.3f).SetEase(Ease::InOutSine));
        sequence.Insert(r + 0.25f, LocalAxis(root, 1, place.y, 0.3f).SetEase(Ease::InOutSine));
        sequence.Insert(r + 0.5f, LocalAxis(root, 2, place.z, 0.05f).SetEase(Ease::InOutSine));
        sequence.Insert(r + 0.25f, Eased(Scale(root, base, 0.4f), model.piecePlacementScaleOutCurve));
        if (sprite != nullptr) {
            // Takes out what the idle bob left in the picture's own offset, and the line below its
            // tilt, so the picture sits exactly on its root.
            sequence.Insert(r + 0.25f, LocalPosition(sprite, {0, 0, 0}, 0.4f).SetEase(Ease::OutQuad));
            sequence.Insert(r + 0.25f, Eased(LocalTurn(sprite, 0, 0.4f), model.piecePlacementScaleOutCurve));
        }
        // The vase reacts 0.05 s after the piece has arrived at r + 0.55.
        sequence.Insert(r + 0.6f, AnimateVaseFeedback(model, piece->pieceOrientation));
    }
    // The glue step keeps to 0.6 s after the tap, however long the moves wait for the hover-in.
    Platform::Engine::SkeletonAnimation* skeleton = model.skeletonAnimation;
    const ObjectRef<Platform::Engine::SkeletonAnimation> skeletonRef(skeleton);
    // The actions are copied out of the model, so the callback does not depend on the model's
    // lifetime.
    const Action haptic = model.piecePlacementHapticAction;
    const Action placed = model.onPiecePlacementCompleted;
    sequence.InsertCallback(GLUE_STEP_AT, [this, skeletonRef, glue, haptic, placed] {
        if (skeletonRef) PlayOnce(skeletonRef.Get(), 0, glue);
        Lanmere::Tandrel::Tools::SafeInvoke(haptic);
        Lanmere::Tandrel::Tools::SafeInvoke(placed);
        // The dissolve effect from the stage intro ends here. Clearing the reference keeps the
        // next intro from destroying it again.
        if (_dissolve) GameObject::Destroy(*_dissolve.Get());
        _dissolve = {};
    });
    // For the last piece the vase material also fades from its current opacity to 0 in 0.25 s,
    // starting together with the glue step.
    if (isLastStage && model.vaseMaterial != nullptr) {
        const auto material = model.vaseMaterial;
        sequence.Insert(GLUE_STEP_AT, Platform::Tween::To<float>([material] { return material->GetFloat(OPACITY); },
                                                                 [material](const float& value) { material->SetFloat(OPACITY, value); }, 0, 0.25f)
                                          .SetEase(Ease::Linear));
    }
    _piecePlacement = sequence;
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateVaseFeedback(const KintsugiBackgroundAnimationModel& model, std::int32_t orientation) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    GameObject* parent = ObjectOf(model.vaseParentTransform);
    // Without a parent the vase gives no reaction, and the empty sequence adds no time to the
    // placement.
    if (parent == nullptr) return sequence;
    // The preset's curve decides how this ends: one that finishes at 1 leaves the parent at 0.99
    // of its base, one that finishes at 0 brings it back.
    sequence.Insert(0, Eased(Scale(parent, Times(VASE_BASE_SCALE, 0.99f), 0.2f), model.vaseFeedbackScaleCurve));
    // The angle is read when the sequence is built, not when the feedback plays. From 0 degrees,
    // orientation 1 aims at 3 and -1 at -3.
    sequence.Insert(0, Eased(WorldTurn(parent, parent->RotationZ() + 3 * static_cast<float>(orientation), 2.5f), model.vaseFeedbackRotationCurve));
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateFinalStage(const KintsugiBackgroundAnimationModel& model) {
    Record("FinalStage", model);
    SetModel(std::make_shared<KintsugiBackgroundAnimationModel>(model));
    // Both masks start hidden; the callback at 0 shows just the left one again when the sequence
    // plays.
    for (Platform::Engine::RectTransform* mask : {model.panelMeshMaskLeft, model.panelMeshMaskRight}) {
        if (mask != nullptr) mask->GetGameObject().SetActive(false);
    }
    // Building the placement already runs the model's placed action, and building the orb part
    // creates the orb, both before the final sequence exists.
    Platform::Tween::Sequence placement = AnimatePiecePlacement(model, true);
    Platform::Tween::Sequence orb = AnimateCompletionOrbMovement(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const ObjectRef<GameObject> left(ObjectOf(model.panelMeshMaskLeft));
    sequence.InsertCallback(0, [left] {
        if (left) left.Get()->SetActive(true);
    });
    sequence.Insert(0, placement);
    sequence.Insert(ORB_AT, orb);
    const auto masks = std::make_shared<KintsugiBackgroundAnimationModel>(model);
    // Appended after the inserts, so it runs once the longer of placement and orb has ended. It
    // owns a copy of the model and needs this object alive until then.
    sequence.AppendCallback([this, masks] { DisableMeshMasks(*masks); });
    return sequence;
}

Platform::Tween::Sequence KintsugiBackgroundAnimation::AnimateCompletionOrbMovement(const KintsugiBackgroundAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const CurvedAnimationPreset& preset = model.kintsugiCompletedOrbMovementPreset;
    // Stays null when the prefab or the view is missing; the rest of the finale then runs without
    // an orb.
    OrbVFXController* orb = nullptr;
    if (model.goldOrbVFXController != nullptr && model.viewParentTransform != nullptr) {
        orb = InstantiateOneShotOrbVFXController(model.goldOrbVFXController, &model.viewParentTransform->GetGameObject());
    }
    const ObjectRef<GameObject> orbObject(ObjectOf(orb));
    const ObjectRef<OrbVFXController> orbRef(orb);
    if (orb != nullptr) {
        // A missing mask falls back to the origin and to scale 1, so the orb still has a path.
        const Vector3 l = model.panelMeshMaskLeft != nullptr ? model.panelMeshMaskLeft->GetGameObject().Position() : Vector3{};
        const Vector3 maskScale = model.panelMeshMaskLeft != nullptr ? model.panelMeshMaskLeft->GetGameObject().LocalScale() : Vector3{1, 1, 1};
        const Vector3 rm = model.panelMeshMaskRight != nullptr ? model.panelMeshMaskRight->GetGameObject().Position() : Vector3{};
        GameObject* object = orbObject.Get();
        object->SetLocalPosition({l.x + 0.4f * maskScale.x, l.y, 5});
        object->SetLocalScale({0.01875f, 0.01875f, 0.01875f});
        // Hidden until the first callback of this sequence, because the orb exists from building
        // on but its flight starts later.
        object->SetActive(false);
        orb->SetTrailState(true);
        SoundManager* sound = model.soundManager;
        sequence.InsertCallback(0, [sound, orbObject] {
            if (sound != nullptr) sound->PlayKintsugiComplete();
            if (orbObject) orbObject.Get()->SetActive(true);
        });
        const float flight = preset.displacementDuration;
        // Each axis has its own curve over the same time, which bends the path. The height ends
        // above the right mask's position by 0.21 of the left mask's height scale: a scale of 2
        // adds 0.42.
        sequence.Insert(0, LocalAxis(object, 0, rm.x, flight).SetEase(preset.horizontalPositionCurve.AsEase()));
        sequence.Insert(0, LocalAxis(object, 1, rm.y + 0.21f * maskScale.y, flight).SetEase(preset.verticalPositionCurve.AsEase()));
        sequence.Insert(0, LocalAxis(object, 2, -3, flight).SetEase(preset.zPositionCurve.AsEase()));
        // The orb grows from 0.01875 to 0.025, and its trail is refitted on each update. With a
        // multiplier of 2 the width ends at 0.05.
        sequence.Insert(0, Scale(object, {0.025f, 0.025f, 0.025f}, preset.scaleDuration).SetEase(preset.scaleCurve.AsEase()).OnUpdate([orbRef, orbObject] {
            if (orbRef && orbObject) orbRef.Get()->SetOrbWidthTrail(orbObject.Get()->LocalScale().x * orbRef.Get()->orbTrailWidthMultiplier);
        }));
    } else {
        // Without an orb the sound still plays, and the callbacks below keep their times.
        sequence.InsertCallback(0, [sound = model.soundManager] {
            if (sound != nullptr) sound->PlayKintsugiComplete();
        });
    }
    Platform::Engine::SkeletonAnimation* skeleton = model.skeletonAnimation;
    const ObjectRef<Platform::Engine::SkeletonAnimation> skeletonRef(skeleton);
    const std::string gold = model.vaseAnimationKeyword + "Gold";
    const Action haptic = model.hapticAction;
    const Action glow = model.vaseGlowAction;
    // Times here count from the start of the orb sequence, not of the whole finale. The gold
    // animation goes on track 1, so it does not replace the glue step on track 0.
    sequence.InsertCallback(2.3f, [skeletonRef, gold, haptic, glow] {
        Lanmere::Tandrel::Tools::SafeInvoke(haptic);
        Lanmere::Tandrel::Tools::SafeInvoke(glow);
        if (skeletonRef) PlayOnce(skeletonRef.Get(), 1, gold);
    });
    const ObjectRef<GameObject> idle(model.vaseCompletedIdleParticles);
    sequence.InsertCallback(3, [idle] {
        if (idle) idle.Get()->SetActive(true);
    });
    // Removes the orb at the end of its lifetime. The callback is added even without an orb, so
    // the sequence keeps the same length either way.
    sequence.InsertCallback(ORB_LIFETIME, [orbObject] {
        if (orbObject) GameObject::Destroy(*orbObject.Get());
    });
    return sequence;
}

void KintsugiBackgroundAnimation::DisableMeshMasks(const KintsugiBackgroundAnimationModel& model) {
    // Hides both masks whatever state they are in, so calling it again does no harm.
    for (Platform::Engine::RectTransform* mask : {model.panelMeshMaskLeft, model.panelMeshMaskRight}) {
        if (mask != nullptr) mask->GetGameObject().SetActive(false);
    }
}

}  // namespace Game
