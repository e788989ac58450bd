/*
 * Checks the spectrum calculation first on bare sample vectors, then on sound played through an
 * audio source. Generated sine tones give results that can be worked out by hand: the frequency
 * fixes the bin of the peak and the amplitude fixes its height. The source tests take their
 * samples from the recording back end, whose time moves with Step, and in one case from the SDL
 * mixer, which runs in real time and has to be polled. The audio engine and mixer are global
 * state, so the fixture resets them before and after each of its tests.
 */
#include "platform/engine/FrequencyAnalyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RecordingAudioBackend.h"
#include "platform/engine/SdlMixerAudioBackend.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

// The phase starts at zero, so the first sample is 0. The angle is computed in double and narrowed
// to float only at the end, which keeps long tones accurate.
std::vector<float> Sine(double frequency, int rate, std::size_t count, double amplitude = 1) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
    }
    return samples;
}

// Gives the index of the first largest value. A spectrum of equal values, such as all zeros, gives
// 0, and so does an empty one, so check that the spectrum is not empty before using the result as
// an index.
std::size_t Peak(const std::vector<float>& spectrum) {
    return static_cast<std::size_t>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

TEST(FrequencyAnalyzerTest, ASineOnABinPeaksThereAtAboutHalfItsAmplitudeWhateverTheWindow) {
    // Bin 20 of 512 at 48 kHz: 20 x 48000 / 1024 Hz.
    const auto samples = Sine(20 * 48000.0 / 1024, 48000, 1024);
    // The tone is 937.5 Hz and fits exactly 20 periods into the 1024 samples, so even the
    // rectangular window shows no spill into other bins.
    for (FFTWindow window : {FFTWindow::Rectangular, FFTWindow::Hanning, FFTWindow::BlackmanHarris}) {
        std::vector<float> spectrum(512);
        ASSERT_TRUE(FrequencyAnalyzer::Compute(samples, spectrum, window));
        EXPECT_EQ(Peak(spectrum), 20u);
        // The windows let through different shares of the signal, yet the height must be the same,
        // so the result has to be scaled for the window used.
        EXPECT_NEAR(spectrum[20], 0.5f, 0.02f);
        // Far from the tone the Blackman-Harris window leaves almost nothing.
        if (window == FFTWindow::BlackmanHarris) {
            EXPECT_LT(spectrum[100], 1e-4f);
        }
    }
}

TEST(FrequencyAnalyzerTest, SilenceIsZeroAndABadSizeIsRefusedWithZeros) {
    // The buffer starts at 7 so that the zeros checked below must have been written by Compute.
    std::vector<float> spectrum(512, 7.0f);
    ASSERT_TRUE(FrequencyAnalyzer::Compute(std::vector<float>(1024, 0.0f), spectrum, FFTWindow::BlackmanHarris));
    EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);
    // The refused sizes are 500, which is no power of two; 32 and 16384, which are powers of two
    // with twice as many samples but out of range; and 512 bins with 512 samples instead of 1024.
    const struct {
        std::size_t bins, samples;
    } refused[] = {{500, 1000}, {32, 64}, {16384, 32768}, {512, 512}};
    for (const auto& size : refused) {
        std::vector<float> out(size.bins, 3.0f);
        // The constant input would give a non-zero bin 0 if the transform ran, so an all-zero
        // output shows that the refusal clears the buffer.
        EXPECT_FALSE(FrequencyAnalyzer::Compute(std::vector<float>(size.samples, 1.0f), out, FFTWindow::Hamming)) << size.bins;
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    }
    // The Blackman-Harris window is all but closed at both ends and open in the middle.
    EXPECT_NEAR(FrequencyAnalyzer::Weight(FFTWindow::BlackmanHarris, 0, 1024), 0.00006f, 1e-5f);
    // With the usual coefficients the edge value is 0.35875 - 0.48829 + 0.14128 - 0.01168 =
    // 0.00006.
    EXPECT_NEAR(FrequencyAnalyzer::Weight(FFTWindow::BlackmanHarris, 1023, 1024), 0.00006f, 1e-5f);
    EXPECT_GT(FrequencyAnalyzer::Weight(FFTWindow::BlackmanHarris, 512, 1024), 0.99f);
}

class SourceSpectrumTest : public Tests::EngineFixture {
protected:
    // The reset comes before the first Step, so that frame already runs on fresh audio state.
    SourceSpectrumTest() {
        AudioEngine::ResetForTests();
        AudioMixer::ResetForTests();
        Step();
    }
    ~SourceSpectrumTest() override {
        AudioEngine::ResetForTests();
        AudioMixer::ResetForTests();
    }

