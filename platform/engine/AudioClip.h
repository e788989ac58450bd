#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// A sound as packaged: a WAV (PCM) or Ogg Vorbis file kept encoded as it was read, with its name
// (the resource path's last segment), sample rate, channel count and length in seconds, read from
// the file's headers (no decoding here: the audio back end decodes it when it first plays it).
// Load finds "<path>.wav" or "<path>.ogg" among the packaged resources and answers nullptr for a
// missing or unreadable file; loaded clips are shared and cached by path until ReleaseUnused.
// FromSamples makes a clip of 16-bit mono samples in code (tests, benchmarks). Immutable, so any
// thread may read it once made; Load and the cache are main-thread only.
class AudioClip {
public:
    enum class Encoding { Wav, Ogg };

    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int frequency,
                                                        const std::vector<std::int16_t>& samples);
    // Forgets cached clips that nothing else holds.
    static void ReleaseUnused();

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    Encoding Format() const { return encoding_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Frames of samples readable without decoding: a 16-bit WAV's, else 0 (Ogg is decoded by the
    // back end only). PcmSample answers one of them in -1..1, 0 outside the clip or its channels.
    std::size_t PcmFrames() const { return pcmFrames_; }
    float PcmSample(std::size_t frame, int channel) const;

private:
    AudioClip() = default;

    std::string name_;
    std::vector<std::uint8_t> bytes_;
    Encoding encoding_ = Encoding::Wav;
    int frequency_ = 0;
    int channels_ = 0;
    float length_ = 0;
    std::size_t pcmOffset_ = 0;
    std::size_t pcmFrames_ = 0;
};

}  // namespace Platform::Engine
