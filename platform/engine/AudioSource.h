#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/AudioBackend.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrequencyAnalyzer.h"

namespace Platform::Engine {

class AudioMixerGroup;

// A source of sound on an object: its clip, volume (0..1), pitch, stereo pan (-1..1), loop flag,
// priority (0 most important .. 256, 128 by default), play-on-awake flag and the mixer group it
// outputs to. Play starts the clip from its beginning on a voice of the engine's audio back end
// (AudioEngine), replacing the voice it had; PlayOneShot plays a clip once on a voice of its own,
// so one-shots overlap on one source, at the source's volume times the scale. Changes of volume,
// pan, pitch and loop apply at once to the playing voices, the mixer group's gain and the
// listener's volume with them. Stop ends the clip and the one-shots, Pause and UnPause hold and
// resume them. A source with a priority too low for a free voice plays nothing. Copies keep the
// settings and do not play; a destroyed source stops. Main thread only.
class AudioSource final : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    float PanStereo() const { return pan_; }
    void SetPanStereo(float pan);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The clip sounds (started, not ended, stopped or paused).
    bool IsPlaying() const;
    // The play position of the clip, in seconds (0 when not playing).
    float Time() const;
    // One-shots still sounding.
    int PlayingOneShots() const;
    // The magnitude spectrum of what the source's clip plays now on output channel `channel` (0 left,
    // 1 right): the newest 2 x spectrum.size() samples of its voice as the back end plays them,
    // weighed by `window` (FrequencyAnalyzer; bin k is k x AudioEngine::OutputSampleRate() / (2 x size)).
    // All zero, and false, while the clip does not sound, for a channel the output has not, or a
    // size FrequencyAnalyzer refuses. One-shots are not in it. Allocates only on a first, larger call.
    bool GetSpectrumData(std::span<float> spectrum, int channel, FFTWindow window) const;

    // Sends the current settings to the playing voices (the engine calls it when a mixer
    // parameter or the listener's volume changes).
    void ApplySettings();
    // The back end changed: the voices are gone.
    void ForgetVoices();

    void Awake() override;
    void OnDestroy() override;

private:
    struct OneShot {
        int voice = 0;
        float scale = 1;
    };

    VoiceSettings Settings(float scale) const;
    void Prune() const;
    void TrackWhilePlaying();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float pan_ = 0;
    bool loop_ = false;
    int priority_ = 128;
    bool playOnAwake_ = false;
    AudioMixerGroup* group_ = nullptr;

    int voice_ = 0;
    bool paused_ = false;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace Platform::Engine
