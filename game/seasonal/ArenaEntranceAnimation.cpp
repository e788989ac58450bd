/*
 * Plays the phoenix's entrance over the arena popup and its later flight out. The entrance is a
 * timeline of callbacks that switch effects on, play sounds, move the phoenix, slow the game down
 * for a moment and finally reveal the popup. Slow motion changes the application's time scale,
 * which is shared by the whole game, so the earlier value is recorded and put back by the speed-up
 * tween or by Restore. The callbacks read _model when they fire, so the objects it points to must
 * last as long as the animation.
 */
#include "game/seasonal/ArenaEntranceAnimation.h"

#include <exception>
#include <string>
#include <utility>

#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::SkeletonAnimation;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;

// Effect objects are optional in the model, so a null one is skipped.
void Show(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetTimeScale(float scale) {
    if (auto* app = Platform::Engine::Application::TryCurrent()) app->SetTimeScale(scale);
}

// Without a running application the scale counts as 1, the normal speed.
float TimeScaleNow() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->TimeScale()) : 1.0f;
}

}  // namespace

// The timelines go first because their callbacks use this object. Restore then ends a slow motion
// cut off halfway, which would otherwise leave the whole game slowed.
ArenaEntranceAnimation::~ArenaEntranceAnimation() {
    _sequence.Kill();
    _outro.Kill();
    Restore();
}

// Lays out the entrance and returns the handle to its sequence. Each callback is inserted at its
// own absolute time, so moving one does not shift the others.
Sequence ArenaEntranceAnimation::AnimateArenaEntrance(const ArenaEntranceAnimationModel& model) {
    _model = model;
    if (SkeletonAnimation* skeleton = _model.phoenixSkeletonAnimation) {
        // The phoenix slows down with the game.
        skeleton->UseUnscaledTime = false;
        // Wings-open blends into idle over a full second, while idle gives way to the flight in
        // 0.1 s so that the take-off looks prompt.
        skeleton->SetMix(ArenaEntrancePhoenixView::WINGS_OPEN, ArenaEntrancePhoenixView::IDLE, 1.0f);
        skeleton->SetMix(ArenaEntrancePhoenixView::IDLE, ArenaEntrancePhoenixView::FLY_OUT, 0.1f);
    }
    const ObjectRef<ArenaEntrancePopupView> view(_model.arenaEntrancePopupView);
    _sequence = Platform::Tween::NewSequence();
    _sequence.InsertCallback(GLARE_AT, [this] { Show(_model.glareVFXObj, true); });
    _sequence.InsertCallback(PHOENIX_AT, [this] { PhoenixEntrance(); });
    _sequence.InsertCallback(APPEAR_SOUND_AT, [this] {
        if (_model.phoenixAppearSoundAction) _model.phoenixAppearSoundAction();
    });
    _sequence.InsertCallback(EMBERS_AT, [this] {
        Show(_model.embersVFXObj, true);
        if (_model.themeChangeSoundAction) _model.themeChangeSoundAction();
    });
    _sequence.InsertCallback(SLOW_MOTION_AT, [this] { SlowMotion(); });
    _sequence.InsertCallback(UI_AT, [this, view] {
        Show(_model.phoenixIdleVfxObj, true);
        // If the popup is gone, neither its fade nor its opening sequence starts.
        if (!view) return;
        view->FadePopup(0.25f, 1);
        _model.popupOpeningSequence.Play();
    });
    // The popup owns the animation; once the popup is gone nothing is left to move.
    _sequence.SetLink([view] { return view != nullptr; });
    return _sequence;
}

void ArenaEntranceAnimation::PhoenixEntrance() {
    SkeletonAnimation* skeleton = _model.phoenixSkeletonAnimation;
    if (skeleton == nullptr) return;
    const ObjectRef<GameObject> phoenix(&skeleton->GetGameObject());
    // All factors apply to this original scale, so the last step lands exactly on it; z is left
    // unchanged.
    const Vector3 s0 = phoenix->LocalScale();
    // Applied at once, so the phoenix does not show at full size before the first tween step.
    phoenix->SetLocalScale({0.9f * s0.x, 0.9f * s0.y, s0.z});
    const auto scaleTo = [phoenix, s0](float from, float to, float seconds) {
        return Platform::Tween::Value<float>(from, to, seconds, [phoenix, s0](const float& f) {
                   if (phoenix) phoenix->SetLocalScale({f * s0.x, f * s0.y, s0.z});
               })
            .SetEase(Ease::InOutSine);
    };
    const float startX = phoenix->LocalPosition().x;
    // The goal is a world position, converted because the tween writes the local one.
    const float goalX = ArenaEntrancePhoenixView::WorldToLocal(*phoenix, 0.22f);
    Sequence moves = Platform::Tween::NewSequence();
    moves.Insert(0, scaleTo(0.9f, 0.7f, 2.4f));
    moves.Insert(0, Platform::Tween::Value<float>(startX, goalX, 2.4f, [phoenix](const float& x) {
                        if (phoenix) {
                            // The position is read afresh at each step and only x is replaced, so
                            // changes to y and z by other code are kept.
                            Vector3 at = phoenix->LocalPosition();
                            at.x = x;
                            phoenix->SetLocalPosition(at);
                        }
                    }).SetEase(Ease::InOutSine));
    moves.Insert(2.4f, scaleTo(0.7f, 1.0f, 0.7f));
    moves.SetLink([phoenix] { return phoenix != nullptr; });
    skeleton->SetAnimation(ArenaEntrancePhoenixView::WINGS_OPEN, false);
    skeleton->QueueAnimation(ArenaEntrancePhoenixView::IDLE, true, 3.8f);
}

