#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// The ear of the scene: the game has one, on a persistent object. Its pause flag holds every voice
// where it is (the game pauses the sound while it is in the background) and its volume scales
// every source; both are process-wide, as the engine's are. Main thread.
class AudioListener final : public Cloneable<AudioListener> {
public:
    static bool Pause();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);
    static void ResetForTests();
};

}  // namespace Platform::Engine
