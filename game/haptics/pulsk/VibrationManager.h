#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/haptics/pulsk/BaseVibrationManager.h"

namespace Lanmere::Vibrations {

// The static haptics facade: every call forwards to the one platform manager, made on first use
// (this Android build makes a VibrationManagerAndroid; tests may put another in). Named vibrations
// do nothing while "CRV.VibrationStatus" is off. A non-empty name that is stored plays the stored
// values instead of the passed ones; one that is not stored is stored with the passed values first;
// an empty name plays the passed values. VibrateClip ignores the switch. Main thread.
class VibrationManager {
public:
    VibrationManager() = delete;

    static BaseVibrationManager& Instance();
    static void SetInstanceForTests(std::unique_ptr<BaseVibrationManager> instance);

    static void Init() { Instance(); }
    static void VibratePreset(const std::string& name, VibrationPreset preset);
    static void VibrateCustom(const std::string& name, float amplitude, float frequency, float duration);
    static void VibrateCurved(const std::string& name, const Platform::Engine::AnimationCurve& amplitudeCurve,
                              const Platform::Engine::AnimationCurve& frequencyCurve, float duration);
    static void VibrateClip(const std::string& clip, float seek) { Instance().HapticClip(clip, seek); }
    static void SetPresetVibration(const std::string& name, VibrationPreset preset);
    static void SetCustomVibration(const std::string& name, float amplitude, float frequency, float duration);
    static void SetCurvedVibration(const std::string& name, const Platform::Engine::AnimationCurve& amplitudeCurve,
                                   const Platform::Engine::AnimationCurve& frequencyCurve, float duration);
    // The stored record, or zeros.
    static VibrationParameters GetCustomVibration(const std::string& name);
    static void DisableVibration() { Instance().DisableVibrations(); }
    static void EnableVibration() { Instance().EnableVibrations(); }
    static bool IsVibrationEnabled() { return Instance().IsVibrationEnabled(); }

    static const std::map<std::string, VibrationPreset>& VibrationData() { return Instance().VibrationData; }
    static const std::map<std::string, VibrationParameters>& CustomVibrationData() {
        return Instance().CustomVibrationData;
    }
    static float AndroidAmplitudeMultiplier() { return Instance().AndroidAmplitudeMultiplier; }
    static void SetAndroidAmplitudeMultiplier(float value) { Instance().AndroidAmplitudeMultiplier = value; }

    static bool IsVersionSupported();
    static bool IsAdvancedHapticsSupported();
    static bool HasAmplitudeModulation();
    static bool HasFrequencyModulation();
};

}  // namespace Lanmere::Vibrations
