#pragma once

#include "framework/pools/ObjectPool.h"
#include "platform/engine/AudioSource.h"

namespace Game {

// The app-wide pool of audio sources for one-shot sounds: the framework's object pool of copies of
// the audio-source template, nothing more.
class AudioSourcePool final : public Lanmere::Tandrel::Pool::ObjectPool<Platform::Engine::AudioSource> {};

}  // namespace Game
