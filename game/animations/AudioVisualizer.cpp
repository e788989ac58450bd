/*
 * Drives a row of bars from the spectrum of a playing audio source. Each frame Update passes the
 * frame time to Step, which sums spectrum bins into one band per bar, scales each band by its
 * recent peak and eases the bar's height towards the result. The per-bar lists run parallel to
 * bars and are sized once by SetUp, so bars must be filled before the first Start or Step and keep
 * its size afterwards.
 */
#include "game/animations/AudioVisualizer.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void AudioVisualizer::SetBarColors(Platform::Engine::Color color) {
    for (Platform::Engine::Image* image : barsImages) {
        if (image != nullptr) image->SetColor(color);
    }
}

void AudioVisualizer::Start() { SetUp(); }

void AudioVisualizer::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    const std::size_t count = bars.size();
    spectrumData.assign(SpectrumSize, 0.0f);
    targetHeights.assign(count, 0.0f);
    currentHeights.assign(count, 0.0f);
    falloffVelocity.assign(count, 0.0f);
    frequencyBandValues.assign(count, 0.0f);
    bandHighestValues.assign(count, 0.0f);
    audioProfile.assign(count, 0.0f);
    frequencyBands.assign(BandEdges.begin(), BandEdges.end());
    for (std::size_t i = 0; i < count; ++i) {
        // A bar beyond the end of Profile gets weight 0, so its level stays 0 whatever is playing.
        audioProfile[i] = i < Profile.size() ? Profile[i] : 0.0f;
        bandHighestValues[i] = HighestStart;
        if (bars[i] == nullptr) continue;
        bars[i]->SetSizeDelta({bars[i]->SizeDelta().x, minHeight});
        currentHeights[i] = targetHeights[i] = minHeight;
    }
}

// Bins spread evenly from 0 to half the sample rate, so 48000 Hz gives a range of 0 to 24000 Hz. A
// band includes its lower edge and excludes its upper one, so a bin on a shared edge counts once,
// in the higher band. Bins outside the edges, or in bands without a bar, give -1 and are dropped.
int AudioVisualizer::BandOf(int bin, int sampleRate) const {
    const float frequency = static_cast<float>(sampleRate) * 0.5f / static_cast<float>(SpectrumSize) * static_cast<float>(bin);
    for (std::size_t j = 0; j + 1 < frequencyBands.size() && j < frequencyBandValues.size(); ++j) {
        if (frequency >= frequencyBands[j] && frequency < frequencyBands[j + 1]) return static_cast<int>(j);
    }
    return -1;
}

void AudioVisualizer::Update() { Step(static_cast<float>(Platform::Engine::Application::Current().DeltaTime())); }

void AudioVisualizer::Step(float deltaTime) {
    SetUp();
    // While nothing plays the bars stay at their last height and the peaks do not decay.
    if (audioSource == nullptr || !audioSource->IsPlaying()) return;
    audioSource->GetSpectrumData(spectrumData, 0, Platform::Engine::FFTWindow::BlackmanHarris);
    // Bins are added up below, so the last frame's sums must go first.
    std::fill(frequencyBandValues.begin(), frequencyBandValues.end(), 0.0f);
    const int rate = Platform::Engine::AudioEngine::OutputSampleRate();
    for (int bin = 0; bin < SpectrumSize; ++bin) {
        const int band = BandOf(bin, rate);
        if (band >= 0) frequencyBandValues[static_cast<std::size_t>(band)] += spectrumData[static_cast<std::size_t>(bin)];
    }
    const std::size_t count = bars.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The peak is raised before the division, which keeps the ratio at 1 or less: a band of
        // 0.5 against a peak of 0.4 makes the peak 0.5 and the ratio 1.
        if (frequencyBandValues[i] > bandHighestValues[i]) bandHighestValues[i] = frequencyBandValues[i];
        float gain = i < bandSensitivities.size() ? bandSensitivities[i] : 1.0f;
        if (i == 0) gain *= bassCutoff;
        // A single bar is both first and last and gets both factors.
        if (i + 1 == count) gain *= trebleBoost;
        const float level = frequencyBandValues[i] / bandHighestValues[i] * audioProfile[i];
        // The clamp requires minHeight to be no greater than maxHeight.
        targetHeights[i] = std::clamp(maxHeight * (globalSensitivity * (gain * level)), minHeight, maxHeight);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (bars[i] == nullptr) continue;
        // The velocity is updated in place and carried to the next frame, so each bar needs its
        // own entry.
        currentHeights[i] = Platform::Engine::Mathf::SmoothDamp(currentHeights[i], targetHeights[i], falloffVelocity[i],
                                                                falloffSpeed, deltaTime);
        bars[i]->SetSizeDelta({bars[i]->SizeDelta().x, currentHeights[i]});
    }
    // Runs after the heights are set, so the lowered peaks first count in the next Step.
    for (float& highest : bandHighestValues) highest = std::max(highest * HighestDecay, HighestFloor);
}

void AudioVisualizer::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    // The loops take each pointer by reference so that Remap changes the list itself; otherwise a
    // copied visualizer would go on resizing the bars of the one it was copied from.
    for (Platform::Engine::RectTransform*& bar : bars) map.Remap(bar);
    for (Platform::Engine::Image*& image : barsImages) map.Remap(image);
}

}  // namespace Game
