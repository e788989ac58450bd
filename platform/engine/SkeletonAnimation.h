#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {

// A small stand-in of a skeletal animation player (the phoenix of the arena uses one): the
// skeleton's named animations with their lengths, one track that plays one animation at a time,
// looped or once, forwards or reversed, and mixes between pairs of animations. Setting an animation
// while another plays cross-fades from the old one over the pair's mix time (none by default): the
// new one's weight rises from 0 to 1 while the old one keeps its pose. The track advances every
// frame by the frame time times TimeScale (real time when UseUnscaledTime). A one-shot animation
// stops at its end (its start when reversed) and calls the completion listener once. Animations
// queued on the track start in turn, each a given delay after the one before it started (or when
// that one completes, for no delay); setting an animation drops the queue. No bones or
// pictures are drawn: the player keeps the timeline the rest of the game reads. Main thread only.
class SkeletonAnimation final : public Cloneable<SkeletonAnimation> {
public:
    // The skeleton's animations: name and length in seconds.
    void AddAnimation(std::string name, float duration) { animations_[std::move(name)] = duration; }
    bool HasAnimation(const std::string& name) const { return animations_.contains(name); }
    // The cross-fade time from `from` to `to` (0 unless set).
    void SetMix(const std::string& from, const std::string& to, float duration) { mixes_[{from, to}] = duration; }
    float GetMix(const std::string& from, const std::string& to) const;

    // Plays `name` from its start (from its end when `reverse`); an unknown name changes nothing and
    // answers false.
    bool SetAnimation(const std::string& name, bool loop, bool reverse = false);
    // Queues `name` to start `delay` seconds after the animation before it in the track started
    // (at once on an empty track after the delay); with a delay of 0 or less it starts when the
    // one before completes. An unknown name queues nothing and answers false.
    bool QueueAnimation(const std::string& name, bool loop, float delay, bool reverse = false);
    std::size_t QueuedCount() const { return queue_.size(); }
    // Stops the track: no animation, no pose, nothing queued.
    void ClearTrack();
    // Called once when a one-shot animation reaches its end (or start, reversed).
    void SetCompleteListener(std::function<void(const std::string&)> listener) { onComplete_ = std::move(listener); }

    const std::string& CurrentAnimation() const { return current_; }
    const std::string& PreviousAnimation() const { return previous_; }
    // Seconds into the current animation (counting down when reversed).
    float TrackTime() const { return time_; }
    // Seconds since the current animation started (or since the track was queued on while empty).
    float ElapsedTime() const { return elapsed_; }
    bool IsReversed() const { return reverse_; }
    bool IsComplete() const { return complete_; }
    // The current animation's weight in the pose: 1 once its mix has ended.
    float MixAlpha() const;

    float TimeScale = 1.0f;
    bool UseUnscaledTime = false;

    // Advances the track by `seconds` (times TimeScale); Update does it with the frame's time.
    void Advance(float seconds);
    void Update() override;

private:
    struct Queued {
        std::string name;
        bool loop = false;
        bool reverse = false;
        float delay = 0.0f;
    };
    bool Start(const std::string& name, bool loop, bool reverse);

    std::map<std::string, float> animations_;
    std::deque<Queued> queue_;
    float elapsed_ = 0.0f;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::function<void(const std::string&)> onComplete_;
    std::string current_;
    std::string previous_;
    float duration_ = 0.0f;
    float time_ = 0.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    bool loop_ = false;
    bool reverse_ = false;
    bool complete_ = false;
};

}  // namespace Platform::Engine
