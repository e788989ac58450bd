#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class AudioSource;
class CloneMap;
class Image;
class RectTransform;
struct Color;
}  // namespace Platform::Engine

namespace Game {

// The music row's three spectrum bars. Every frame while its audio source plays it reads the
// 512-bin spectrum of output channel 0 (Blackman-Harris window), sums the bins into three bands by
// frequency (60-250 Hz bass, 250-4000 Hz middle, 4000-20000 Hz treble, at the output's sample rate),
// measures each band against its own recent highest level (which sinks by 0.995 a frame to a floor
// of 0.01) and gives the bar a target height between minHeight and maxHeight; the bars follow their
// targets by critically damped smoothing over the frame's time step. While the source does not play
// the bars and the highest levels hold. Set-up runs once, before the first frame step (Start); a frame step
// allocates nothing. A missing bar rectangle gets a target but is not moved. The source is not owned.
class AudioVisualizer final : public Platform::Engine::Cloneable<AudioVisualizer> {
public:
    static constexpr int SpectrumSize = 512;
    static constexpr float HighestDecay = 0.995f;
    static constexpr float HighestFloor = 0.01f;
    static constexpr float HighestStart = 0.1f;

    void SetAudioSource(Platform::Engine::AudioSource* source) { audioSource = source; }
    Platform::Engine::AudioSource* AudioSource() const { return audioSource; }
    void SetBarColors(Platform::Engine::Color color);

    // The band (0 bass, 1 middle, 2 treble) bin `bin` feeds at `sampleRate`, or -1 when dropped.
    int BandOf(int bin, int sampleRate) const;

    void Start() override;
    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set by the template.
    std::vector<Platform::Engine::RectTransform*> bars;
    std::vector<Platform::Engine::Image*> barsImages;
    float maxHeight = 80;
    float minHeight = 5;
    float globalSensitivity = 1;
    float falloffSpeed = 0.1f;
    std::vector<float> bandSensitivities{0.8f, 1.5f, 0.7f};
    float bassCutoff = 0.3f;
    float trebleBoost = 1.8f;

    // Per-bar state (one entry per bar once set up) and the latest spectrum.
    std::vector<float> spectrumData;
    std::vector<float> targetHeights;
    std::vector<float> currentHeights;
    std::vector<float> falloffVelocity;
    std::vector<float> frequencyBandValues;
    std::vector<float> bandHighestValues;
    std::vector<float> audioProfile;
    std::vector<float> frequencyBands;

    // The frame step with a given time step (Update passes the frame's).
    void Step(float deltaTime);

private:
    static constexpr std::array<float, 4> BandEdges{60, 250, 4000, 20000};
    static constexpr std::array<float, 3> Profile{0.4f, 1.0f, 0.3f};

    void SetUp();

    Platform::Engine::AudioSource* audioSource = nullptr;
    bool setUp_ = false;
};

}  // namespace Game
