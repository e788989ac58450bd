// The music row's spectrum bars: silence, the highest heights the default gains allow, the bins of
// each band at the two common output rates, the decay of a band's highest level, the smoothing and a
// missing bar, on tones played through the engine's recording back end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/animations/AudioVisualizer.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RecordingAudioBackend.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using namespace Platform::Engine;

class AudioVisualizerTest : public Tests::GameFixture {
protected:
    AudioVisualizerTest() { AudioEngine::ResetForTests(); }
    ~AudioVisualizerTest() override { AudioEngine::ResetForTests(); }

    AudioVisualizer& NewVisualizer(bool missingMiddle = false) {
        GameObject& object = GameObject::Create("Visualizer");
        object.AddComponent<RectTransform>();
        auto& visualizer = object.AddComponent<AudioVisualizer>();
        for (int i = 0; i < 3; ++i) {
            GameObject& bar = GameObject::Create("Bar");
            auto& rect = bar.AddComponent<RectTransform>();
            rect.SetSizeDelta({4, 40});
            visualizer.bars.push_back(missingMiddle && i == 1 ? nullptr : &rect);
        }
        return visualizer;
    }
    // A loud looping clip of the given tones (Hz), each at the same amplitude, at the output's rate,
    // played for a tenth of a second so that the spectrum's block is full of it.
    AudioSource& Play(const std::vector<double>& tones) {
        const int rate = AudioEngine::OutputSampleRate();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(rate) * 2);   // no wrap of the loop in a test
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double value = 0;
            for (double tone : tones) value += std::sin(2 * std::numbers::pi * tone * static_cast<double>(i) / rate);
            samples[i] = static_cast<std::int16_t>(30000 * value / static_cast<double>(tones.size()));
        }
        AudioSource& source = GameObject::Create("Music").AddComponent<AudioSource>();
        source.SetClip(AudioClip::FromSamples("Tones", rate, samples));
        source.SetLoop(true);
        source.Play();
        Step(0.1);
        return source;
    }
    // A tone on spectrum bin k at the output's rate (no leakage into the other bands).
    static double OnBin(int k) { return AudioEngine::OutputSampleRate() / 1024.0 * k; }
    static float Height(const AudioVisualizer& visualizer, int i) {
        return visualizer.bars[static_cast<std::size_t>(i)]->SizeDelta().y;
    }
};

TEST_F(AudioVisualizerTest, SilenceGivesEveryBarItsLeastHeightAndAStoppedSourceHoldsTheBars) {
    AudioVisualizer& visualizer = NewVisualizer();
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Height(visualizer, i), 5) << "set up at the least height";
    AudioSource& silent = GameObject::Create("Music").AddComponent<AudioSource>();
    silent.SetClip(AudioClip::FromSamples("Silence", 48000, std::vector<std::int16_t>(48000, 0)));
    silent.SetLoop(true);
    silent.Play();
    visualizer.SetAudioSource(&silent);
    for (int frame = 0; frame < 20; ++frame) Step(0.02);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(visualizer.targetHeights[static_cast<std::size_t>(i)], 5);
        EXPECT_FLOAT_EQ(Height(visualizer, i), 5);
    }
    // Not playing: nothing moves and the highest levels keep their value.
    silent.Stop();
    const std::vector<float> highest = visualizer.bandHighestValues;
    visualizer.Step(0.02f);
    EXPECT_EQ(visualizer.bandHighestValues, highest);
}

TEST_F(AudioVisualizerTest, TheDefaultGainsCapTheBarsAtTheirHighestAndTheMiddleOneSaturates) {
    AudioVisualizer& visualizer = NewVisualizer();
    Step();
    visualizer.SetAudioSource(&Play({OnBin(3), OnBin(20), OnBin(170)}));
    for (int frame = 0; frame < 40; ++frame) Step(0.02);
    // Each band is at its own highest level, so each target is its ceiling: 80 x 0.8 x 0.3 x 0.4 for
    // the bass, 80 for the middle (1.5 x its level saturates from two thirds of its highest on), and
    // 80 x 0.7 x 1.8 x 0.3 for the treble.
    EXPECT_NEAR(visualizer.targetHeights[0], 7.68f, 0.4f);
    EXPECT_FLOAT_EQ(visualizer.targetHeights[1], 80);
    EXPECT_NEAR(visualizer.targetHeights[2], 30.24f, 0.8f);
    EXPECT_NEAR(Height(visualizer, 1), 80, 0.5f) << "the bar has followed its target";
    for (int i = 0; i < 3; ++i) EXPECT_LE(visualizer.targetHeights[static_cast<std::size_t>(i)], 80);
}

