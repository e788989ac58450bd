/*
 * Gives the game static calls for haptics and remembers vibrations by name. A Vibrate call checks
 * the on/off switch, settles which values to play from the named store, and hands them to the
 * platform manager. The stores live in that manager, one each for presets, custom values and
 * curves, so the same name can exist in all three.
 */
#include "game/haptics/pulsk/VibrationManager.h"

#include <utility>

#include "platform/services/HapticsLibrary.h"

namespace Lanmere::Vibrations {
namespace {

std::unique_ptr<BaseVibrationManager>& FacadeInstance() {
    static std::unique_ptr<BaseVibrationManager> instance;
    return instance;
}

}  // namespace

BaseVibrationManager& VibrationManager::Instance() {
    auto& instance = FacadeInstance();
    // Also runs after SetInstanceForTests was given null, so the next use then makes a fresh
    // Android manager.
    if (!instance) instance = std::make_unique<VibrationManagerAndroid>();
    return *instance;
}

void VibrationManager::SetInstanceForTests(std::unique_ptr<BaseVibrationManager> instance) {
    // Destroys the previous manager along with its named vibrations; references obtained from
    // Instance() before this are no longer valid.
    FacadeInstance() = std::move(instance);
}

void VibrationManager::VibratePreset(const std::string& name, VibrationPreset preset) {
    BaseVibrationManager& manager = Instance();
    if (!manager.IsVibrationEnabled()) return;
    // try_emplace inserts just when the name is absent and returns the stored entry either way. If
    // "win" was first played with Success, a later call passing Failure still plays Success until
    // SetPresetVibration changes it. Nothing is stored while the switch is off.
    if (!name.empty()) preset = manager.VibrationData.try_emplace(name, preset).first->second;
    manager.Haptic(preset);
}

void VibrationManager::VibrateCustom(const std::string& name, float amplitude, float frequency, float duration) {
    BaseVibrationManager& manager = Instance();
    if (!manager.IsVibrationEnabled()) return;
    VibrationParameters values{amplitude, frequency, duration};
    if (!name.empty()) values = manager.CustomVibrationData.try_emplace(name, values).first->second;
    // Tests the settled duration, not the argument: a name stored with duration 0 plays an
    // emphasis haptic even if the caller passes 0.2.
    if (values.Duration != 0) {
        manager.HapticCustomWithDuration(values.Amplitude, values.Frequency, values.Duration);
    } else {
        manager.HapticCustom(values.Amplitude, values.Frequency);
    }
}

void VibrationManager::VibrateCurved(const std::string& name, const Platform::Engine::AnimationCurve& amplitudeCurve,
                                     const Platform::Engine::AnimationCurve& frequencyCurve, float duration) {
    BaseVibrationManager& manager = Instance();
    if (!manager.IsVibrationEnabled()) return;
    VibrationAlternatingParameters values{amplitudeCurve, frequencyCurve, duration};
    if (!name.empty()) values = manager.AlternatingVibrationData.try_emplace(name, values).first->second;
    // Makes the runner object up front, even for a manager whose curve method does not use it.
    manager.Runner();
    manager.HapticCustomAlternating(values.AmplitudeCurve, values.FrequencyCurve, values.Duration);
}

void VibrationManager::SetPresetVibration(const std::string& name, VibrationPreset preset) {
    if (name.empty()) return;
    // Overwrites an existing entry, unlike the Vibrate calls, and works while the switch is off.
    Instance().VibrationData[name] = preset;
}

void VibrationManager::SetCustomVibration(const std::string& name, float amplitude, float frequency, float duration) {
    if (name.empty()) return;
    Instance().CustomVibrationData[name] = {amplitude, frequency, duration};
}

void VibrationManager::SetCurvedVibration(const std::string& name,
                                          const Platform::Engine::AnimationCurve& amplitudeCurve,
                                          const Platform::Engine::AnimationCurve& frequencyCurve, float duration) {
    if (name.empty()) return;
    Instance().AlternatingVibrationData[name] = {amplitudeCurve, frequencyCurve, duration};
}

VibrationParameters VibrationManager::GetCustomVibration(const std::string& name) {
    const auto& stored = Instance().CustomVibrationData;
    // Uses find, not operator[], so that asking for an unknown name stores nothing. A stored zero
    // record would make later VibrateCustom calls play zeros instead of their own values.
    const auto found = stored.find(name);
    return found != stored.end() ? found->second : VibrationParameters{};
}

// The capability queries ask the library directly, so they neither create the manager nor depend
// on one set by tests.
bool VibrationManager::IsVersionSupported() { return Platform::Services::HapticsLibrary::IsVersionSupported(); }
bool VibrationManager::IsAdvancedHapticsSupported() {
    return Platform::Services::HapticsLibrary::IsAdvancedHapticsSupported();
}
bool VibrationManager::HasAmplitudeModulation() { return Platform::Services::HapticsLibrary::HasAmplitudeModulation(); }
bool VibrationManager::HasFrequencyModulation() { return Platform::Services::HapticsLibrary::HasFrequencyModulation(); }

}  // namespace Lanmere::Vibrations
