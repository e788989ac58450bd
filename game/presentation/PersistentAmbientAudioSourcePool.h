#pragma once

#include "framework/pools/ObjectPool.h"
#include "platform/engine/AudioSource.h"

namespace Game {

// The pool of audio sources that play the ambient tracks' layers: the framework's object pool of
// copies of the audio-source template, under a holder that survives scene loads, so the layers of
// a track play on across scene changes.
class PersistentAmbientAudioSourcePool final : public Lanmere::Tandrel::Pool::ObjectPool<Platform::Engine::AudioSource> {};

}  // namespace Game
