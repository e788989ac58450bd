/*
 * Keeps one process-wide state: the back end, the voices started on it and the sources registered
 * through Track. A play request enters at StartVoice, which drops ended voices, makes room by
 * priority and then asks the back end; the id it returns is what the caller later hands to
 * StopVoice. Voices that end by themselves leave the list only when it is pruned. Volume changes
 * run the other way, from RefreshVolumes to the tracked sources.
 */
#include "platform/engine/AudioEngine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/RecordingAudioBackend.h"

namespace Platform::Engine {
namespace {

struct ActiveVoice {
    int id = 0;
    int priority = 128;
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    std::vector<ActiveVoice> voices;   // in start order
    std::vector<AudioSource*> sources;
};

// Built on first use, so a call from another file's static initialisation still finds it ready.
AudioState& Audio() {
    static AudioState state;
    return state;
}

void PruneVoices(AudioState& state) {
    std::erase_if(state.voices, [&state](const ActiveVoice& voice) { return !state.backend->IsActive(voice.id); });
}

}  // namespace

AudioBackend& AudioEngine::Backend() { return *Audio().backend; }

int AudioEngine::OutputSampleRate() { return Audio().backend->OutputSampleRate(); }

RecordingAudioBackend* AudioEngine::Recording() { return dynamic_cast<RecordingAudioBackend*>(Audio().backend.get()); }

void AudioEngine::Use(std::unique_ptr<AudioBackend> backend) {
    AudioState& state = Audio();
    // Sources must drop their ids before the swap, since an old id could name a different voice on
    // the new back end.
    for (AudioSource* source : state.sources) source->ForgetVoices();
    state.voices.clear();
    state.backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // The pause flag lives in the listener, so a new back end has to be told it.
    state.backend->SetAllPaused(AudioListener::Pause());
}

int AudioEngine::StartVoice(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    AudioState& state = Audio();
    if (!clip) return 0;
    // Ended voices would otherwise count towards the limit and cost a sounding voice its place.
    PruneVoices(state);
    if (static_cast<int>(state.voices.size()) >= state.backend->MaxVoices()) {
        auto weakest = state.voices.begin();
        for (auto it = state.voices.begin(); it != state.voices.end(); ++it) {
            // The strict comparison keeps the oldest among equals: with priorities 128, 200, 200
            // the second voice is picked. A new voice of priority 200 replaces it, one of 201 is
            // refused.
            if (it->priority > weakest->priority) weakest = it;
        }
        // The end test covers an empty list, reached when the back end allows no voices.
        if (weakest == state.voices.end() || weakest->priority < settings.Priority) return 0;
        state.backend->Stop(weakest->id);
        state.voices.erase(weakest);
    }
    const int id = state.backend->Start(clip, settings);
    if (id != 0) state.voices.push_back({id, settings.Priority});
    return id;
}

void AudioEngine::StopVoice(int voice) {
    if (voice == 0) return;
    AudioState& state = Audio();
    state.backend->Stop(voice);
    std::erase_if(state.voices, [voice](const ActiveVoice& active) { return active.id == voice; });
}

int AudioEngine::ActiveVoices() {
    AudioState& state = Audio();
    PruneVoices(state);
    return static_cast<int>(state.voices.size());
}

void AudioEngine::Track(AudioSource* source) {
    auto& sources = Audio().sources;
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioEngine::Untrack(AudioSource* source) { std::erase(Audio().sources, source); }

void AudioEngine::RefreshVolumes() {
    // Iterates over a copy, so a Track or Untrack during the loop cannot invalidate it.
    const std::vector<AudioSource*> sources = Audio().sources;
    for (AudioSource* source : sources) source->ApplySettings();
}

void AudioEngine::ResetForTests() {
    AudioState& state = Audio();
    state.voices.clear();
    state.sources.clear();
    state.backend = std::make_unique<RecordingAudioBackend>();
    AudioListener::ResetForTests();
}

}  // namespace Platform::Engine
