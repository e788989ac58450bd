#pragma once

#include <memory>

#include "platform/tween/detail/TweenCore.h"

namespace Platform::Tween::detail {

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
    TweenCore* Live() const { return core_ && core_->active ? core_.get() : nullptr; }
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
    void DoAddCallback(CallbackKind kind, Callback callback);
    void DoPause();
    void DoPlay();

    std::shared_ptr<TweenCore> core_;
};

}  // namespace Platform::Tween::detail
