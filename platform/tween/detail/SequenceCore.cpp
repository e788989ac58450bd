/*
 * Builds a timeline of child tweens and callbacks, then turns each position change of the sequence
 * into moves of those children. The building methods run first and are refused once the sequence
 * is nested or has moved. After that, GotoFull in the base class calls ApplyMove, which splits the
 * move by cycle and hands eased positions to MoveTimeline; that calls GotoFull on the children, so
 * nested sequences recurse. timeline_ remembers where the last move ended, and timelineFresh_
 * marks a cycle whose start has not been visited yet.
 */
#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

namespace Platform::Tween::detail {

SequenceCore::SequenceCore(TweenManager& owner) : TweenCore(owner, Kind::Sequence) {}

// The outer sequence stores an item's end when it is inserted, so a nested sequence that grew
// later would no longer fit its slot. Refusing nested sequences also stops two sequences from ever
// containing each other.
bool SequenceCore::CanChange(const char* what) const {
    if (parent == nullptr && !everMoved) return true;
    Log(std::string(what) + ": a sequence cannot change once it is inside another sequence or has started");
    return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!active || !tween || !tween->active) return false;
    if (!CanChange("Insert")) return false;
    if (tween.get() == this) {
        Log("Insert: a sequence cannot contain itself");
        return false;
    }
    if (tween->parent != nullptr) {
        Log("Insert: the tween is already inside a sequence");
        return false;
    }
    if (tween->everMoved) {
        Log("Insert: a tween that has started cannot be placed in a sequence");
        return false;
    }
    if (tween->manager != manager) {
        Log("Insert: the tween belongs to another tween manager");
        return false;
    }
    // The tween's own delay becomes part of its place; what follows joins at its real start.
    at = std::max(at, 0.0) + tween->delay;
    // With at 2, a delay of 0.5 and a full duration of 3, the item spans 2.5 to 5.5, and a
    // following Join starts at 2.5.
    lastInsert_ = at;
    tween->parent = this;
    tween->delay = 0.0;
    tween->elapsedDelay = 0.0;
    tween->delayComplete = true;
    tween->autoKill = false;
    // An endless child would make its end, and so this sequence's duration, infinite. This must
    // come before FullDuration() is read.
    if (tween->loops < 0) {
        tween->loops = 1;
        Log("Insert: a tween without end runs once inside a sequence");
    }
    const double end = at + tween->FullDuration();
    duration = std::max(duration, end);
    items_.push_back({at, end, tween, {}});
    return true;
}

