/*
 * Runs animation clocks on numbered tracks and turns their current times into bone placements and
 * tinted slot regions. Each frame Update hands the elapsed time to Advance, which moves the upper
 * tracks, then the main track with its queue and crossfade, and then sends the updated notice.
 * Poses are computed only when asked for and are not cached: ComputePose and BonePosition go
 * through WorldBones, which samples the timelines at the stored times. The clocks use the
 * durations in animations_, while poses need data_, so tracks can run on without skeleton data and
 * simply yield no pose.
 */
#include "platform/engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Gradient.h"

namespace Platform::Engine {

namespace {

// The value of a timeline at `time`, linear between keys, held before the first and after the last.
SkeletonData::Key Sample(const std::vector<SkeletonData::Key>& keys, float time, SkeletonData::Key none) {
    // The caller passes the value that changes nothing: 0 where the result is added, 1 where it is
    // multiplied. Keys must be in order of time. With keys of 10 at 1 second and 20 at 3 seconds,
    // time 2.5 is three quarters along and gives 17.5.
    if (keys.empty()) return none;
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const SkeletonData::Key& a = keys[i - 1];
        const SkeletonData::Key& b = keys[i];
        const float span = b.time - a.time;
        const float f = span > 0 ? (time - a.time) / span : 1.0f;
        return {time, a.a + (b.a - a.a) * f, a.b + (b.b - a.b) * f};
    }
    return keys.back();
}

Color SampleColor(const std::vector<SkeletonData::ColorKey>& keys, float time) {
    // White leaves a tint unchanged when it is multiplied in.
    if (keys.empty()) return {1, 1, 1, 1};
    if (time <= keys.front().time) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Color& a = keys[i - 1].color;
        const Color& b = keys[i].color;
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
        return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    }
    return keys.back().color;
}

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

}  // namespace

// Records each duration by name in animations_, the table that the set and queue calls check. Null
// data ends the poses without a rebuilt notice and leaves the durations in place.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (data_ == nullptr) return;
    for (const auto& [name, animation] : data_->animations) animations_[name] = animation.duration;
    notices_.rebuilt.Invoke();
}

// An unknown skin, or a call without data, keeps the skin in use and sends no notice.
bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (data_ == nullptr || !data_->skins.contains(skin)) return false;
    skin_ = skin;
    notices_.rebuilt.Invoke();
    return true;
}

void SkeletonAnimation::BoneLocals(const SkeletonData::Animation* animation, float time,
                                   std::vector<SkeletonData::Bone>& bones) const {
    // Starts from the setup pose, because the keys are relative to it: a setup rotation of 30
    // keyed with 15 gives 45, a scale of 2 keyed with 1.5 gives 3. Without an animation the setup
    // pose stands. The caller must have checked that data_ is set.
    bones = data_->bones;
    if (animation == nullptr) return;
    for (const auto& [index, timelines] : animation->bones) {
        if (index < 0 || static_cast<std::size_t>(index) >= bones.size()) continue;
        SkeletonData::Bone& bone = bones[static_cast<std::size_t>(index)];
        bone.rotation += Sample(timelines.rotate, time, {0, 0, 0}).a;
        const SkeletonData::Key move = Sample(timelines.translate, time, {0, 0, 0});
        bone.x += move.a;
        bone.y += move.b;
        const SkeletonData::Key scale = Sample(timelines.scale, time, {0, 1, 1});
        bone.scaleX *= scale.a;
        bone.scaleY *= scale.b;
    }
}

