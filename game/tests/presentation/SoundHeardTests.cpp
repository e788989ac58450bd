/*
 * Plays effects and music through a real mixer and judges the result from the samples it produced.
 * Each test opens the disk-backed device first, triggers sounds on the manager or by a scene
 * event, then calls Mixed, which lets time pass, closes the device and hands back the samples.
 * After that call nothing more is captured, so every sound must be started before it. The checks
 * count samples over or at a threshold, so they tell heard from silent and unclipped from clipped,
 * not which clip played.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/context/ContextRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/MainThemeHelper.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SdlMixerAudioBackend.h"

namespace Game {
namespace {

// The sound manager on SDL2_mixer with SDL's disk audio driver: the mixed output is written to a
// file of 16-bit stereo samples, which the tests read back.
class SoundHeardTest : public Tests::GameFixture {
protected:
    // Both pools are built from the same template source but registered as separate types, so
    // effects and ambience draw from separate sets of sources.
    void InstallProject(Context& context) override {
        context.RegisterEvent<MenuSceneInitializedEvent>();
        context.RegisterEvent<GameSceneInitializedEvent>();
        context.RegisterEvent<ReinitializeMenuEvent>();
        context.RegisterEvent<TutorialSceneInitializedEvent>();
        context.RegisterEvent<SetChangeCompletedEvent>();
        context.Register<SettingsService>().FromNew();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<MainThemeHelper>().FromNew();
        auto& prefab = Platform::Engine::GameObject::CreateTemplate("AudioSource").AddComponent<Platform::Engine::AudioSource>();
        context.RegisterPool<Platform::Engine::AudioSource, AudioSourcePool>(&prefab).WithMinimumCount(5).NonLazy();
        context.RegisterPool<Platform::Engine::AudioSource, PersistentAmbientAudioSourcePool>(&prefab)
            .WithMinimumCount(5)
            .NonLazy();
        context.Register<SoundManager>().FromNew().NonLazy();
    }

    // The two variables have to be set before Open, because SDL reads the driver name and the
    // output file from the environment while it brings audio up. Returns void because a gtest
    // ASSERT can only be used in a function without a result.
    void OpenDiskAudio() {
        output_ = DataFolder() / "mixed.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        std::string why;
        auto backend = Platform::Engine::SdlMixerAudioBackend::Open(22050, 1024, &why);
        ASSERT_TRUE(backend) << why;
        Platform::Engine::AudioEngine::Use(std::move(backend));
    }
    // Lets SDL's audio thread mix for a while of real time, then closes the device.
    std::vector<std::int16_t> Mixed(double seconds) {
        // Each round advances the engine by 0.02 s and sleeps for 20 ms, so game time and the
        // audio thread's real time stay roughly together: 0.6 s gives 30 rounds.
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The device is closed before the file is opened for reading, so the mixer is no longer
        // writing to it. Clearing the variables then keeps the disk driver from being picked up by
        // later tests in the same process.
        Platform::Engine::AudioEngine::Use(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes make one sample, and an odd last byte is dropped by the division. Left and
        // right samples are interleaved, so the size counts both channels.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    // Counts samples beyond 200 on either side of zero; exactly 200 or -200 still counts as quiet.
    static std::size_t Loud(const std::vector<std::int16_t>& samples) {
        std::size_t loud = 0;
        for (std::int16_t s : samples) loud += (s > 200 || s < -200) ? 1 : 0;
        return loud;
    }

    std::filesystem::path output_;
};

TEST_F(SoundHeardTest, AWordFoundSoundAndTheMusicAreHeard) {
    OpenDiskAudio();
    Resolve<SoundManager>().PlayWordCorrect();
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    const auto samples = Mixed(0.6);
    ASSERT_GT(samples.size(), 22050u / 2);
    EXPECT_GT(Loud(samples), 2000u);
}

TEST_F(SoundHeardTest, MutedEffectsAreSilent) {
    OpenDiskAudio();
    Resolve<SoundManager>().SetSfxVolume(0);
    Resolve<SoundManager>().PlayWordCorrect();
    Resolve<SoundManager>().PlayButtonPressed();
    const auto samples = Mixed(0.4);
    // An empty file would also have no loud samples, so the length check is what gives the silence
    // below its meaning.
    ASSERT_GT(samples.size(), 1000u);
    EXPECT_EQ(Loud(samples), 0u);
}

// The tutorial's music with the loudest effects of a level started together on top of it, each at
// full volume: the mix keeps its headroom, and no sample reaches full scale.
TEST_F(SoundHeardTest, TheMusicWithTheLoudestEffectsTogetherNeverClips) {
    OpenDiskAudio();
    auto& sound = Resolve<SoundManager>();
    Project().SendEvent(TutorialSceneInitializedEvent{}, nullptr);
    // 30 frames of 0.02 s advance the engine by 0.6 s without sleeping, so the effects start on
    // music that is already up.
    StepFrames(30, 0.02);   // the music's fade-in
    sound.PlayWordCorrect();
    sound.PlayLetterSelect();
    sound.PlayExtraWord();
    sound.PlayHintUse();
    sound.PlayButtonPressed();
    const auto samples = Mixed(1.2);
    ASSERT_GT(samples.size(), 22050u);
    EXPECT_GT(Loud(samples), 10000u);
    std::size_t clipped = 0;
    // The limit is the same on both sides, so -32768 and -32767 both count as full scale.
    for (std::int16_t s : samples) clipped += (s >= 32767 || s <= -32767) ? 1 : 0;
    EXPECT_EQ(clipped, 0u);
}

}  // namespace
}  // namespace Game
