/*
 * Maps text keys to pulse transforms, where the first transform added under a key stays until it
 * is removed, and removal also destroys the game object.
 */
#include "game/presentation/PulseHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/logging/Log.h"

namespace Game {

void PulseHelper::AddPulseObject(const std::string& key, Platform::Engine::RectTransform* rectTransform) {
    if (_pulseObjects.contains(key)) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Pulse object with key " + key + " already exists");
        return;
    }
    _pulseObjects.emplace(key, rectTransform);
}

void PulseHelper::RemovePulseObject(const std::string& key) {
    const auto found = _pulseObjects.find(key);
    if (found == _pulseObjects.end()) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Pulse object with key " + key + " does not exist");
        return;
    }
    // The reference is copied out because the erase invalidates `found`. The entry goes even if
    // its object is already gone, in which case nothing is destroyed.
    auto ref = found->second;
    _pulseObjects.erase(found);
    if (ref) Platform::Engine::GameObject::Destroy(ref.Get()->GetGameObject());
}

Platform::Engine::RectTransform* PulseHelper::Find(const std::string& key) const {
    const auto found = _pulseObjects.find(key);
    return found == _pulseObjects.end() ? nullptr : found->second.Get();
}

}  // namespace Game
