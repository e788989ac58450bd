#pragma once

#include <string>

#include "game/haptics/pulsk/VibrationManager.h"

namespace Lanmere::Vibrations {

// The testers' panel of the haptics facade: plays and stores custom and preset vibrations from its
// fields and reads the device's capability flags once, when made. Choosing a name (TargetEnum)
// loads the custom vibration stored under its decimal text into the three fields.
class VibrationsPanel {
public:
    VibrationsPanel()
        : isVersionSupported(VibrationManager::IsVersionSupported()),
          isAdvancedHapticsSupported(VibrationManager::IsAdvancedHapticsSupported()),
          hasAmplitudeModulation(VibrationManager::HasAmplitudeModulation()),
          hasFrequencyModulation(VibrationManager::HasFrequencyModulation()) {}

    VibrationName TargetEnum() const { return _targetEnum; }
    void SetTargetEnum(VibrationName name) {
        if (name == _targetEnum) return;
        _targetEnum = name;
        const VibrationParameters stored = VibrationManager::GetCustomVibration(TargetText());
        _amplitude = stored.Amplitude;
        _frequency = stored.Frequency;
        _duration = stored.Duration;
    }

    void VibrateCustom() const { VibrationManager::VibrateCustom("", _amplitude, _frequency, _duration); }
    void SetCustomVibration() const {
        VibrationManager::SetCustomVibration(TargetText(), _amplitude, _frequency, _duration);
    }
    void Vibrate() const { VibrationManager::VibratePreset("", _targetPreset); }
    void SetVibration() const { VibrationManager::SetPresetVibration(_targetPresetVibration, _targetPreset); }
    float AndroidAmplitudeMultiplier() const { return VibrationManager::AndroidAmplitudeMultiplier(); }
    void SetAndroidAmplitudeMultiplier(float value) const { VibrationManager::SetAndroidAmplitudeMultiplier(value); }

    float _amplitude = 0;
    float _frequency = 0;
    float _duration = 0;
    VibrationPreset _targetPreset = VibrationPreset::Selection;
    std::string _targetPresetVibration;
    const bool isVersionSupported;
    const bool isAdvancedHapticsSupported;
    const bool hasAmplitudeModulation;
    const bool hasFrequencyModulation;

private:
    std::string TargetText() const { return std::to_string(static_cast<int>(_targetEnum)); }

    VibrationName _targetEnum{};
};

}  // namespace Lanmere::Vibrations
