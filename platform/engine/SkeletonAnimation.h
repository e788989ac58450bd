#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SkeletonData.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"
#include "platform/engine/math/Affine2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// The skeletal animation player (the phoenix of the arena uses one): the skeleton's named
// animations with their lengths, one track that plays one animation at a time,
// looped or once, forwards or reversed, and mixes between pairs of animations. Setting an animation
// while another plays cross-fades from the old one over the pair's mix time (none by default): the
// new one's weight rises from 0 to 1 while the old one keeps its pose. The track advances every
// frame by the frame time times TimeScale (real time when UseUnscaledTime). A one-shot animation
// stops at its end (its start when reversed) and calls the completion listener once. Animations
// queued on the track start in turn, each a given delay after the one before it started (or when
// that one completes, for no delay); setting an animation drops the queue. With a skeleton
// (SetSkeletonData) the animations are the skeleton's, a skin picks each slot's rectangle, and
// ComputePose places every slot for the current frame: the current animation at its track time
// blended over the previous one's last pose by the mix, tinted by Color (alpha included). This is
// the player: it keeps the timeline and the pose; SkeletonRenderer draws the pose in the scene
// (the world variant) and SkeletonGraphic in the UI, each slot's picture tinted by its colour.
// Main thread only.
class SkeletonAnimation final : public Cloneable<SkeletonAnimation> {
public:
    // The skeleton's bones, slots, skins and animations; its animations replace any added by name.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    // The skin whose rectangles the slots show ("default" unless set); an unknown one answers false.
    bool SetSkin(const std::string& skin);
    const std::string& Skin() const { return skin_; }
    // Each slot's rectangle now, in draw order (slots without an attachment in the skin are left out).
    std::vector<SkeletonSlotPose> ComputePose() const;
    // Where the bone's origin stands now, in the skeleton's own units (none without that bone).
    std::optional<Vector2> BonePosition(const std::string& boneName) const;
    bool HasBone(const std::string& boneName) const;

    // Told after every advance of the tracks (each Update), once the pose is that of the new frame.
    Subscription OnUpdateComplete(std::function<void()> listener) { return notices_.updated.Add(std::move(listener)); }
    // Told when what is drawn is made anew (new skeleton data, another skin or a new entry on a
    // track), after it.
    Subscription OnRebuild(std::function<void()> listener) { return notices_.rebuilt.Add(std::move(listener)); }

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
    // Tracks above 0 each play one animation of the skeleton over the main track, once or looped,
    // advanced with it; track 0 is the main track (SetAnimation). Their animations pose over the
    // main track's, in track order: rotations and translations added, scales and slot colours
    // multiplied, on the bones and slots they key (a finished one-shot entry holds its end). False
    // for an unknown name. The
    // entry's own completion notice runs once when a one-shot entry reaches its end, unless another
    // entry has replaced it on its track first.
    bool SetTrackAnimation(int track, const std::string& name, bool loop, std::function<void()> onEntryComplete = {});
    // A track's own speed, multiplied with TimeScale (1 unless set).
    void SetTrackTimeScale(int track, float scale);
    float TrackTimeScale(int track) const;
    // The animation on a track, empty when none; and whether a one-shot one has reached its end.
    const std::string& TrackAnimation(int track) const;
    bool IsTrackComplete(int track) const;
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
    // The tint of every slot, alpha included.
    Color color{1, 1, 1, 1};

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
    // The component's own start hook stays callable beside the named-track start.
    using Component::Start;
    bool Start(const std::string& name, bool loop, bool reverse);
    // One step of the track time (the frame time times TimeScale).
    void AdvanceUpperTracks(float step);
    void AdvanceMainTrack(float step);

    // The bones' world placements for one animation at one time (none: the setup pose).
    void BoneLocals(const SkeletonData::Animation* animation, float time, std::vector<SkeletonData::Bone>& bones) const;
    // Every bone's placement in the skeleton for the current frame (the mix included), and the
    // current animation's data.
    std::vector<Affine2D> WorldBones(const SkeletonData::Animation*& current) const;

    struct UpperTrack {
        std::string name;
        float duration = 0.0f;
        float time = 0.0f;
        bool loop = false;
        bool complete = false;
        std::function<void()> onComplete;
    };

    // A copy of the player starts without listeners.
    struct Notices {
        Notices() = default;
        Notices(const Notices&) {}
        Notices& operator=(const Notices&) { return *this; }
        detail::CallbackList<> updated;
        detail::CallbackList<> rebuilt;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, UpperTrack> upperTracks_;
    std::map<int, float> trackTimeScales_;
    std::function<void()> mainEntryComplete_;
    Notices notices_;
    std::string skin_ = "default";
    float previousTime_ = 0.0f;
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
