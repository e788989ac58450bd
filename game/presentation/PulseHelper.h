#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// A scene's registry of the tutorial pulse effects by text key: the tutorial animations add the
// pulse they spawn on a tutorial button under their tutorial's key, and the tutorial controller
// removes it (destroying its object) when the tutorial ends. Duplicate and missing keys are only
// warned about. A scene change discards what is left with the scene's context. Main thread only.
class PulseHelper {
public:
    static constexpr const char* LOG_TAG = "PULSE";

    void AddPulseObject(const std::string& key, Platform::Engine::RectTransform* rectTransform);
    void RemovePulseObject(const std::string& key);

    bool Contains(const std::string& key) const { return _pulseObjects.contains(key); }
    Platform::Engine::RectTransform* Find(const std::string& key) const;

private:
    std::unordered_map<std::string, Platform::Engine::ObjectRef<Platform::Engine::RectTransform>> _pulseObjects;
};

}  // namespace Game
