/*
 * Holds one pause flag and one volume for the process and passes changes on: a pause goes straight
 * to the back end, a volume reaches the tracked sources through AudioEngine.
 */
#include "platform/engine/AudioListener.h"

#include <algorithm>

#include "platform/engine/AudioEngine.h"

namespace Platform::Engine {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& Listener() {
    static ListenerState state;
    return state;
}

}  // namespace

bool AudioListener::Pause() { return Listener().paused; }

void AudioListener::SetPause(bool paused) {
    Listener().paused = paused;
    AudioEngine::Backend().SetAllPaused(paused);
}

float AudioListener::Volume() { return Listener().volume; }

void AudioListener::SetVolume(float volume) {
    Listener().volume = std::clamp(volume, 0.0f, 1.0f);
    // Must follow the store, because sources read Volume() back while refreshing.
    AudioEngine::RefreshVolumes();
}

void AudioListener::ResetForTests() { Listener() = ListenerState{}; }

}  // namespace Platform::Engine