// Eases the time scale down to SLOWED_TIME_SCALE and back, each way taking SLOW_MOTION_STEP.
void ArenaEntranceAnimation::SlowMotion() {
    // A second slow motion keeps the first one's record: the value to go back to is the game's own.
    if (!_recordedTimeScale) _recordedTimeScale = TimeScaleNow();
    const float recorded = *_recordedTimeScale;
    _slowDown.Kill();
    _speedUp.Kill();
    _slowDown = Platform::Tween::Value<float>(recorded, SLOWED_TIME_SCALE, SLOW_MOTION_STEP, [](const float& scale) {
                    SetTimeScale(scale);
                }).SetEase(Ease::InSine);
    _speedUp = Platform::Tween::Value<float>(SLOWED_TIME_SCALE, recorded, SLOW_MOTION_STEP, [](const float& scale) {
                   SetTimeScale(scale);
               })
                   .SetEase(Ease::InSine)
                   .SetDelay(SLOW_MOTION_STEP);
    // An empty record means no slow motion is under way, which makes a later Restore do nothing.
    _speedUp.OnComplete([this] { _recordedTimeScale.reset(); });
}

void ArenaEntranceAnimation::Restore() {
    if (!_recordedTimeScale) return;
    // Both tweens stop before the scale is set, or their next step would overwrite it.
    _slowDown.Kill();
    _speedUp.Kill();
    SetTimeScale(*_recordedTimeScale);
    _recordedTimeScale.reset();
}

// Starts the fly-out animation and fades the popup, pauses, swaps the idle effect for the trail,
// lifts the phoenix, pauses again and then runs onComplete. A repeated call stops the outro in
// progress and starts over.
void ArenaEntranceAnimation::AnimatePhoenixOutro(const ArenaEntranceAnimationModel& model, std::function<void()> onComplete) {
    _model = model;
    const ObjectRef<ArenaEntrancePopupView> view(_model.arenaEntrancePopupView);
    SkeletonAnimation* skeleton = _model.phoenixSkeletonAnimation;
    const ObjectRef<GameObject> phoenix(skeleton != nullptr ? &skeleton->GetGameObject() : nullptr);
    _outro.Kill();
    _outro = Platform::Tween::NewSequence();
    _outro.AppendCallback([view, skeleton, phoenix] {
        // The phoenix reference guards the raw skeleton pointer: the component is used only while
        // its object exists.
        if (phoenix) skeleton->SetAnimation(ArenaEntrancePhoenixView::FLY_OUT, false);
        if (view) view->FadePopup(0.5f, 0);
    });
    _outro.AppendInterval(OUTRO_PAUSE);
    _outro.AppendCallback([this] {
        Show(_model.phoenixIdleVfxObj, false);
        Show(_model.flyingTrailObj, true);
        if (_model.phoenixFlightSoundAction) _model.phoenixFlightSoundAction();
    });
    const float fromY = phoenix ? phoenix->LocalPosition().y : 0.0f;
    // Without a phoenix both ends are 0, yet the tween still takes its time, so onComplete comes
    // at the same moment either way.
    const float toY = phoenix ? ArenaEntrancePhoenixView::WorldToLocal(*phoenix, OUTRO_RISE_TO_Y) : 0.0f;
    _outro.Append(Platform::Tween::Value<float>(fromY, toY, OUTRO_RISE, [phoenix](const float& y) {
                      if (phoenix) {
                          Vector3 at = phoenix->LocalPosition();
                          at.y = y;
                          phoenix->SetLocalPosition(at);
                      }
                  }).SetEase(Ease::InOutSine));
    _outro.AppendInterval(OUTRO_END_PAUSE);
    _outro.AppendCallback([done = std::move(onComplete)] {
        if (!done) return;
        // A failure of the caller's step is reported, not carried into the tween library.
        try {
            done();
        } catch (const std::exception& error) {
            Lanmere::Corvane::Core::Log::Error("ARENA", std::string("The arena entrance's end failed: ") + error.what());
        }
    });
}

}  // namespace Game
