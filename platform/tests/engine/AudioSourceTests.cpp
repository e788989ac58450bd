/*
 * Checks clip timing, volumes, voice limits and clip loading against a backend that records
 * voices, so the results can be read back as numbers. A test makes sources on new game objects,
 * moves playback on with Step and then asks the source or the backend what is sounding. The audio
 * engine and the mixers are process-wide, which is why the fixture resets them before and after
 * each test.
 */
#include "platform/engine/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RecordingAudioBackend.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Platform::Engine {
namespace {

class AudioSourceTest : public Tests::EngineFixture {
    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it covers both resets.
    Platform::Tests::RecordedCalls recordedCalls_;  // the ended voices are kept from here on

protected:
    AudioSourceTest() {
        AudioEngine::ResetForTests();
        AudioMixer::ResetForTests();
        Step();
    }
    // This body runs before the base fixture is torn down, so the resets happen while the
    // application still exists.
    ~AudioSourceTest() override {
        AudioEngine::ResetForTests();
        AudioMixer::ResetForTests();
    }

    // Builds a mono clip of constant samples. The count is cut to a whole number: 0.5 s gives
    // 11025 samples.
    static std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
        return AudioClip::FromSamples(name, 22050, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 1000));
    }
    AudioSource& NewSource() { return GameObject::Create("Source").AddComponent<AudioSource>(); }
    // Looked up on each call because a test may replace the backend; the one in use must be a
    // recording one.
    RecordingAudioBackend& Backend() { return *AudioEngine::Recording(); }
};

TEST_F(AudioSourceTest, AClipEndsAtItsLengthUnlessItLoopsAndPitchSpeedsItUp) {
    auto clip = Clip("Beep", 0.5);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4);
    AudioSource& once = NewSource();
    once.SetClip(clip);
    once.Play();
    AudioSource& fast = NewSource();
    fast.SetClip(clip);
    fast.SetPitch(2);
    fast.Play();
    AudioSource& looped = NewSource();
    looped.SetClip(clip);
    looped.SetLoop(true);
    looped.Play();
    // At pitch 2 the fast source has covered 0.6 s of its 0.5 s clip and is done, while the normal
    // one stands at 0.3.
    Step(0.3);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Time(), 0.3f, 1e-3);
    EXPECT_FALSE(fast.IsPlaying());
    // After 0.6 s in all, the looped source has wrapped once: 0.6 - 0.5 leaves 0.1.
    Step(0.3);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.1f, 1e-3);
    looped.Pause();
    Step(0.2);
    EXPECT_FALSE(looped.IsPlaying());
    looped.UnPause();
    EXPECT_NEAR(looped.Time(), 0.1f, 1e-3);
    // The listener's pause holds the position of a source that was not itself paused; playback
    // then resumes from 0.1.
    AudioListener::SetPause(true);
    Step(0.2);
    EXPECT_NEAR(looped.Time(), 0.1f, 1e-3);
    AudioListener::SetPause(false);
    Step(0.1);
    EXPECT_NEAR(looped.Time(), 0.2f, 1e-3);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheVolumeAndTheGroupsGain) {
    auto& mixer = AudioMixer::Named("Mix");
    AudioMixerGroup& ambient = mixer.AddGroup("Ambient", "AmbientVolume");
    AudioSource& source = NewSource();
    source.SetOutputAudioMixerGroup(&ambient);
    source.SetVolume(0.5f);
    // A shot's volume is the source's times its own: 0.5 × 1 and 0.5 × 0.5.
    source.PlayOneShot(Clip("A", 1), 1);
    source.PlayOneShot(Clip("B", 1), 0.5f);
    EXPECT_EQ(source.PlayingOneShots(), 2);
    auto sounding = Backend().Sounding();
    ASSERT_EQ(sounding.size(), 2u);
    EXPECT_FLOAT_EQ(sounding[0].Settings.Volume, 0.5f);
    EXPECT_FLOAT_EQ(sounding[1].Settings.Volume, 0.25f);
    // Group volume is in decibels and reaches shots already sounding. At -80 the gain is exactly
    // zero, not the 0.0001 the formula gives.
    EXPECT_TRUE(mixer.SetFloat("AmbientVolume", -80));
    EXPECT_FLOAT_EQ(Backend().Sounding()[0].Settings.Volume, 0.0f);
    // About -6.02 dB is a factor of one half, so the first shot falls from 0.5 to 0.25.
    EXPECT_TRUE(mixer.SetFloat("AmbientVolume", -6.0206f));
    EXPECT_NEAR(Backend().Sounding()[0].Settings.Volume, 0.25f, 1e-4);
    EXPECT_FALSE(mixer.SetFloat("Missing", 0));
    source.Stop();
    EXPECT_EQ(source.PlayingOneShots(), 0);
    EXPECT_TRUE(Backend().Sounding().empty());
}

TEST_F(AudioSourceTest, WhenVoicesRunOutTheLeastImportantGivesWay) {
    AudioEngine::Use(std::make_unique<RecordingAudioBackend>(2));
    auto clip = Clip("C", 2);
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy.
    const auto play = [&](int priority) -> AudioSource& {
        AudioSource& source = NewSource();
        source.SetClip(clip);
        source.SetPriority(priority);
        source.Play();
        return source;
    };
    // A lower number is more important. These two fill the backend's two voices, so each later
    // source must displace one or be refused.
    AudioSource& music = play(0);
    AudioSource& effect = play(128);
    AudioSource& lowly = play(200);     // less important than both: refused
    EXPECT_FALSE(lowly.IsPlaying());
    AudioSource& ambience = play(0);    // takes the effect's voice
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_EQ(AudioEngine::ActiveVoices(), 2);
}

TEST_F(AudioSourceTest, WavAndOggHeadersGiveTheClipsShape) {
    auto wav = Clip("W", 0.25);
    EXPECT_EQ(wav->Format(), AudioClip::Encoding::Wav);
    EXPECT_EQ(wav->Frequency(), 22050);
    EXPECT_EQ(wav->Channels(), 1);
    EXPECT_EQ(AudioClip::FromBytes("bad", {1, 2, 3}), nullptr);
    auto ogg = AudioClip::Load("Sounds/Music/Morning Pond");
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->Format(), AudioClip::Encoding::Ogg);
    EXPECT_EQ(ogg->Frequency(), 22050);
    EXPECT_NEAR(ogg->Length(), 64.0f, 0.01f);
    EXPECT_EQ(AudioClip::Load("Sounds/Music/Missing"), nullptr);
    // A path that climbs out with ".." gives null, just as a missing clip does.
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
}

}  // namespace
}  // namespace Platform::Engine
