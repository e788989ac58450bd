#pragma once

#include <functional>
#include <utility>

#include "platform/tween/detail/TweenHandle.h"

namespace Platform::Tween::detail {

// The settings and callbacks every handle offers, each returning the handle itself so that calls
// chain: `manager.To(...).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo).OnComplete(done)`.
// Settings of a tween inside a sequence that would change the sequence's timeline (loops, delay)
// are refused with a log line; so are loops and delay once the tween has started.
//
// Callbacks add up: each call adds one more, run in the order added. OnStart: the first start
// (after the delay), again after a rewind. OnPlay: the start and every resume after a pause.
// OnUpdate: after every move. OnStepComplete: each completed cycle. OnComplete: the end of the last
// cycle. OnKill: when the tween ends, by completion with auto-kill or by a kill. A callback that
// throws is logged and the tween goes on.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    Self& SetEase(Ease ease) { DoSetEase(ease, DefaultOvershootOrAmplitude, DefaultPeriod); return Me(); }
    Self& SetEase(Ease ease, float overshoot) { DoSetEase(ease, overshoot, DefaultPeriod); return Me(); }
    Self& SetEase(Ease ease, float amplitude, float period) { DoSetEase(ease, amplitude, period); return Me(); }
    // A custom curve over [0, 1] (for example an engine animation curve).
    Self& SetEase(EaseFunction curve) { DoSetEase(std::move(curve)); return Me(); }
    // `loops` cycles in all; -1 (or any negative) runs without end. Inside a sequence a tween
    // without end runs once.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart) { DoSetLoops(loops, loopType); return Me(); }
    // A tween waits this long before it starts. On a sequence the delay is prepended as an empty
    // interval (two delays add up).
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return Me(); }
    // True: the tween runs on unscaled (real) frame time.
    Self& SetUpdate(bool independentUpdate) { DoSetUpdate(independentUpdate); return Me(); }
    // False keeps the tween alive after it completes, so that it can be rewound or restarted.
    Self& SetAutoKill(bool autoKill) { DoSetAutoKill(autoKill); return Me(); }
    // The object the tween animates, for KillByTarget and the other target operations.
    Self& SetTarget(const void* target) { DoSetTarget(target); return Me(); }
    // A number that tags the tween for KillById; tweens inside sequences are reached through their
    // sequence's own tag.
    Self& SetId(int id) { DoSetId(id); return Me(); }
    // Ties the tween to an object's life: before each frame the root tween asks `isAlive` and ends
    // (OnKill, no OnComplete) once it answers false; a tween inside a sequence stops writing.
    Self& SetLink(std::function<bool()> isAlive) { DoSetLink(std::move(isAlive)); return Me(); }
    // Speed factor of a root tween (1 is normal speed).
    Self& SetTimeScale(float timeScale) { DoSetTimeScale(timeScale); return Me(); }

    Self& Pause() { DoPause(); return Me(); }
    Self& Play() { DoPlay(); return Me(); }

    Self& OnStart(Callback callback) { DoAddCallback(CallbackKind::Start, std::move(callback)); return Me(); }
    Self& OnPlay(Callback callback) { DoAddCallback(CallbackKind::Play, std::move(callback)); return Me(); }
    Self& OnUpdate(Callback callback) { DoAddCallback(CallbackKind::Update, std::move(callback)); return Me(); }
    Self& OnStepComplete(Callback callback) {
        DoAddCallback(CallbackKind::StepComplete, std::move(callback)); return Me();
    }
    Self& OnComplete(Callback callback) { DoAddCallback(CallbackKind::Complete, std::move(callback)); return Me(); }
    Self& OnKill(Callback callback) { DoAddCallback(CallbackKind::Kill, std::move(callback)); return Me(); }

protected:
    TweenSettings() = default;
    explicit TweenSettings(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace Platform::Tween::detail
