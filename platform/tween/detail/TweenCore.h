#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/detail/TweenHandle.h"

namespace Platform::Tween {
class TweenManager;
}

namespace Platform::Tween::detail {

// The state and the time arithmetic of one tween or sequence; handles (Tween, Tweener, Sequence)
// share it. The manager owns every root tween through its list, a sequence owns the tweens inside
// it; a handle keeps the state alive but reads it as inactive once the tween is killed.
//
// Time model: `position` is the time since the tween's start, its loops included and its start
// delay excluded, from 0 to FullDuration(). It splits into a cycle index and a position inside that
// cycle; a Yoyo cycle with an odd index runs backwards. Moving the position (GotoFull) applies the
// values and fires the callbacks of what was crossed. A sequence turns each move into a move of its
// timeline (the eased position inside the current cycle) and moves its items along.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    enum class Kind { Tweener, Sequence };

    TweenCore(TweenManager& manager, Kind kind);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- who it is
    TweenManager* manager;          // null once released
    const Kind kind;
    bool active = true;             // false once killed
    TweenCore* parent = nullptr;    // the sequence holding it (non-owning: it owns this), or null

    // --- settings
    double duration = 0.0;          // one cycle, in seconds
    double delay = 0.0;             // start delay of a root tween
    int loops = 1;                  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    EaseFunction easeFunction;      // replaces `ease` when set
    float overshootOrAmplitude = DefaultOvershootOrAmplitude;
    float period = DefaultPeriod;
    float timeScale = 1.0f;
    bool independentUpdate = false; // runs on unscaled time
    bool autoKill = true;
    bool isRelative = false;
    const void* target = nullptr;
    std::optional<int> id;          // the tag KillById finds
    std::function<bool()> link;     // the tween ends once this answers false

    // --- state
    bool playing = true;
    bool started = false;           // start values taken
    bool startFired = false;        // OnStart called since the last rewind
    bool playFired = false;         // OnPlay called since the last start or pause
    bool applied = false;           // a position applied since the last rewind
    bool delayComplete = false;
    bool everMoved = false;         // updated or moved at least once: its structure is fixed
    bool complete = false;
    double elapsedDelay = 0.0;
    double position = 0.0;

    std::array<std::vector<Callback>, static_cast<std::size_t>(CallbackKind::Count)> callbacks;

    // --- derived values
    int EffectiveLoops() const { return loops < 0 && duration <= 0.0 ? 1 : loops; }
    bool IsInfinite() const { return EffectiveLoops() < 0; }
    double FullDuration() const;
    // Cycles completed at a position; `atEnd` when the position is the end of a finished tween.
    std::int64_t CompletedLoopsAt(double fullPosition, bool atEnd) const;
    double CyclePosition() const;
    TweenCore& Root();
    bool IsLocked() const { return parent != nullptr || everMoved; }

    // --- operations (the handles check `active` and wrap them in the manager's call scope)
    // One frame of a root tween: delay, start, move by `delta` seconds, completion, auto-kill.
    void Advance(double delta);
    // Moves to a full position, applying values; callbacks fire when `fire` is set.
    void GotoFull(double to, bool fire);
    void Play();
    void Pause();
    // Back to the start, paused; OnStart fires again on the next start.
    void Rewind(bool includeDelay);
    // To the end of the last cycle, then auto-kill; nothing for a tween without end.
    void Complete();
    // Ends the tween and the tweens inside it; OnKill fires when `fireOnKill` is set.
    void Kill(bool fireOnKill);
    // Drops everything the tween holds (callbacks, getters, items). Called by the manager once no
    // callback is running.
    virtual void Release();

    // Tweener-only hooks, no-ops on a sequence.
    virtual void SetFrom(bool relative) { (void)relative; }
    // False when `from` is not of the tween's value type (or the tween is a sequence).
    virtual bool SetFromValue(const void* from, const std::type_info& type, bool setImmediately, bool relative) {
        (void)from, (void)type, (void)setImmediately, (void)relative;
        return false;
    }

    void AddCallback(CallbackKind kind, Callback callback);
    void Invoke(CallbackKind kind);
    void Log(std::string_view message) const;

protected:
    struct CyclePoint {
        std::int64_t loop = 0;   // 0-based cycle index
        double position = 0.0;   // inside the cycle
    };
    CyclePoint At(double fullPosition) const;
    // The raw timeline position of a cycle point (Yoyo's odd cycles mirrored).
    double TimelineOf(const CyclePoint& point) const;
    double EaseFraction(double timeline) const;
    // Calls one callback, reporting what it throws instead of letting it through the tween.
    void InvokeOne(const Callback& callback);
    // A getter or setter of the tween failed (its target is gone): the tween ends quietly.
    void FailQuietly();

    virtual void Startup() {}
    virtual void ApplyMove(double from, double to, bool firstApply, bool fire) = 0;
    virtual void KillItems(bool fireOnKill) { (void)fireOnKill; }

public:
    // Forgets that the tween ran (start and completion), for a rewind; a sequence does the same
    // for its items.
    virtual void ResetForReplay();
};

}  // namespace Platform::Tween::detail