    // The amplitude of 0.8 becomes a 16-bit peak of about 26213 (0.8 x 32767, cut to a whole
    // number), which leaves headroom below the limit.
    static std::shared_ptr<const AudioClip> Tone(double frequency, int rate, double seconds) {
        const auto wave = Sine(frequency, rate, static_cast<std::size_t>(seconds * rate), 0.8);
        std::vector<std::int16_t> samples(wave.size());
        std::transform(wave.begin(), wave.end(), samples.begin(), [](float v) { return static_cast<std::int16_t>(v * 32767); });
        return AudioClip::FromSamples("Tone", rate, samples);
    }
    // The clip lasts one second, so a test that does not loop it has to look at the spectrum
    // within that second.
    AudioSource& PlayTone(double frequency, int rate, bool loop = false) {
        AudioSource& source = GameObject::Create("Music").AddComponent<AudioSource>();
        source.SetClip(Tone(frequency, rate, 1.0));
        source.SetLoop(loop);
        source.Play();
        return source;
    }
};

TEST_F(SourceSpectrumTest, APlayingSourceShowsItsClipsToneAtTheOutputRateAndNothingOnceStopped) {
    // 1500 Hz at 48 kHz output falls on bin 1500 / 46.875 = 32; the clip's own rate does not matter.
    for (int outputRate : {48000, 44100}) {
        AudioEngine::Recording()->SetOutputSampleRate(outputRate);
        EXPECT_EQ(AudioEngine::OutputSampleRate(), outputRate);
        AudioSource& source = PlayTone(1500, 22050);
        // A quarter of a second is 12000 output samples at 48 kHz, well over the 1024 needed, so
        // the block holds nothing but tone.
        Step(0.25);
        std::vector<float> spectrum(512);
        ASSERT_TRUE(source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
        // At 44.1 kHz a bin is about 43.07 Hz wide, which puts the tone at 34.8, between two bins;
        // hence the tolerance of one bin.
        const double expected = 1500.0 / (outputRate * 0.5 / 512);
        EXPECT_NEAR(static_cast<double>(Peak(spectrum)), expected, 1.0) << outputRate;
        // Half of the clip's amplitude of 0.8 is 0.4; the margin allows for a tone that falls
        // between bins and reads lower.
        EXPECT_NEAR(spectrum[Peak(spectrum)], 0.4f, 0.08f);
        source.Pause();
        // A paused source refuses and clears the buffer, so the previous spectrum does not linger.
        // After UnPause it answers again without a further Step.
        EXPECT_FALSE(source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
        EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);
        source.UnPause();
        EXPECT_TRUE(source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
        EXPECT_FALSE(source.GetSpectrumData(spectrum, 2, FFTWindow::BlackmanHarris)) << "no third channel";
        source.Stop();
        EXPECT_FALSE(source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
    }
}

TEST_F(SourceSpectrumTest, TheFirstBlockOfAClipIsPaddedWithSilenceAndALoopWrapsToItsStart) {
    AudioSource& source = PlayTone(3000, 48000, true);
    std::vector<float> samples(1024);
    ASSERT_TRUE(AudioEngine::Backend().VoiceSamples(1, 0, samples));
    // The last sample is left out, so the check does not depend on whether the block ends just
    // before the clip's first sample or on it.
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end() - 1), 0.0f) << "nothing was played before the start";
    Step(1.5);   // half a second into the second pass
    ASSERT_TRUE(source.IsPlaying());
    ASSERT_TRUE(AudioEngine::Backend().VoiceSamples(1, 0, samples));
    // At 48 kHz a 3000 Hz period is 16 samples, so the block holds 64 periods and reaches the full
    // 0.8 unless the loop failed to wrap.
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.7f);
}

// The SDL2_mixer back end on SDL's dummy driver mixes in real time without a sound card: the tone's
// spectrum comes from the samples the channel really played.
TEST_F(SourceSpectrumTest, TheMixerBackEndsSpectrumIsMadeOfWhatItsChannelPlayed) {
    // SDL reads this variable when its audio opens, so it must be set before Open. It applies to
    // the whole process and is removed straight after, so that later openings are not affected.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto backend = SdlMixerAudioBackend::Open(44100, 512, &why);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(backend) << why;
    AudioEngine::Use(std::move(backend));
    EXPECT_EQ(AudioEngine::OutputSampleRate(), 44100);
    // The tone loops because the polling below can take 100 x 20 ms = 2 s, longer than the
    // one-second clip.
    AudioSource& source = PlayTone(2000, 44100, true);
    std::vector<float> spectrum(512);
    bool heard = false;
    for (int i = 0; i < 100 && !heard; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The first blocks may hold little or no sound, so the loop waits for a clear peak; 0.05
        // is far below the 0.4 of a full block.
        heard = source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris) && spectrum[Peak(spectrum)] > 0.05f;
    }
    ASSERT_TRUE(heard);
    EXPECT_NEAR(static_cast<double>(Peak(spectrum)), 2000.0 / (44100 * 0.5 / 512), 1.0);
    source.Stop();
    EXPECT_FALSE(source.GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
    AudioEngine::Use(nullptr);
}

}  // namespace
}  // namespace Platform::Engine
