/*
 * Implements the calls that user code makes on a tween, forwarding them to the shared core.
 * Queries and settings go through Live and turn into a default value or no action once the tween
 * is killed. Playback controls go through LiveRoot, which also refuses tweens inside a sequence,
 * because the parent sets their position. Controls that can run user callbacks open the manager's
 * CallScope first and keep it until they return.
 */
#include "platform/tween/detail/TweenHandle.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/SequenceCore.h"

namespace Platform::Tween::detail {

TweenCore* TweenHandle::Live() const { return core_ && core_->active ? core_.get() : nullptr; }

// Returns null for a killed tween without a message, but logs the operation's name for a nested
// one.
TweenCore* TweenHandle::LiveRoot(const char* operation) const {
    TweenCore* core = Live();
    if (core == nullptr) return nullptr;
    if (core->parent != nullptr) {
        core->Log(std::string(operation) + ": this tween is inside a sequence, which drives it");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    TweenCore* core = Live();
    // The root's flag is the one that counts: a child keeps its own playing flag unchanged while
    // its sequence is paused. A tween still waiting out its delay counts as playing.
    return core != nullptr && !core->complete && core->Root().playing;
}

bool TweenHandle::IsComplete() const {
    TweenCore* core = Live();
    return core != nullptr && core->complete;
}

bool TweenHandle::IsNested() const {
    TweenCore* core = Live();
    return core != nullptr && core->parent != nullptr;
}

float TweenHandle::Duration(bool includeLoops) const {
    TweenCore* core = Live();
    if (core == nullptr) return 0.0f;
    // With loops included, an endless tween gives infinity.
    return static_cast<float>(includeLoops ? core->FullDuration() : core->duration);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    TweenCore* core = Live();
    if (core == nullptr) return 0.0f;
    // Neither figure includes the start delay. With duration 2 and position 5 of 3 loops, the
    // results are 5 with loops and 1 without.
    return static_cast<float>(includeLoops ? core->position : core->CyclePosition());
}

float TweenHandle::Delay() const {
    TweenCore* core = Live();
    // A nested tween gives 0, since Insert has moved its delay into its place on the timeline.
    return core != nullptr ? static_cast<float>(core->delay) : 0.0f;
}

int TweenHandle::Loops() const {
    TweenCore* core = Live();
    return core != nullptr ? core->loops : 0;
}

int TweenHandle::CompletedLoops() const {
    TweenCore* core = Live();
    if (core == nullptr) return 0;
    const auto done = core->CompletedLoopsAt(core->position, core->complete);
    // The count is 64-bit and an endless short tween could pass the int range, so it is capped
    // instead of wrapping.
    return static_cast<int>(std::min<std::int64_t>(done, std::numeric_limits<int>::max()));
}

float TweenHandle::TotalProgress() const {
    TweenCore* core = Live();
    if (core == nullptr) return 0.0f;
    // An endless tween has no total, so this is the progress inside the current cycle. The
    // division is sound because a tween counts as infinite only with a duration above 0.
    if (core->IsInfinite()) return static_cast<float>(core->CyclePosition() / core->duration);
    const double full = core->FullDuration();
    // A tween of zero length has no fraction to compute and jumps from 0 to 1 on completion.
    if (full <= 0.0) return core->complete ? 1.0f : 0.0f;
    return static_cast<float>(core->position / full);
}

const void* TweenHandle::Target() const {
    TweenCore* core = Live();
    return core != nullptr ? core->target : nullptr;
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    TweenCore* core = LiveRoot("Goto");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    // The jump counts the delay as served; otherwise the next Advance would still wait before
    // moving on from the new position.
    core->delayComplete = true;
    core->elapsedDelay = core->delay;
    core->GotoFull(seconds, true);
    if (!core->active) return;
    // A tween brought to its end stays paused there even with andPlay. Unlike Complete, this path
    // does not apply autoKill, so the tween remains active and can be rewound.
    if (andPlay && !core->complete) {
        core->Play();
    } else {
        core->Pause();
    }
}

void TweenHandle::GotoTotalProgress(float progress, bool andPlay) {
    TweenCore* core = LiveRoot("GotoTotalProgress");
    if (core == nullptr) return;
    const double fraction = std::clamp(static_cast<double>(progress), 0.0, 1.0);
    // With duration 2 and 3 loops, 0.5 goes to second 3. An endless tween is measured over one
    // cycle instead, so 0.5 goes to second 1 of its first cycle.
    const double length = core->IsInfinite() ? core->duration : core->FullDuration();
    Goto(static_cast<float>(fraction * length), andPlay);
}

void TweenHandle::Rewind(bool includeDelay) {
    TweenCore* core = LiveRoot("Rewind");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    core->Rewind(includeDelay);
}

void TweenHandle::Restart(bool includeDelay) {
    TweenCore* core = LiveRoot("Restart");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    core->Rewind(includeDelay);
    // Rewind leaves the tween paused and its start flags cleared, so OnStart and OnPlay fire again
    // from the next Advance rather than here.
    if (core->active) core->playing = true;
}

void TweenHandle::Complete() {
    TweenCore* core = LiveRoot("Complete");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    core->Complete();
}

void TweenHandle::Kill(bool complete) {
    TweenCore* core = LiveRoot("Kill");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    // Complete may already have killed the tween through autoKill; the Kill below then returns at
    // once and OnKill fires only once. An endless tween ignores Complete and is simply killed
    // where it stands.
    if (complete) core->Complete();
    core->Kill(true);
}

void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* core = Live()) {
        core->ease = ease;
        // A custom function takes precedence over the named ease, so it has to be cleared for the
        // new choice to show.
        core->easeFunction = nullptr;
        core->overshootOrAmplitude = overshootOrAmplitude;
        core->period = period;
    }
}

