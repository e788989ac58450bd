/*
 * Keeps the clock of a single tween and decides which callbacks a change of position fires.
 * Advance handles a frame of a root tween: it uses up the delay, takes the start values, fires
 * OnStart and OnPlay, then passes the new position to GotoFull. GotoFull is the common path for
 * frames, jumps, rewinds and moves made by a parent sequence, and leaves the values themselves to
 * the virtual ApplyMove. User callbacks can kill the tween at almost any step, which is why active
 * is tested again after them.
 */
#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/tween/TweenManager.h"

namespace Platform::Tween::detail {

TweenCore::TweenCore(TweenManager& owner, Kind tweenKind) : manager(&owner), kind(tweenKind) {}

TweenCore::~TweenCore() = default;

double TweenCore::FullDuration() const {
    if (duration <= 0.0) return 0.0;
    const int cycles = EffectiveLoops();
    // Infinity lets GotoFull use the same upper clamp for endless tweens, where it never takes
    // effect.
    if (cycles < 0) return std::numeric_limits<double>::infinity();
    return duration * cycles;
}

std::int64_t TweenCore::CompletedLoopsAt(double fullPosition, bool atEnd) const {
    const int cycles = EffectiveLoops();
    // A finished tween reports its full loop count without dividing, which also covers zero
    // duration: three loops of length 0 count as 3 once complete.
    if (atEnd && cycles >= 0) return cycles;
    if (duration <= 0.0) return 0;
    auto done = static_cast<std::int64_t>(std::floor(fullPosition / duration));
    if (cycles >= 0) done = std::min<std::int64_t>(done, cycles);
    return std::max<std::int64_t>(done, 0);
}

TweenCore::CyclePoint TweenCore::At(double fullPosition) const {
    if (duration <= 0.0) return {};
    const double cycle = std::floor(fullPosition / duration);
    const int cycles = EffectiveLoops();
    // The end belongs to the last cycle, not to a new one. With duration 2 and 3 loops, position 4
    // gives cycle 2 at 0, while position 6 gives cycle 2 at 2.
    if (cycles >= 0 && cycle >= cycles) return {cycles - 1, duration};
    const double inside = std::clamp(fullPosition - cycle * duration, 0.0, duration);
    return {static_cast<std::int64_t>(cycle), inside};
}

double TweenCore::CyclePosition() const { return At(position).position; }

double TweenCore::TimelineOf(const CyclePoint& point) const {
    const bool mirrored = loopType == LoopType::Yoyo && point.loop % 2 != 0;
    return mirrored ? duration - point.position : point.position;
}

double TweenCore::EaseFraction(double timeline) const {
    if (duration <= 0.0) return 1.0;
    if (easeFunction) {
        try {
            return easeFunction(static_cast<float>(timeline / duration));
        } catch (...) {
            // A custom ease that throws falls back to linear progress, so the tween goes on.
            return timeline / duration;
        }
    }
    return EvaluateEase(ease, static_cast<float>(timeline), static_cast<float>(duration), overshootOrAmplitude,
                        period);
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent != nullptr) core = core->parent;
    return *core;
}

void TweenCore::Advance(double delta) {
    if (!active || !playing) return;
    if (complete) {
        playing = false;
        return;
    }
    // Checked before the delay, so a tween whose link answers false ends even while it is still
    // waiting.
    if (link && !link()) {
        Kill(true);
        return;
    }
    if (!delayComplete) {
        elapsedDelay += delta;
        if (elapsedDelay < delay) return;
        // Time beyond the delay is not lost: with a delay of 1, 0.9 already elapsed and a delta of
        // 0.3, the tween moves by 0.2 in this frame.
        delta = elapsedDelay - delay;
        elapsedDelay = delay;
        delayComplete = true;
    }
    // Startup waits until the delay is over, so start values are those at the real start rather
    // than at creation.
    if (!started) {
        started = true;
        Startup();
        if (!active) return;
    }
    if (!startFired) {
        startFired = true;
        Invoke(CallbackKind::Start);
        if (!active) return;
    }
    if (!playFired) {
        playFired = true;
        Invoke(CallbackKind::Play);
        if (!active) return;
    }
    if (!playing) return;  // a callback paused it
    GotoFull(position + delta, true);
    if (!active || !complete) return;
    playing = false;
    if (autoKill) Kill(true);
}

