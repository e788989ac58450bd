#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/AudioBackend.h"

namespace Platform::Engine {

// The audio back end that is heard: SDL2_mixer, one mixer channel per voice (32 channels), each
// with its volume (scaled by Headroom), stereo pan (constant sum: the far side falls as the pan moves), loop and pause;
// a pitch other than 1 plays a copy of the clip resampled once per clip and pitch step (0.01).
// Clips are decoded (WAV or Ogg Vorbis) on their first play and kept while the back end lives.
// Open answers nullptr with the reason when SDL's audio cannot start (no sound card and no
// SDL_AUDIODRIVER such as "dummy" or "disk"). The mixing runs on SDL's audio thread; every call
// here is on the main thread. Mixed blocks are counted (MixedBlocks) for the benchmarks. Each
// channel carries a tap on its effect chain that keeps the samples it last played, so a voice's
// spectrum (VoiceSamples) is made of what the device really plays of it.
//
// SDL2_mixer adds its channels and clamps the sum at full scale, so that a few loud clips at once
// (the music, an ambient bed, a word's chime and a letter's bell) would clip. Every channel is
// therefore played at Headroom times its volume: the sum of the game's loudest sounds together stays
// below full scale, and the player's device volume makes up the level.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    static constexpr int Channels = 32;
    static constexpr float Headroom = 0.4f;

    // Output: `frequency` Hz, 16-bit stereo, `blockFrames` frames per mixing block.
    static std::unique_ptr<SdlMixerAudioBackend> Open(int frequency, int blockFrames, std::string* failure = nullptr);
    ~SdlMixerAudioBackend() override;

    std::string_view Name() const override { return "sdl2_mixer"; }
    int MaxVoices() const override { return Channels; }
    int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Update(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    bool IsActive(int voice) override;
    double Position(int voice) override;
    void SetAllPaused(bool paused) override;
    int OutputSampleRate() const override { return Frequency(); }
    // Read from each channel's tap on the mixer's effect chain (the newest 8192 frames).
    bool VoiceSamples(int voice, int channel, std::span<float> out) override;

    int Frequency() const;
    std::uint64_t MixedBlocks() const;

private:
    struct Impl;
    explicit SdlMixerAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Engine
