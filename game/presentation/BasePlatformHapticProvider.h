#pragma once

#include "framework/context/Hooks.h"
#include "game/presentation/VibrationType.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class SettingsService;

// The app-wide haptic service (resolved as this base; the platform's provider is registered): game
// code asks for a kind of feedback and the provider turns it into the platform's vibration, only
// while the player's haptics setting is on (read on every call, so a toggle counts at once).
// PlayTransient, a short emphasis haptic of free amplitude and frequency (0..1), does nothing unless
// the platform has one. Initialize prepares the platform layer once, from the project context.
// Each haptic and transient asked for is told to the test seam FeedbackRecorder, whether it vibrated
// or not (nothing is kept here).
class BasePlatformHapticProvider : public Lanmere::Tandrel::IInitializable {
public:
    ~BasePlatformHapticProvider() override = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override = 0;
    virtual void PlayHaptic(VibrationType type) = 0;
    virtual void PlayTransient(float amplitude, float frequency);


protected:
    // Whether the player's haptics setting is on (on without a settings service).
    bool HapticsOn() const;

    SettingsService* settingsService = nullptr;
};

}  // namespace Game
