#pragma once

#include "platform/engine/AudioListener.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

// Carries the game's one audio listener on the persistent object "AudioListener" (made on first
// use), so the listener outlives every scene change. App-wide, held by the project context's
// template.
class PersistentAudioListener final {
public:
    Platform::Engine::AudioListener& Listener();

private:
    Platform::Engine::ObjectRef<Platform::Engine::AudioListener> listener_;
};

}  // namespace Game
