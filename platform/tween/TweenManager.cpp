/*
 * Owns the root tweens, advances them each frame and releases them once they are killed. New cores
 * pass HasRoom and then Adopt, which counts them and appends them to roots_. A kill reports to
 * OnKilled, which lowers the count at once but parks the core in killed_ until the outermost
 * CallScope ends. Operations on many tweens work on a snapshot of roots_, since callbacks can
 * change that list.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/tween/detail/SequenceCore.h"

namespace Platform::Tween {

// Built on the first call and destroyed at process exit, where the destructor quietly kills what
// is left.
TweenManager& TweenManager::Default() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() { ReleaseAll(); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) {
        Log("Update: called again from inside an update; ignored");
        return;
    }
    // Declared before the flag guard and so destroyed after it: updating_ is already false when
    // killed tweens are released.
    CallScope scope(*this);
    struct Updating {
        bool& flag;
        explicit Updating(bool& f) : flag(f) { flag = true; }
        ~Updating() { flag = false; }
    } updating(updating_);

    // The comparison also turns NaN into 0.
    const double scaled = deltaTime > 0.0f ? deltaTime : 0.0;
    const double unscaled = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0;
    // Tweens made during this update are appended behind `count` and start with the next one.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count && i < roots_.size(); ++i) {  // a callback may Reset the manager
        // The copied pointer keeps the core alive, because a callback may grow or clear roots_
        // during Advance.
        const std::shared_ptr<detail::TweenCore> core = roots_[i];
        if (!core->active || core->parent != nullptr) continue;
        core->Advance((core->independentUpdate ? unscaled : scaled) * core->timeScale);
    }
    // Killed tweens and those taken over by a sequence stay listed until this sweep, which is why
    // other loops over roots_ test both conditions. The order of the remaining ones is kept.
    std::erase_if(roots_, [](const auto& core) { return !core->active || core->parent != nullptr; });
}

Sequence TweenManager::NewSequence() {
    if (!HasRoom()) return Sequence();
    auto core = std::make_shared<detail::SequenceCore>(*this);
    Adopt(core);
    return Sequence(std::move(core));
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The interval gives the sequence its length, and the callback lands at that end: a delay of 2
    // puts it at 2 seconds.
    return NewSequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// Conditions are tested when each entry's turn comes, so a tween killed by an earlier one's
// callback is neither touched nor counted. The snapshot's pointers keep every core alive through
// the loop.
template <class Action>
int TweenManager::ForTarget(const void* target, Action action) {
    if (target == nullptr) return 0;
    CallScope scope(*this);
    const auto snapshot = roots_;  // an action's callbacks may make or end tweens
    int reached = 0;
    for (const auto& core : snapshot) {
        if (!core->active || core->parent != nullptr || core->target != target) continue;
        action(*core);
        ++reached;
    }
    return reached;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& core) {
        // Completing has to come before the kill, which ends the tween.
        if (complete) core.Complete();
        core.Kill(true);
    });
}

int TweenManager::CompleteByTarget(const void* target) {
    return ForTarget(target, [](detail::TweenCore& core) { core.Complete(); });
}

int TweenManager::PauseByTarget(const void* target) {
    return ForTarget(target, [](detail::TweenCore& core) { core.Pause(); });
}

int TweenManager::PlayByTarget(const void* target) {
    return ForTarget(target, [](detail::TweenCore& core) { core.Play(); });
}

int TweenManager::KillById(int id, bool complete) {
    CallScope scope(*this);
    const auto snapshot = roots_;  // a killed tween's callbacks may make or end tweens
    int reached = 0;
    for (const auto& core : snapshot) {
        // No id is excluded here, unlike the null target above.
        if (!core->active || core->parent != nullptr || core->id != id) continue;
        if (complete) core->Complete();
        core->Kill(true);
        ++reached;
    }
    return reached;
}

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    return std::any_of(roots_.begin(), roots_.end(), [target](const auto& core) {
        return core->active && core->parent == nullptr && core->target == target;
    });
}

int TweenManager::KillAll(bool complete) {
    CallScope scope(*this);
    const auto snapshot = roots_;
    int reached = 0;
    for (const auto& core : snapshot) {
        if (!core->active || core->parent != nullptr) continue;
        if (complete) core->Complete();
        core->Kill(true);
        ++reached;
    }
    return reached;
}

void TweenManager::SetCapacity(int capacity) {
    // Lowering the capacity kills nothing. With 12 live tweens and a capacity of 10, new ones are
    // refused until the count falls to 9.
    capacity_ = std::max(capacity, 0);
    if (live_ < capacity_) capacityReported_ = false;
}

void TweenManager::SetLogSink(LogSink sink) { log_ = std::move(sink); }

void TweenManager::Log(std::string_view line) const {
    if (log_) {
        log_(line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed explicitly.
    std::fprintf(stderr, "[Tween] %.*s\n", static_cast<int>(line.size()), line.data());
}

// The log sink is kept; only tweens, capacity and defaults are reset.
void TweenManager::Reset() {
    ReleaseAll();
    capacity_ = DefaultCapacity;
    capacityReported_ = false;
    defaultEase_ = Ease::OutQuad;
    defaultAutoKill_ = true;
}

bool TweenManager::HasRoom() {
    if (live_ < capacity_) return true;
    if (!capacityReported_) {
        capacityReported_ = true;
        Log("The tween capacity of " + std::to_string(capacity_) +
            " is reached: no new tween is made until running tweens end");
    }
    return false;
}

void TweenManager::Adopt(const std::shared_ptr<detail::TweenCore>& core) {
    ++live_;
    // Only tweeners take the default ease; a sequence keeps the one its core was built with.
    if (core->kind == detail::TweenCore::Kind::Tweener) core->ease = defaultEase_;
    core->autoKill = defaultAutoKill_;
    roots_.push_back(core);
}

// Must run once per adopted core, or live_ drifts from the real count. The shared pointer holds
// the core until its release.
void TweenManager::OnKilled(detail::TweenCore& core) {
    --live_;
    if (live_ < capacity_) capacityReported_ = false;
    killed_.push_back(core.shared_from_this());
}

void TweenManager::ReleaseKilled() {
    while (!killed_.empty()) {
        // The batch is moved out first because a release may lead to more kills, which append to
        // killed_; the outer loop picks those up.
        auto batch = std::move(killed_);
        killed_.clear();
        for (const auto& core : batch) core->Release();
    }
}

void TweenManager::ReleaseAll() {
    // Raising the depth stops a CallScope opened inside Kill from releasing cores during the loop.
    // When Reset is called from a callback, the depth is still above 0 afterwards and the outer
    // scope does the release.
    ++depth_;
    for (const auto& core : roots_) core->Kill(false);
    --depth_;
    roots_.clear();
    if (depth_ == 0) ReleaseKilled();
}

}  // namespace Platform::Tween
