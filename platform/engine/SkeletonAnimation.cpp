#include "platform/engine/SkeletonAnimation.h"

#include <cmath>

#include "platform/engine/Application.h"

namespace Platform::Engine {

float SkeletonAnimation::GetMix(const std::string& from, const std::string& to) const {
    const auto found = mixes_.find({from, to});
    return found != mixes_.end() ? found->second : 0.0f;
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop, bool reverse) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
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
    if (current_.empty() || complete_) return;
    const float step = seconds * TimeScale;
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
    }
}

void SkeletonAnimation::Update() {
    const Application& app = Application::Current();
    Advance(static_cast<float>(UseUnscaledTime ? app.UnscaledDeltaTime() : app.DeltaTime()));
}

}  // namespace Platform::Engine
