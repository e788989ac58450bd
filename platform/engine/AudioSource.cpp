/*
 * Turns a source's settings into voices on the engine's back end and keeps their ids: one for the
 * clip, a list for the one-shots. Play and PlayOneShot ask AudioEngine for a voice and register
 * the source, so that mixer and listener changes come back through ApplySettings. Starting and
 * stopping go through the engine, which counts voices, while pausing, updates and queries go
 * directly to the back end. Id 0 means no voice throughout.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <vector>

#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

// Voice ids, the pause flag and one-shots stay at their defaults, so two sources never own the
// same voice.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), pan_(other.pan_),
      loop_(other.loop_), priority_(other.priority_), playOnAwake_(other.playOnAwake_), group_(other.group_) {}

AudioSource::~AudioSource() {
    Stop();
    // The engine holds plain pointers, so a source must leave its list before its memory goes.
    AudioEngine::Untrack(this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
    ApplySettings();
}

void AudioSource::SetPanStereo(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

// The engine ranks a voice by the priority it was started with, so a change counts there from the
// next start.
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    group_ = group;
    ApplySettings();
}

VoiceSettings AudioSource::Settings(float scale) const {
    const float gain = (group_ != nullptr ? group_->Gain() : 1.0f) * AudioListener::Volume();
    // For example volume 0.5, scale 1, a group gain of 0.1 and listener volume 0.5 give 0.025. The
    // clamp matters because a one-shot's scale may exceed 1.
    return {std::clamp(volume_ * scale * gain, 0.0f, 1.0f), pan_, pitch_, loop_, priority_};
}

void AudioSource::Play() {
    if (GetGameObject().IsTemplate()) return;
    // Stopping the old voice first also frees its place for the new one.
    AudioEngine::StopVoice(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip_) return;
    voice_ = AudioEngine::StartVoice(clip_, Settings(1));
    TrackWhilePlaying();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || GetGameObject().IsTemplate()) return;
    Prune();
    VoiceSettings settings = Settings(volumeScale);
    // A looping source must not make its one-shots loop, or they would not end by themselves.
    settings.Loop = false;
    const int voice = AudioEngine::StartVoice(clip, settings);
    // The scale is kept so that ApplySettings can recompute this shot's volume later.
    if (voice != 0) oneShots_.push_back({voice, volumeScale});
    TrackWhilePlaying();
}

void AudioSource::Stop() {
    AudioEngine::StopVoice(voice_);
    voice_ = 0;
    paused_ = false;
    for (const OneShot& shot : oneShots_) AudioEngine::StopVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (voice_ != 0) AudioEngine::Backend().SetPaused(voice_, true);
    for (const OneShot& shot : oneShots_) AudioEngine::Backend().SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_ != 0) AudioEngine::Backend().SetPaused(voice_, false);
    for (const OneShot& shot : oneShots_) AudioEngine::Backend().SetPaused(shot.voice, false);
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && !paused_ && AudioEngine::Backend().IsActive(voice_);
}

// Unlike IsPlaying, this does not look at the source's pause flag.
float AudioSource::Time() const {
    if (voice_ == 0 || !AudioEngine::Backend().IsActive(voice_)) return 0;
    return static_cast<float>(AudioEngine::Backend().Position(voice_));
}

bool AudioSource::GetSpectrumData(std::span<float> spectrum, int channel, FFTWindow window) const {
    // Cleared first, so that the early returns below leave zeros rather than old values.
    std::fill(spectrum.begin(), spectrum.end(), 0.0f);
    const std::size_t bins = spectrum.size();
    // The bit test accepts only powers of two: 256 & 255 is 0, while 384 & 383 is 256 and is
    // refused.
    if (bins < static_cast<std::size_t>(FrequencyAnalyzer::MinBins) || bins > static_cast<std::size_t>(FrequencyAnalyzer::MaxBins) ||
        (bins & (bins - 1)) != 0 || !IsPlaying()) {
        return false;
    }
    // The buffer is per thread and only grows; the span below limits it to the part this call
    // needs.
    thread_local std::vector<float> samples;
    if (samples.size() < bins * 2) samples.resize(bins * 2);
    const std::span<float> block(samples.data(), bins * 2);
    if (!AudioEngine::Backend().VoiceSamples(voice_, channel, block)) return false;
    return FrequencyAnalyzer::Compute(block, spectrum, window);
}

int AudioSource::PlayingOneShots() const {
    Prune();
    return static_cast<int>(oneShots_.size());
}

// Const because PlayingOneShots is; the list is mutable for this purpose.
void AudioSource::Prune() const {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !AudioEngine::Backend().IsActive(shot.voice); });
}

void AudioSource::ApplySettings() {
    if (voice_ != 0) AudioEngine::Backend().Update(voice_, Settings(1));
    for (const OneShot& shot : oneShots_) {
        VoiceSettings settings = Settings(shot.scale);
        settings.Loop = false;
        AudioEngine::Backend().Update(shot.voice, settings);
    }
}

void AudioSource::ForgetVoices() {
    // Only the ids are dropped, with no stop calls, because the back end that owns them is being
    // replaced.
    voice_ = 0;
    oneShots_.clear();
}

// Repeated calls are harmless, as Track ignores a source it already has.
void AudioSource::TrackWhilePlaying() { AudioEngine::Track(this); }

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

// Ids are cleared here, so the destructor's own Stop finds nothing left to end.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Platform::Engine