TEST_F(AudioVisualizerTest, TheBinsOfEachBandFollowTheOutputRate) {
    AudioVisualizer& visualizer = NewVisualizer();
    Step();
    const struct {
        int rate, bin, band;
    } cases[] = {
        {48000, 1, -1}, {48000, 2, 0}, {48000, 5, 0}, {48000, 6, 1}, {48000, 85, 1}, {48000, 86, 2},
        {48000, 426, 2}, {48000, 427, -1}, {44100, 1, -1}, {44100, 2, 0}, {44100, 5, 0}, {44100, 6, 1},
        {44100, 92, 1}, {44100, 93, 2}, {44100, 464, 2}, {44100, 465, -1}, {44100, 511, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(visualizer.BandOf(c.bin, c.rate), c.band) << c.rate << " Hz, bin " << c.bin;
    // A tone of about 1000 Hz at 44.1 kHz sits in the middle band only: bass and treble stay at their least.
    AudioEngine::Recording()->SetOutputSampleRate(44100);
    visualizer.SetAudioSource(&Play({OnBin(23)}));
    for (int frame = 0; frame < 30; ++frame) Step(0.02);
    EXPECT_GT(visualizer.targetHeights[1], 70);
    EXPECT_LT(visualizer.targetHeights[0], 5.5f);
    EXPECT_LT(visualizer.targetHeights[2], 5.5f);
}

TEST_F(AudioVisualizerTest, AHighestLevelSinksToItsFloorInAbout919FramesAndTheSmoothingUsesTheTimeStep) {
    AudioVisualizer& visualizer = NewVisualizer();
    Step();
    AudioSource& silent = GameObject::Create("Music").AddComponent<AudioSource>();
    silent.SetClip(AudioClip::FromSamples("Silence", 48000, std::vector<std::int16_t>(48000, 0)));
    silent.SetLoop(true);
    silent.Play();
    visualizer.SetAudioSource(&silent);
    visualizer.bandHighestValues = {1, 1, 1};
    int frames = 0;
    while (visualizer.bandHighestValues[0] > AudioVisualizer::HighestFloor && frames < 2000) {
        visualizer.Step(0.016f);
        ++frames;
    }
    EXPECT_NEAR(frames, 919, 1);
    visualizer.Step(0.016f);
    EXPECT_FLOAT_EQ(visualizer.bandHighestValues[0], AudioVisualizer::HighestFloor);

    // Critically damped over the frame's time step: a longer step moves further, neither jumps.
    AudioSource& tone = Play({OnBin(20)});
    AudioVisualizer& shortStep = NewVisualizer();
    AudioVisualizer& longStep = NewVisualizer();
    shortStep.SetAudioSource(&tone);
    longStep.SetAudioSource(&tone);
    shortStep.Step(0.01f);
    longStep.Step(0.05f);
    EXPECT_FLOAT_EQ(shortStep.targetHeights[1], 80);
    EXPECT_GT(shortStep.currentHeights[1], 5);
    EXPECT_GT(longStep.currentHeights[1], shortStep.currentHeights[1]);
    const auto& third = longStep;
    EXPECT_LT(third.currentHeights[1], 80) << "no jump to the target";
}

TEST_F(AudioVisualizerTest, AMissingBarIsSkippedButStillGetsItsTarget) {
    AudioVisualizer& visualizer = NewVisualizer(true);
    Step();
    EXPECT_FLOAT_EQ(visualizer.currentHeights[1], 0) << "not set up";
    visualizer.SetAudioSource(&Play({OnBin(20)}));
    for (int frame = 0; frame < 10; ++frame) Step(0.02);
    EXPECT_GT(visualizer.targetHeights[1], 70);
    EXPECT_FLOAT_EQ(visualizer.currentHeights[1], 0);
    EXPECT_FLOAT_EQ(Height(visualizer, 0), visualizer.currentHeights[0]);
}

}  // namespace
}  // namespace Game
