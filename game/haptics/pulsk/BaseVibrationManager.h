#pragma once

#include <map>
#include <string>

#include "game/haptics/pulsk/VibrationPreset.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/services/HapticsLibrary.h"

namespace Lanmere::Vibrations {

// An empty component on the persistent object "VibrationManager" that runs the curve routines.
class VibrationMonoBehavior final : public Platform::Engine::Cloneable<VibrationMonoBehavior> {};

// The haptics facade's platform half over the platform haptics library: preset, emphasis, constant,
// clip and curve-driven haptics, the named vibrations stored in memory, the Android amplitude
// multiplier (1 unless set) and the on/off switch, the preference "CRV.VibrationStatus" (1 when
// absent; any other stored value is off). Construction fills the preset map and then calls
// Initialize. Main thread.
class BaseVibrationManager {
public:
    static constexpr const char* VIBRATION_STATUS_KEY = "CRV.VibrationStatus";

    BaseVibrationManager();
    virtual ~BaseVibrationManager() = default;

    virtual void Initialize() {}
    virtual void Haptic(VibrationPreset preset) = 0;
    virtual void HapticCustom(float amplitude, float frequency) = 0;
    virtual void HapticCustomWithDuration(float amplitude, float frequency, float duration) = 0;
    virtual void HapticClip(const std::string& clip, float seek) = 0;
    virtual void HapticCustomAlternating(const Platform::Engine::AnimationCurve& amplitudeCurve,
                                         const Platform::Engine::AnimationCurve& frequencyCurve, float duration) = 0;

    // A constant haptic when duration is not 0, else an emphasis haptic.
    void HapticCaller(float amplitude, float frequency, float duration);
    void DisableVibrations();
    void EnableVibrations();
    bool IsVibrationEnabled() const;

    // The persistent runner, made on first need.
    VibrationMonoBehavior& Runner();

    std::map<std::string, VibrationPreset> VibrationData;
    std::map<std::string, VibrationParameters> CustomVibrationData;
    std::map<std::string, VibrationAlternatingParameters> AlternatingVibrationData;
    std::map<VibrationPreset, Platform::Services::HapticsLibrary::Preset> hapticDictionary;
    float AndroidAmplitudeMultiplier = 1;

protected:
    // Plays the mapped library preset; an unmapped preset plays nothing.
    void PlayMappedPreset(VibrationPreset preset) const;

    Platform::Engine::ObjectRef<VibrationMonoBehavior> runner_;
};

// Android: amplitudes scaled by the multiplier; a curve plays a 0.15 s constant haptic every frame.
class VibrationManagerAndroid final : public BaseVibrationManager {
public:
    VibrationManagerAndroid() { Initialize(); }
    void Haptic(VibrationPreset preset) override { PlayMappedPreset(preset); }
    void HapticCustom(float amplitude, float frequency) override;
    void HapticCustomWithDuration(float amplitude, float frequency, float duration) override;
    void HapticClip(const std::string& clip, float seek) override;
    void HapticCustomAlternating(const Platform::Engine::AnimationCurve& amplitudeCurve,
                                 const Platform::Engine::AnimationCurve& frequencyCurve, float duration) override;
};

// iOS: no multiplier; a curve plays one constant haptic of its whole duration and steers the clip
// player's level and frequency shift every frame.
class VibrationManagerIOS final : public BaseVibrationManager {
public:
    VibrationManagerIOS() { Initialize(); }
    void Haptic(VibrationPreset preset) override { PlayMappedPreset(preset); }
    void HapticCustom(float amplitude, float frequency) override;
    void HapticCustomWithDuration(float amplitude, float frequency, float duration) override;
    void HapticClip(const std::string& clip, float seek) override;
    void HapticCustomAlternating(const Platform::Engine::AnimationCurve& amplitudeCurve,
                                 const Platform::Engine::AnimationCurve& frequencyCurve, float duration) override;
};

// Platforms without haptics: every operation does nothing.
class VibrationManagerPlaceholder final : public BaseVibrationManager {
public:
    VibrationManagerPlaceholder() { Initialize(); }
    void Haptic(VibrationPreset) override {}
    void HapticCustom(float, float) override {}
    void HapticCustomWithDuration(float, float, float) override {}
    void HapticClip(const std::string&, float) override {}
    void HapticCustomAlternating(const Platform::Engine::AnimationCurve&, const Platform::Engine::AnimationCurve&,
                                 float) override {}
};

}  // namespace Lanmere::Vibrations
