// Stand-in: mixes the ambient tracks that play across scene loads (comes with the presentation)
#pragma once

#include "framework/pools/ObjectPool.h"
#include "platform/engine/AudioSource.h"

namespace Game {

// Stand-in of the pool of audio sources that play the ambient tracks across scene loads: the
// framework's object pool of copies of the audio-source template. The ambience mixing comes with
// the presentation layer.
class PersistentAmbientAudioSourcePool final : public Lanmere::Tandrel::Pool::ObjectPool<Platform::Engine::AudioSource> {};

}  // namespace Game