bool SequenceCore::InsertCallback(double at, Callback callback) {
    if (!active || !CanChange("InsertCallback")) return false;
    at = std::max(at, 0.0);
    lastInsert_ = at;
    duration = std::max(duration, at);
    items_.push_back({at, at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(double interval) {
    if (!active || !CanChange("AppendInterval")) return false;
    // The gap's start is remembered, not its end: with duration 4, an interval of 1 makes a later
    // Join start at 4 and a later Append at 5.
    lastInsert_ = duration;
    duration += std::max(interval, 0.0);
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!active || !CanChange("PrependInterval")) return false;
    interval = std::max(interval, 0.0);
    lastInsert_ = 0.0;
    duration += interval;
    for (Item& item : items_) {
        item.start += interval;
        item.end += interval;
    }
    return true;
}

void SequenceCore::Release() {
    items_.clear();
    TweenCore::Release();
}

void SequenceCore::KillItems(bool fireOnKill) {
    // Runs after the sequence's own OnKill callbacks, since Kill invokes those first.
    for (Item& item : items_) {
        if (item.tween) item.tween->Kill(fireOnKill);
    }
}

void SequenceCore::ResetForReplay() {
    TweenCore::ResetForReplay();
    // Makes callbacks at the very start due again; without it a replay from 0 would treat them as
    // already passed.
    timelineFresh_ = true;
    for (Item& item : items_) {
        if (item.tween) item.tween->ResetForReplay();
    }
}

double SequenceCore::Eased(double rawTimeline) const {
    if (duration <= 0.0) return 0.0;
    // EaseFraction computes in float, so a linear sequence skips it and keeps the exact double
    // position.
    if (ease == Ease::Linear && !easeFunction) return rawTimeline;
    return duration * EaseFraction(rawTimeline);
}

// For a Yoyo sequence of duration 4 with linear ease, cycle 1 starts at 4 and ends at 0; with
// Restart it runs from 0 to 4 like the others.
double SequenceCore::CycleStart(std::int64_t loop) const {
    const bool mirrored = loopType == LoopType::Yoyo && loop % 2 != 0;
    return Eased(mirrored ? duration : 0.0);
}

double SequenceCore::CycleEnd(std::int64_t loop) const {
    const bool mirrored = loopType == LoopType::Yoyo && loop % 2 != 0;
    return Eased(mirrored ? 0.0 : duration);
}

void SequenceCore::ApplyMove(double from, double to, bool firstApply, bool fire) {
    // Before the first apply no earlier position counts, so the move begins in cycle 0.
    const CyclePoint a = firstApply ? CyclePoint{} : At(from);
    const CyclePoint b = At(to);
    const double target = Eased(TimelineOf(b));
    if (b.loop == a.loop) {
        MoveTimeline(target, fire);
        return;
    }
    if (b.loop > a.loop) {
        // Finish the current cycle, then run each new one from its start. Cycles skipped whole by
        // a long frame are not replayed: only the last full one before the target is.
        MoveTimeline(CycleEnd(a.loop), fire);
        // With duration 2, a move from 1 to 9 goes from cycle 0 to cycle 4: cycle 0 is finished,
        // cycles 1 and 2 are skipped, cycle 3 runs whole and cycle 4 runs to 1.
        std::int64_t loop = std::max(a.loop + 1, b.loop - 1);
        for (; active && loop <= b.loop; ++loop) {
            if (loopType == LoopType::Yoyo) {
                // Neighbouring Yoyo cycles meet at the same point, so a jump is needed only when
                // skipped cycles leave the timeline at the wrong end.
                if (timeline_ != CycleStart(loop)) MoveTimeline(CycleStart(loop), false);
            } else {
                MoveTimeline(CycleStart(loop), false);
                // Must follow the quiet jump, because MoveTimeline clears the flag. It lets
                // callbacks at 0 fire in the new cycle, even when the target is exactly 0.
                timelineFresh_ = true;
            }
            if (!active) return;
            MoveTimeline(loop < b.loop ? CycleEnd(loop) : target, fire);
        }
        return;
    }
    // Backwards into an earlier cycle: to the start of this one, quietly to the end of the target
    // cycle, then back to the target.
    MoveTimeline(CycleStart(a.loop), fire);
    if (!active) return;
    if (timeline_ != CycleEnd(b.loop)) MoveTimeline(CycleEnd(b.loop), false);
    if (!active) return;
    MoveTimeline(target, fire);
}

void SequenceCore::MoveTimeline(double to, bool fire) {
    const double from = timeline_;
    const bool fresh = timelineFresh_;
    timelineFresh_ = false;
    timeline_ = to;
    if (to > from || (fresh && to == from)) {
        // The items stay in place while the sequence is active (it cannot change once started, and
        // what a callback kills is released only after the callbacks), so indices are stable.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const double start = items_[i].start;
            const double end = items_[i].end;
            if (TweenCore* child = items_[i].tween.get()) {
                // Clamping brings a passed child to its exact end: for an item from 1 to 3, a move
                // from 0.5 to 2 sends it to 1, and a move from 0.5 to 5 sends it to 2.
                if (start <= to && end >= from) child->GotoFull(std::clamp(to - start, 0.0, end - start), fire);
            } else if (fire && start <= to && (start > from || (fresh && start >= from))) {
                const Callback callback = items_[i].callback;
                InvokeOne(callback);
            }
            // A callback or a failing child may have killed the sequence, and the remaining items
            // must then stay untouched.
            if (!active) return;
        }
    } else if (to < from) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            const double start = items_[i].start;
            const double end = items_[i].end;
            if (TweenCore* child = items_[i].tween.get()) {
                if (start <= from && end >= to) child->GotoFull(std::clamp(to - start, 0.0, end - start), fire);
            } else if (fire && start >= to && start < from) {
                const Callback callback = items_[i].callback;
                InvokeOne(callback);
            }
            if (!active) return;
        }
    }
}

}  // namespace Platform::Tween::detail
