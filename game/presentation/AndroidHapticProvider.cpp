/*
 * Maps each haptic kind to a vibration of the plug-in and plays it when haptics are on. Initialize
 * sets up the vibration manager, and PlayHaptic looks the kind up in the map that the constructor
 * filled.
 */
#include "game/presentation/AndroidHapticProvider.h"

#include "game/haptics/VibrationManager.h"
#include "game/presentation/FeedbackRecorder.h"
#include "platform/engine/LogConsole.h"

namespace Game {

AndroidHapticProvider::AndroidHapticProvider() {
    for (VibrationType type : {VibrationType::Selection, VibrationType::Success, VibrationType::Warning,
                               VibrationType::Failure, VibrationType::Rigid, VibrationType::Soft, VibrationType::Light,
                               VibrationType::Medium, VibrationType::Heavy}) {
        // The map keeps the address of the plug-in's object, not a copy, so LightImpact() must
        // return a reference that outlives this provider.
        _hapticDictionary[type] = &Lanmere::Thrumlet::VibrationType::LightImpact();
    }
}

void AndroidHapticProvider::Initialize() { Lanmere::Thrumlet::VibrationManager::Init(); }

void AndroidHapticProvider::PlayHaptic(VibrationType type) {
    // Recorded before the switch is read, so a request is on record even while haptics are off.
    FeedbackRecorder::RecordHaptic(type);
    if (!HapticsOn()) return;
    const auto found = _hapticDictionary.find(type);
    if (found == _hapticDictionary.end()) {
        Lanmere::Thrumlet::VibrationManager::Vibrate(Lanmere::Thrumlet::VibrationType::LightImpact());
        Platform::Engine::LogConsole::Error("Haptic type not found!");
        return;
    }
    Lanmere::Thrumlet::VibrationManager::Vibrate(*found->second);
}

}  // namespace Game
