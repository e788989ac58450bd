#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/engine/AudioClip.h"

namespace Platform::Engine {

// How one voice sounds: its gain 0..1 (source volume times mixer-group gain), stereo pan -1..1,
// pitch (a playback-rate factor), loop flag and priority (0 most important, 256 least).
struct VoiceSettings {
    float Volume = 1;
    float Pan = 0;
    float Pitch = 1;
    bool Loop = false;
    int Priority = 128;
};

// Where the audio sources' voices sound: one voice per playing clip (a source's clip or each of its
// one-shots). Voices are numbered from 1; 0 is "no voice" (refused). A voice ends by itself at the
// clip's end unless it loops; a paused voice keeps its place. AudioEngine owns the back end in use
// and keeps at most MaxVoices() voices, stealing from the least important. Main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    virtual int MaxVoices() const = 0;
    // Starts the clip at its beginning; 0 when it cannot play (no free channel, undecodable clip).
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Update(int voice, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // Started and not yet ended or stopped (a paused voice counts as playing here).
    virtual bool IsActive(int voice) = 0;
    // The play position in seconds of the clip.
    virtual double Position(int voice) = 0;
    // The listener's pause: every voice holds while set.
    virtual void SetAllPaused(bool paused) = 0;

    // The output's sample rate in Hz.
    virtual int OutputSampleRate() const = 0;
    // The newest out.size() samples of the voice's output channel (0 left, 1 right) as the device
    // plays them, at the output rate, the oldest first; zeros where fewer were played yet. False,
    // with `out` zero, for a voice that does not sound or a channel it has not.
    virtual bool VoiceSamples(int voice, int channel, std::span<float> out) = 0;
};

}  // namespace Platform::Engine
