#pragma once

#include <string>
#include <utility>

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {

// A source of sound on an object: the clip it plays (by resource name), its volume, loop flag and
// whether it is playing. This machine has no audio output, so nothing is heard; the state is kept
// so that the sound code and its tests see what would play. Copies keep the settings and do not
// play. Main thread only.
class AudioSource final : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other)
        : Cloneable(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace Platform::Engine
