/*
 * Makes the listener on demand and answers the same one afterwards; if it has been destroyed, the
 * next call builds a new one.
 */
#include "game/presentation/PersistentAudioListener.h"

#include "platform/engine/GameObject.h"

namespace Game {

Platform::Engine::AudioListener& PersistentAudioListener::Listener() {
    if (!listener_) {
        auto& holder = Platform::Engine::GameObject::Create("AudioListener");
        holder.SurviveSceneLoads();
        listener_ = &holder.AddComponent<Platform::Engine::AudioListener>();
    }
    return *listener_;
}

}  // namespace Game