void TweenCore::GotoFull(double to, bool fire) {
    if (!active) return;
    const double full = FullDuration();
    if (!(to >= 0.0)) to = 0.0;  // negative or NaN
    if (to > full) to = full;
    everMoved = true;
    if (!started) {
        started = true;
        Startup();
        if (!active) return;
    }
    // A quiet move leaves startFired unset, so OnStart still comes with the first move that fires
    // callbacks.
    if (fire && !startFired) {
        startFired = true;
        Invoke(CallbackKind::Start);
        if (!active) return;
    }
    // The applied test matters for a first move to 0, which equals the initial position but must
    // still apply the start values.
    if (applied && to == position) return;

    const double from = position;
    const bool wasComplete = complete;
    const bool firstApply = !applied;
    const std::int64_t before = firstApply ? 0 : CompletedLoopsAt(from, wasComplete);
    // The new state is stored before ApplyMove, so callbacks run by a sequence's items already
    // read the new position.
    position = to;
    complete = !IsInfinite() && to >= full;
    applied = true;
    ApplyMove(from, to, firstApply, fire);
    if (!active || !fire) return;

    Invoke(CallbackKind::Update);
    if (!active) return;
    // With duration 2 and 3 loops, a jump from 1 to 6 fires StepComplete three times and then
    // Complete. Moving backwards makes the difference zero or negative, so none fire.
    for (std::int64_t steps = CompletedLoopsAt(to, complete) - before; steps > 0; --steps) {
        Invoke(CallbackKind::StepComplete);
        if (!active) return;
    }
    if (complete && !wasComplete) Invoke(CallbackKind::Complete);
}

void TweenCore::Play() {
    if (!active || parent != nullptr || playing || complete) return;
    playing = true;
    // Before OnStart has fired, OnPlay is left to Advance, which keeps the order of start first,
    // then play.
    if (startFired) {
        playFired = true;
        Invoke(CallbackKind::Play);
    }
}

void TweenCore::Pause() {
    if (!active || parent != nullptr) return;
    playing = false;
    playFired = false;
}

void TweenCore::Rewind(bool includeDelay) {
    if (!active || parent != nullptr) return;
    // Must come before ResetForReplay, which sets position to 0 without applying values;
    // afterwards the way back would be unknown.
    if (applied) GotoFull(0.0, false);
    if (!active) return;
    ResetForReplay();
    playing = false;
    playFired = false;
    if (includeDelay) {
        elapsedDelay = 0.0;
        delayComplete = false;
    }
}

// The started flag stays set, so a replay reuses the start values taken the first time, and
// everMoved stays set, so the structure remains fixed.
void TweenCore::ResetForReplay() {
    complete = false;
    startFired = false;
    applied = false;
    position = 0.0;
}

void TweenCore::Complete() {
    if (!active || parent != nullptr || IsInfinite()) return;
    delayComplete = true;
    elapsedDelay = delay;
    GotoFull(FullDuration(), true);
    if (!active) return;
    playing = false;
    if (autoKill) Kill(true);
}

void TweenCore::Kill(bool fireOnKill) {
    if (!active) return;
    // Cleared first so that an OnKill callback calling Kill again returns at once. The callback
    // lists survive until Release, so OnKill can still run here.
    active = false;
    playing = false;
    if (manager != nullptr) manager->OnKilled(*this);
    if (fireOnKill) Invoke(CallbackKind::Kill);
    KillItems(fireOnKill);
}

void TweenCore::Release() {
    for (auto& list : callbacks) list.clear();
    link = nullptr;
    easeFunction = nullptr;
    manager = nullptr;
}

void TweenCore::AddCallback(CallbackKind which, Callback callback) {
    if (callback) callbacks[static_cast<std::size_t>(which)].push_back(std::move(callback));
}

void TweenCore::Invoke(CallbackKind which) {
    auto& list = callbacks[static_cast<std::size_t>(which)];
    // By index, with a copy of each callback: a callback may add callbacks to this list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Callback callback = list[i];
        InvokeOne(callback);
    }
}

void TweenCore::InvokeOne(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log(std::string("A tween callback failed: ") + error.what());
    } catch (...) {
        Log("A tween callback failed with an exception that is not a std::exception");
    }
}

// Ends the outermost sequence rather than just the failing tween, and fires OnKill on the way.
void TweenCore::FailQuietly() { Root().Kill(true); }

void TweenCore::Log(std::string_view message) const {
    if (manager != nullptr) manager->Log(message);
}

}  // namespace Platform::Tween::detail