void TweenHandle::DoSetEase(EaseFunction ease) {
    // An empty function brings back the named ease set before.
    if (TweenCore* core = Live()) core->easeFunction = std::move(ease);
}

void TweenHandle::DoSetLoops(int loops, LoopType loopType) {
    TweenCore* core = Live();
    if (core == nullptr) return;
    // The parent's item end was computed from the loop count, and completed cycles are counted
    // against it, so it must not change later.
    if (core->IsLocked()) {
        core->Log("SetLoops: the loops of a tween inside a sequence or already started cannot change");
        return;
    }
    // Any negative count becomes -1 and 0 becomes 1, so the core never holds a tween with no
    // cycles.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = loopType;
}

void TweenHandle::DoSetDelay(float seconds) {
    TweenCore* core = Live();
    if (core == nullptr) return;
    if (core->IsLocked()) {
        core->Log("SetDelay: the delay of a tween inside a sequence or already started cannot change");
        return;
    }
    if (core->kind == TweenCore::Kind::Sequence) {
        // For a sequence the delay becomes an empty stretch at the front of its timeline. It
        // therefore counts in Duration and is repeated in each cycle, while Delay does not report
        // it.
        static_cast<SequenceCore*>(core)->PrependInterval(seconds);
    } else {
        core->delay = std::max(static_cast<double>(seconds), 0.0);
    }
}

void TweenHandle::DoSetUpdate(bool independentUpdate) {
    if (TweenCore* core = Live()) core->independentUpdate = independentUpdate;
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    TweenCore* core = Live();
    // Ignored for nested tweens, since Insert switched autoKill off so that children survive for
    // replays of the sequence.
    if (core != nullptr && core->parent == nullptr) core->autoKill = autoKill;
}

void TweenHandle::DoSetTarget(const void* target) {
    if (TweenCore* core = Live()) core->target = target;
}

void TweenHandle::DoSetId(int id) {
    if (TweenCore* core = Live()) core->id = id;
}

void TweenHandle::DoSetLink(std::function<bool()> isAlive) {
    // Only Advance reads the link. A sequence moves its children through GotoFull, so a link on a
    // nested tween is not consulted by those moves.
    if (TweenCore* core = Live()) core->link = std::move(isAlive);
}

void TweenHandle::DoSetTimeScale(float timeScale) {
    // Negative scales become 0, so time cannot be reversed through this setting.
    if (TweenCore* core = Live()) core->timeScale = std::max(timeScale, 0.0f);
}

void TweenHandle::DoSetRelative(bool relative) {
    TweenCore* core = Live();
    // Has no effect once started, because the start values have been taken by then.
    if (core != nullptr && !core->started) core->isRelative = relative;
}

void TweenHandle::DoSetFrom(bool relative) {
    if (TweenCore* core = Live()) core->SetFrom(relative);
}

void TweenHandle::DoSetFromValue(const void* from, const std::type_info& type, bool setImmediately, bool relative) {
    TweenCore* core = Live();
    // The type travels beside the untyped pointer so the core can check it before reading the
    // value. A sequence uses the base version, which answers false, and so ends up in this message
    // too.
    if (core != nullptr && !core->SetFromValue(from, type, setImmediately, relative)) {
        core->Log("From: the value's type is not the tween's type; the tween is left as it is");
    }
}

void TweenHandle::DoAddCallback(CallbackKind kind, Callback callback) {
    if (TweenCore* core = Live()) core->AddCallback(kind, std::move(callback));
}

void TweenHandle::DoPause() {
    // No call scope is opened here because Pause only changes flags and fires no callbacks, while
    // Play below may fire OnPlay.
    if (TweenCore* core = LiveRoot("Pause")) core->Pause();
}

void TweenHandle::DoPlay() {
    TweenCore* core = LiveRoot("Play");
    if (core == nullptr) return;
    TweenManager::CallScope scope(*core->manager);
    core->Play();
}

}  // namespace Platform::Tween::detail
