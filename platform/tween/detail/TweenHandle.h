#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Platform::Tween::detail {

class TweenCore;

using Callback = std::function<void()>;

enum class CallbackKind : std::size_t { Start, Play, Update, StepComplete, Complete, Kill, Count };

// What every tween handle can ask and do. A handle is a small value (copy it freely) that refers
// to one tween or sequence; a default-constructed handle, and one whose tween was killed or ended,
// reads as inactive: queries answer false or 0 and operations do nothing. Tweens inside a sequence
// are driven by it: their own Play, Pause, Goto, Complete and Kill do nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    // Refers to no tween at all (default-constructed, or refused at the capacity); a handle of a
    // tween that has ended is not empty, only inactive.
    bool IsEmpty() const { return core_ == nullptr; }
    bool IsActive() const;
    // Active, not complete, and not paused (for a tween inside a sequence: its sequence is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // A tween inside a sequence.
    bool IsNested() const;

    // One cycle, or all cycles when `includeLoops` (infinity for a tween without end); the start
    // delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time since the start (delay excluded): of all cycles when `includeLoops`, else of this one.
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    // Elapsed(true) / Duration(true), from 0 to 1; a tween without end answers the progress of
    // its current cycle.
    float TotalProgress() const;
    const void* Target() const;

    // Moves a root tween to `seconds` (loops included, delay skipped), applying its values and
    // firing the callbacks of what it crosses; it then plays when `andPlay`, else stays paused.
    // Reaching the end this way completes it (OnComplete fires) without killing it.
    void Goto(float seconds, bool andPlay = false);
    // Goto(progress × Duration(true)), the progress clamped to [0, 1] (one cycle for a tween
    // without end).
    void GotoTotalProgress(float progress, bool andPlay = false);
    // Back to the start (values restored quietly) and paused; OnStart fires again when it next
    // starts. With `includeDelay` the start delay runs again too.
    void Rewind(bool includeDelay = true);
    // Rewind, then play.
    void Restart(bool includeDelay = true);
    // Jumps to the end (OnComplete fires) and, with auto-kill, kills it. No effect on a tween that
    // loops without end.
    void Complete();
    // Ends the tween (OnKill fires), after completing it when `complete`.
    void Kill(bool complete = false);

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

protected:
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    static const std::shared_ptr<TweenCore>& CoreOf(const TweenHandle& handle) { return handle.core_; }
    // The tween when it is active, else null.
    TweenCore* Live() const;
    // The tween when it is an active root, else null (with a log line naming `operation` for a
    // tween inside a sequence).
    TweenCore* LiveRoot(const char* operation) const;

    void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
    void DoSetEase(EaseFunction ease);
    void DoSetLoops(int loops, LoopType loopType);
    void DoSetDelay(float seconds);
    void DoSetUpdate(bool independentUpdate);
    void DoSetAutoKill(bool autoKill);
    void DoSetTarget(const void* target);
    void DoSetId(int id);
    void DoSetLink(std::function<bool()> isAlive);
    void DoSetTimeScale(float timeScale);
    void DoSetRelative(bool relative);
    // A tweener's from-value: the end given at creation, or `from` when it is of the tween's type
    // (else a log line, and the tween stays as it is).
    void DoSetFrom(bool relative);
    void DoSetFromValue(const void* from, const std::type_info& type, bool setImmediately, bool relative);
    void DoAddCallback(CallbackKind kind, Callback callback);
    void DoPause();
    void DoPlay();

    std::shared_ptr<TweenCore> core_;
};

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
