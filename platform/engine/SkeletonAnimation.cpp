#include "platform/engine/SkeletonAnimation.h"

#include <cmath>

#include "platform/engine/Application.h"

namespace Platform::Engine {

float SkeletonAnimation::GetMix(const std::string& from, const std::string& to) const {
    const auto found = mixes_.find({from, to});
    return found != mixes_.end() ? found->second : 0.0f;
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop, bool reverse) {
    if (!animations_.contains(name)) return false;
    queue_.clear();
    return Start(name, loop, reverse);
}

bool SkeletonAnimation::QueueAnimation(const std::string& name, bool loop, float delay, bool reverse) {
    if (!animations_.contains(name)) return false;
    if (current_.empty() && queue_.empty()) elapsed_ = 0.0f;
    queue_.push_back({name, loop, reverse, delay});
    return true;
}

bool SkeletonAnimation::Start(const std::string& name, bool loop, bool reverse) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
    elapsed_ = 0.0f;
    previous_ = current_;
    mixDuration_ = previous_.empty() ? 0.0f : GetMix(previous_, name);
    mixTime_ = 0.0f;
    current_ = name;
    duration_ = found->second;
    loop_ = loop;
    reverse_ = reverse;
    complete_ = false;
    time_ = reverse ? duration_ : 0.0f;
    return true;
}

void SkeletonAnimation::ClearTrack() {
    queue_.clear();
    elapsed_ = 0.0f;
    previous_.clear();
    current_.clear();
    duration_ = time_ = mixDuration_ = mixTime_ = 0.0f;
    complete_ = false;
}

float SkeletonAnimation::MixAlpha() const {
    if (current_.empty()) return 0.0f;
    if (mixDuration_ <= 0.0f) return 1.0f;
    return std::fmin(1.0f, mixTime_ / mixDuration_);
}

void SkeletonAnimation::Advance(float seconds) {
    const float step = seconds * TimeScale;
    elapsed_ += step;
    // The next queued animation whose time has come takes the track, with what is left of the step.
    while (!queue_.empty()) {
        const Queued& next = queue_.front();
        const bool due = next.delay > 0.0f ? elapsed_ >= next.delay : (current_.empty() || complete_);
        if (!due) break;
        const float over = next.delay > 0.0f ? elapsed_ - next.delay : 0.0f;
        const Queued entry = next;
        queue_.pop_front();
        Start(entry.name, entry.loop, entry.reverse);
        if (over > 0.0f && TimeScale != 0.0f) {
            Advance(over / TimeScale);
            return;
        }
    }
    if (current_.empty() || complete_) return;
    mixTime_ += step;
    if (duration_ <= 0.0f) {
        time_ = 0.0f;
    } else if (!reverse_) {
        time_ += step;
        if (time_ >= duration_) time_ = loop_ ? std::fmod(time_, duration_) : duration_;
    } else {
        time_ -= step;
        if (time_ <= 0.0f) time_ = loop_ ? duration_ + std::fmod(time_, duration_) : 0.0f;
    }
    const bool atEnd = !loop_ && (reverse_ ? time_ <= 0.0f : time_ >= duration_);
    if (atEnd) {
        complete_ = true;
        if (onComplete_) onComplete_(current_);
        // What waits for this one's end follows on at once.
        if (!queue_.empty() && queue_.front().delay <= 0.0f) {
            const Queued entry = queue_.front();
            queue_.pop_front();
            Start(entry.name, entry.loop, entry.reverse);
        }
    }
}

void SkeletonAnimation::Update() {
    const Application& app = Application::Current();
    Advance(static_cast<float>(UseUnscaledTime ? app.UnscaledDeltaTime() : app.DeltaTime()));
}

}  // namespace Platform::Engine