// Blends in local space and only then chains the bones to their parents, so a change to a parent
// carries its children along. It also hands back the main track's animation, or nullptr, which
// ComputePose needs for the slot colours.
std::vector<Affine2D> SkeletonAnimation::WorldBones(const SkeletonData::Animation*& current) const {
    std::vector<Affine2D> world;
    current = nullptr;
    if (data_ == nullptr) return world;
    const auto find = [this](const std::string& name) -> const SkeletonData::Animation* {
        const auto found = data_->animations.find(name);
        return found != data_->animations.end() ? &found->second : nullptr;
    };
    current = current_.empty() ? nullptr : find(current_);
    const SkeletonData::Animation* previous = previous_.empty() ? nullptr : find(previous_);
    const float mix = MixAlpha();
    std::vector<SkeletonData::Bone> now;
    BoneLocals(current, time_, now);
    if (previous != nullptr && mix < 1.0f) {
        std::vector<SkeletonData::Bone> before;
        // The outgoing animation stays at the time it had when it was replaced; only the incoming
        // one moves. At a mix of 0.25, an x going from 10 to 20 is 12.5. Both lists are copies of
        // the same setup bones, so their indices match.
        BoneLocals(previous, previousTime_, before);
        for (std::size_t i = 0; i < now.size(); ++i) {
            now[i].x = Lerp(before[i].x, now[i].x, mix);
            now[i].y = Lerp(before[i].y, now[i].y, mix);
            now[i].rotation = Lerp(before[i].rotation, now[i].rotation, mix);
            now[i].scaleX = Lerp(before[i].scaleX, now[i].scaleX, mix);
            now[i].scaleY = Lerp(before[i].scaleY, now[i].scaleY, mix);
        }
    }
    // The upper tracks' animations over the main track's pose, track by track: their rotations and
    // translations added, their scales multiplied, on the bones they key.
    for (const auto& [track, upper] : upperTracks_) {
        const SkeletonData::Animation* over = find(upper.name);
        if (over == nullptr) continue;
        for (const auto& [index, timelines] : over->bones) {
            if (index < 0 || static_cast<std::size_t>(index) >= now.size()) continue;
            SkeletonData::Bone& bone = now[static_cast<std::size_t>(index)];
            bone.rotation += Sample(timelines.rotate, upper.time, {0, 0, 0}).a;
            const SkeletonData::Key move = Sample(timelines.translate, upper.time, {0, 0, 0});
            bone.x += move.a;
            bone.y += move.b;
            const SkeletonData::Key scale = Sample(timelines.scale, upper.time, {0, 1, 1});
            bone.scaleX *= scale.a;
            bone.scaleY *= scale.b;
        }
    }
    world.resize(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const SkeletonData::Bone& bone = now[i];
        const Affine2D local = Affine2D::From({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        // One pass is enough because a parent has to come before its children in the list. A bone
        // whose parent index is negative or not below its own is placed as a root.
        world[i] = bone.parent >= 0 && static_cast<std::size_t>(bone.parent) < i ? world[static_cast<std::size_t>(bone.parent)] * local : local;
    }
    return world;
}

// Gives the bone's origin in the skeleton's own space, or nothing without data or for an unknown
// name. Each call works out the whole skeleton again.
std::optional<Vector2> SkeletonAnimation::BonePosition(const std::string& boneName) const {
    if (data_ == nullptr) return std::nullopt;
    const int index = data_->FindBone(boneName);
    if (index < 0) return std::nullopt;
    const SkeletonData::Animation* current = nullptr;
    const std::vector<Affine2D> world = WorldBones(current);
    if (static_cast<std::size_t>(index) >= world.size()) return std::nullopt;
    return world[static_cast<std::size_t>(index)].offset;
}

bool SkeletonAnimation::HasBone(const std::string& boneName) const { return data_ != nullptr && data_->FindBone(boneName) >= 0; }

std::vector<SkeletonSlotPose> SkeletonAnimation::ComputePose() const {
    std::vector<SkeletonSlotPose> pose;
    if (data_ == nullptr) return pose;
    const SkeletonData::Animation* current = nullptr;
    const std::vector<Affine2D> world = WorldBones(current);
    const auto skin = data_->skins.find(skin_);
    const auto fallback = data_->skins.find("default");
    for (std::size_t s = 0; s < data_->slots.size(); ++s) {
        const SkeletonData::Slot& slot = data_->slots[s];
        const SkeletonData::Region* region = nullptr;
        // The chosen skin comes first and "default" fills in whatever it lacks, so a skin needs to
        // hold only the attachments it changes.
        for (const auto& candidate : {skin, fallback}) {
            if (region != nullptr || candidate == data_->skins.end()) continue;
            const auto bySlot = candidate->second.find(slot.name);
            if (bySlot == candidate->second.end()) continue;
            const auto found = bySlot->second.find(slot.attachment);
            if (found != bySlot->second.end()) region = &found->second;
        }
        // Slots with nothing to show are left out, so a position in the result is not a slot
        // index; the slot field carries that.
        if (region == nullptr || slot.bone < 0 || static_cast<std::size_t>(slot.bone) >= world.size()) continue;
        Color tint = Multiply(Multiply(slot.color, region->color), color);
        // Slot colours are not crossfaded: the main track's current animation tints alone, then
        // each upper track that keys this slot multiplies its own tint in.
        if (current != nullptr) {
            const auto timeline = current->slotColors.find(static_cast<int>(s));
            if (timeline != current->slotColors.end()) tint = Multiply(tint, SampleColor(timeline->second, time_));
        }
        for (const auto& [track, upper] : upperTracks_) {
            const auto over = data_->animations.find(upper.name);
            if (over == data_->animations.end()) continue;
            const auto timeline = over->second.slotColors.find(static_cast<int>(s));
            if (timeline != over->second.slotColors.end()) tint = Multiply(tint, SampleColor(timeline->second, upper.time));
        }
        SkeletonSlotPose placed;
        placed.slot = static_cast<int>(s);
        placed.placement = world[static_cast<std::size_t>(slot.bone)] * Affine2D::From({region->x, region->y}, region->rotation, {1, 1});
        placed.width = region->width;
        placed.height = region->height;
        placed.color = tint;
        placed.sprite = region->sprite;
        pose.push_back(std::move(placed));
    }
    return pose;
}

// A pair without an entry mixes for 0 seconds, which MixAlpha treats as an immediate switch.
float SkeletonAnimation::GetMix(const std::string& from, const std::string& to) const {
    const auto found = mixes_.find({from, to});
    return found != mixes_.end() ? found->second : 0.0f;
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop, bool reverse) {
    // Checked before the queue is cleared, so an unknown name changes nothing.
    if (!animations_.contains(name)) return false;
    queue_.clear();
    return Start(name, loop, reverse);
}

bool SkeletonAnimation::SetTrackAnimation(int track, const std::string& name, bool loop, std::function<void()> onEntryComplete) {
    if (track <= 0) {
        if (!SetAnimation(name, loop)) return false;
        // Stored after SetAnimation, because Start clears the notice of the entry it replaces.
        mainEntryComplete_ = std::move(onEntryComplete);
        return true;
    }
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
    // Replaces the track's entry outright, without a crossfade, and drops the old entry's notice
    // uncalled. The main track and its queue are not touched.
    upperTracks_[track] = UpperTrack{name, found->second, 0.0f, loop, false, std::move(onEntryComplete)};
    notices_.rebuilt.Invoke();
    return true;
}

void SkeletonAnimation::SetTrackTimeScale(int track, float scale) { trackTimeScales_[std::max(track, 0)] = scale; }

float SkeletonAnimation::TrackTimeScale(int track) const {
    const auto found = trackTimeScales_.find(std::max(track, 0));
    return found != trackTimeScales_.end() ? found->second : 1.0f;
}

// The result refers into the track's own state, so copy it before setting another animation there.
// A track with no entry gives an empty name.
const std::string& SkeletonAnimation::TrackAnimation(int track) const {
    static const std::string none;
    if (track <= 0) return current_;
    const auto found = upperTracks_.find(track);
    return found != upperTracks_.end() ? found->second.name : none;
}

bool SkeletonAnimation::IsTrackComplete(int track) const {
    if (track <= 0) return complete_;
    const auto found = upperTracks_.find(track);
    return found != upperTracks_.end() && found->second.complete;
}

// A positive delay counts from the start of the entry before it: with A queued at 2 and B at 3, B
// begins 3 seconds after A does. A delay of 0 or less waits for the current animation to complete,
// which a looping one never does.
bool SkeletonAnimation::QueueAnimation(const std::string& name, bool loop, float delay, bool reverse) {
    if (!animations_.contains(name)) return false;
    // With nothing playing or queued, the delay counts from this call, not from whenever the clock
    // was last reset.
    if (current_.empty() && queue_.empty()) elapsed_ = 0.0f;
    queue_.push_back({name, loop, reverse, delay});
    return true;
}

bool SkeletonAnimation::Start(const std::string& name, bool loop, bool reverse) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
    elapsed_ = 0.0f;
    // The old time and name are saved before they are overwritten, and the mix is looked up from
    // that saved name. The first animation on an empty track has nothing to blend from and gets no
    // mix.
    previousTime_ = time_;
    previous_ = current_;
    mixDuration_ = previous_.empty() ? 0.0f : GetMix(previous_, name);
    mixTime_ = 0.0f;
    current_ = name;
    duration_ = found->second;
    loop_ = loop;
    reverse_ = reverse;
    complete_ = false;
    // Reverse play runs from the full duration down to 0.
    time_ = reverse ? duration_ : 0.0f;
    mainEntryComplete_ = nullptr;   // the entry replaced keeps its notice to itself
    notices_.rebuilt.Invoke();
    return true;
}

// Empties the main track and its queue only, so poses fall back to the setup pose with the upper
// tracks still applied on top.
void SkeletonAnimation::ClearTrack() {
    queue_.clear();
    elapsed_ = 0.0f;
    previous_.clear();
    current_.clear();
    duration_ = time_ = mixDuration_ = mixTime_ = 0.0f;
    complete_ = false;
}

// The share of the current animation in the crossfade: 0.1 seconds into a mix of 0.4 gives 0.25.
// Without a mix it is 1 at once.
float SkeletonAnimation::MixAlpha() const {
    if (current_.empty()) return 0.0f;
    if (mixDuration_ <= 0.0f) return 1.0f;
    return std::fmin(1.0f, mixTime_ / mixDuration_);
}

// TimeScale applies to all tracks and each track's own scale on top of it. The updated notice goes
// last, so its listeners see the times after completions and queued starts.
void SkeletonAnimation::Advance(float seconds) {
    const float step = seconds * TimeScale;
    AdvanceUpperTracks(step);
    AdvanceMainTrack(step * TrackTimeScale(0));
    notices_.updated.Invoke();
}

void SkeletonAnimation::AdvanceUpperTracks(float step) {
    std::vector<std::pair<std::string, std::function<void()>>> ended;
    for (auto& [track, upper] : upperTracks_) {
        if (upper.complete || upper.duration <= 0.0f) continue;
        upper.time += step * TrackTimeScale(track);
        if (upper.time < upper.duration) continue;
        if (upper.loop) {
            upper.time = std::fmod(upper.time, upper.duration);
            continue;
        }
        upper.time = upper.duration;
        upper.complete = true;
        // The name is copied and the notice moved out because a callback may replace this entry
        // before its own turn comes.
        ended.emplace_back(upper.name, std::move(upper.onComplete));
        upper.onComplete = nullptr;
    }
    // The notices after the walk, so that they may set new entries.
    for (auto& [name, entry] : ended) {
        if (onComplete_) onComplete_(name);
        if (entry) entry();
    }
}

void SkeletonAnimation::AdvanceMainTrack(float step) {
    // This clock runs on after the animation completes, so a delayed entry can still come due;
    // Start sets it back to 0.
    elapsed_ += step;
    // The next queued animation whose time has come takes the track, with what is left of the step.
    while (!queue_.empty()) {
        const Queued& next = queue_.front();
        const bool due = next.delay > 0.0f ? elapsed_ >= next.delay : (current_.empty() || complete_);
        if (!due) break;
        // With a delay of 1 and the clock at 1.3, the new animation is already 0.3 seconds late,
        // so it is started and then advanced by 0.3 in a nested call, which may in turn start the
        // next entry.
        const float over = next.delay > 0.0f ? elapsed_ - next.delay : 0.0f;
        // Copied because pop_front destroys the element that next refers to, while Start still
        // needs its name.
        const Queued entry = next;
        queue_.pop_front();
        Start(entry.name, entry.loop, entry.reverse);
        if (over > 0.0f) {
            AdvanceMainTrack(over);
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
        // fmod keeps the sign of the time: at -0.3 with a duration of 2, a loop goes on from 1.7.
        // Without a loop the time stops at exactly 0, which the end test below relies on.
        if (time_ <= 0.0f) time_ = loop_ ? duration_ + std::fmod(time_, duration_) : 0.0f;
    }
    const bool atEnd = !loop_ && (reverse_ ? time_ <= 0.0f : time_ >= duration_);
    if (atEnd) {
        complete_ = true;
        // Taken out before the callbacks run, since either may start another animation and store a
        // new notice in the member. The old notice is still called, after the general one.
        std::function<void()> entry = std::move(mainEntryComplete_);
        mainEntryComplete_ = nullptr;
        if (onComplete_) onComplete_(current_);
        if (entry) entry();
        // What waits for this one's end follows on at once.
        if (!queue_.empty() && queue_.front().delay <= 0.0f) {
            const Queued entry = queue_.front();
            queue_.pop_front();
            Start(entry.name, entry.loop, entry.reverse);
        }
    }
}

// Callers that step the animation by hand can use Advance directly; this only chooses between
// scaled and unscaled frame time.
void SkeletonAnimation::Update() {
    const Application& app = Application::Current();
    Advance(static_cast<float>(UseUnscaledTime ? app.UnscaledDeltaTime() : app.DeltaTime()));
}

}  // namespace Platform::Engine
