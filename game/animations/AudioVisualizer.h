// Stand-in: draws the spectrum bars of an audio source (comes with the feature animations)
#pragma once

#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class AudioSource;
class CloneMap;
class Image;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the music row's spectrum bars: it keeps the audio source it reads and the bars'
// colour, and while that source plays it moves each bar's height between 20 % and 100 % of its
// full height on a fixed wave (the spectrum itself comes with the audio back end's analysis).
// The bars are set in the template; the source is not owned.
class AudioVisualizer final : public Platform::Engine::Cloneable<AudioVisualizer> {
public:
    void SetAudioSource(Platform::Engine::AudioSource* source) { audioSource = source; }
    Platform::Engine::AudioSource* AudioSource() const { return audioSource; }
    void SetBarColors(Platform::Engine::Color color);

    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::Image*> bars;
    float barHeight = 20;

private:
    Platform::Engine::AudioSource* audioSource = nullptr;
    float phase_ = 0;
};

}  // namespace Game
