#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/context/ContextRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/animations/AudioVisualizer.h"
#include "game/haptics/VibrationManager.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SdlMixerAudioBackend.h"
#include "platform/engine/ui/RectTransform.h"

// The sound and haptics costs. BM_OneShotToChannel: a word-found effect from the sound manager's
// call to its voice on a channel of SDL2_mixer (SDL's dummy driver: no sound card), the clip decoded
// once before; the clock moves past the effect's cooldown between calls. BM_MixerBlock: the mixer's
// work for one block of 1024 stereo frames with 8 voices sounding (SDL's disk driver writing to
// /dev/null without waiting, so the audio thread mixes as fast as it can; the time per block is the
// wall time over the blocks mixed). BM_HapticQueueMerge: three LightImpact requests merged into
// the queued vibration. BM_SpectrumAndBars: one frame of the music row's bars: the 512-bin spectrum
// of a playing track (Blackman-Harris window, from the recording back end's samples), its three bands
// and the bars' smoothing.
namespace {

using Platform::Engine::AudioEngine;
using Platform::Engine::SdlMixerAudioBackend;

const bool typesRegistered = RegisterLayerTypesQuietly();

Platform::Engine::AudioSource& SourceTemplate() {
    static auto& prefab = Platform::Engine::GameObject::CreateTemplate("AudioSource").AddComponent<Platform::Engine::AudioSource>();
    return prefab;
}

void OpenSdl(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    if (std::string(driver) == "disk") {
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    std::string why;
    auto backend = SdlMixerAudioBackend::Open(22050, 1024, &why);
    if (!backend) throw std::runtime_error(why);
    AudioEngine::Use(std::move(backend));
}

void BM_OneShotToChannel(benchmark::State& state) {
    GameBench bench(
        [](Lanmere::Tandrel::Context& c) {
            c.RegisterPool<Platform::Engine::AudioSource, Game::AudioSourcePool>(&SourceTemplate()).WithMinimumCount(5);
            c.RegisterPool<Platform::Engine::AudioSource, Game::PersistentAmbientAudioSourcePool>(&SourceTemplate())
                .WithMinimumCount(5);
            c.Register<Game::SoundManager>().FromNew().NonLazy();
        },
        [](Lanmere::Tandrel::Context&) {});
    OpenSdl("dummy");
    auto& sound = bench.Resolve<Game::SoundManager>();
    sound.PlayWordCorrect();
    for (auto _ : state) {
        state.PauseTiming();
        bench.App().Step(0.06);
        state.ResumeTiming();
        sound.PlayWordCorrect();
    }
    AudioEngine::Use(nullptr);
}
BENCHMARK(BM_OneShotToChannel)->Iterations(FixedCount(2000));

void BM_MixerBlock(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    OpenSdl("disk");
    auto* backend = dynamic_cast<SdlMixerAudioBackend*>(&AudioEngine::Backend());
    std::vector<Platform::Engine::AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
        auto& source = Platform::Engine::GameObject::Create("Voice").AddComponent<Platform::Engine::AudioSource>();
        source.SetClip(Platform::Engine::AudioClip::Load(i % 2 == 0 ? "Sounds/Music/Morning Pond" : "Sounds/Ambient/Water"));
        source.SetLoop(true);
        source.SetVolume(0.3f);
        source.SetPanStereo(-1.0f + 0.25f * static_cast<float>(i));
        source.Play();
        sources.push_back(&source);
    }
    std::uint64_t blocks = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::uint64_t before = backend->MixedBlocks();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        blocks += backend->MixedBlocks() - before;
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["us_per_block"] = blocks > 0 ? seconds * 1e6 / static_cast<double>(blocks) : 0.0;
    AudioEngine::Use(nullptr);
    unsetenv("SDL_DISKAUDIODELAY");
}
BENCHMARK(BM_MixerBlock)->Iterations(FixedCount(20))->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HapticQueueMerge(benchmark::State& state) {
    const auto& light = Lanmere::Thrumlet::VibrationType::LightImpact();
    for (auto _ : state) {
        Lanmere::Thrumlet::VibrationManager::ResetForTests();
        for (int i = 0; i < 3; ++i) {
            Lanmere::Thrumlet::VibrationManager::AddToQueue(light.Pattern, light.Amplitude, light.TotalDuration,
                                                           i == 0 ? 1.0f : light.AdditionRate);
        }
        benchmark::DoNotOptimize(Lanmere::Thrumlet::VibrationManager::QueuedVibration().Pattern.data());
    }
}
BENCHMARK(BM_HapticQueueMerge);

void BM_SpectrumAndBars(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    auto& source = Platform::Engine::GameObject::Create("Music").AddComponent<Platform::Engine::AudioSource>();
    std::vector<std::int16_t> samples(48000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 7919) % 20000 - 10000);
    source.SetClip(Platform::Engine::AudioClip::FromSamples("Noise", 48000, samples));
    source.SetLoop(true);
    source.Play();
    bench.App().Step(0.1);
    Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Bars");
    auto& visualizer = object.AddComponent<Game::AudioVisualizer>();
    for (int i = 0; i < 3; ++i) {
        visualizer.bars.push_back(&Platform::Engine::GameObject::Create("Bar").AddComponent<Platform::Engine::RectTransform>());
    }
    visualizer.SetAudioSource(&source);
    for (auto _ : state) {
        visualizer.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(visualizer.currentHeights.data());
    }
}
BENCHMARK(BM_SpectrumAndBars);

}  // namespace
