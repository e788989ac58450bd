/*
 * Plays haptics through the platform library, with one variant for Android and one for iOS.
 * Presets are looked up in a map filled at construction, while single haptics and clips go
 * straight to the library. Curve-driven haptics run as routines on a persistent runner object and
 * sample both curves once a frame. The play methods do not look at the on/off preference, so
 * callers have to check it first.
 */
#include "game/haptics/pulsk/BaseVibrationManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"

namespace Lanmere::Vibrations {
namespace {

using Library = Platform::Services::HapticsLibrary;
using Platform::Engine::AnimationCurve;

// Far longer than a frame (about 0.017 s at 60 frames a second), so the next haptic is issued well
// before this one's time is up.
constexpr float AndroidCurveStep = 0.15f;

float CurveDeltaTime() {
    const Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
}

// Each frame while elapsed < duration: a short constant haptic with both curves' values.
Platform::Engine::Routine AndroidCurveRoutine(AnimationCurve amplitudeCurve, AnimationCurve frequencyCurve,
                                              float duration, float multiplier) {
    float elapsed = 0;
    while (elapsed < duration) {
        // The loop condition keeps t from 0 to below 1, and a duration of 0 never gets here, so
        // there is no division by zero.
        const float t = elapsed / duration;
        Library::PlayConstant(amplitudeCurve.Evaluate(t) * multiplier, frequencyCurve.Evaluate(t), AndroidCurveStep);
        co_await Platform::Engine::NextFrame{};
        elapsed += CurveDeltaTime();
    }
}

// The curves are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait. It starts no haptic itself and just adjusts the level and
// frequency shift.
Platform::Engine::Routine IOSCurveRoutine(AnimationCurve amplitudeCurve, AnimationCurve frequencyCurve, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = elapsed / duration;
        Library::ClipSetLevel(amplitudeCurve.Evaluate(t));
        Library::ClipSetFrequencyShift(frequencyCurve.Evaluate(t));
        co_await Platform::Engine::NextFrame{};
        elapsed += CurveDeltaTime();
    }
}

}  // namespace

BaseVibrationManager::BaseVibrationManager() {
    // Filled in the base constructor, so the map is ready when a derived constructor calls
    // Initialize.
    hapticDictionary = {
        {VibrationPreset::Selection, Library::Preset::Selection},
        {VibrationPreset::Success, Library::Preset::Success},
        {VibrationPreset::Warning, Library::Preset::Warning},
        {VibrationPreset::Failure, Library::Preset::Failure},
        {VibrationPreset::LightImpact, Library::Preset::LightImpact},
        {VibrationPreset::MediumImpact, Library::Preset::MediumImpact},
        {VibrationPreset::HeavyImpact, Library::Preset::HeavyImpact},
        {VibrationPreset::Rigid, Library::Preset::RigidImpact},
        {VibrationPreset::Soft, Library::Preset::SoftImpact},
    };
}

// Goes through the virtual methods, so pass the unscaled amplitude: the Android variant applies
// its multiplier itself.
void BaseVibrationManager::HapticCaller(float amplitude, float frequency, float duration) {
    if (duration != 0) {
        HapticCustomWithDuration(amplitude, frequency, duration);
    } else {
        HapticCustom(amplitude, frequency);
    }
}

void BaseVibrationManager::DisableVibrations() { Platform::Engine::Prefs().SetInt(VIBRATION_STATUS_KEY, 0); }
void BaseVibrationManager::EnableVibrations() { Platform::Engine::Prefs().SetInt(VIBRATION_STATUS_KEY, 1); }
bool BaseVibrationManager::IsVibrationEnabled() const {
    return Platform::Engine::Prefs().GetInt(VIBRATION_STATUS_KEY, 1) == 1;
}

VibrationMonoBehavior& BaseVibrationManager::Runner() {
    if (!runner_) {
        auto& holder = Platform::Engine::GameObject::Create("VibrationManager");
        // Keeps the runner across scene changes, so a curve in progress can carry on.
        holder.SurviveSceneLoads();
        runner_ = &holder.AddComponent<VibrationMonoBehavior>();
    }
    return *runner_;
}

void BaseVibrationManager::PlayMappedPreset(VibrationPreset preset) const {
    const auto found = hapticDictionary.find(preset);
    if (found != hapticDictionary.end()) Library::PlayPreset(found->second);
}

void VibrationManagerAndroid::HapticCustom(float amplitude, float frequency) {
    // With a multiplier of 1.5, an amplitude of 0.5 is sent as 0.75. The frequency is not scaled.
    Library::PlayEmphasis(amplitude * AndroidAmplitudeMultiplier, frequency);
}
void VibrationManagerAndroid::HapticCustomWithDuration(float amplitude, float frequency, float duration) {
    Library::PlayConstant(amplitude * AndroidAmplitudeMultiplier, frequency, duration);
}
void VibrationManagerAndroid::HapticClip(const std::string& clip, float seek) {
    // The order matters: the seek applies to the clip just loaded and sets where playback starts.
    Library::ClipLoad(clip);
    Library::ClipSeek(seek);
    Library::ClipPlay();
}
void VibrationManagerAndroid::HapticCustomAlternating(const AnimationCurve& amplitudeCurve,
                                                      const AnimationCurve& frequencyCurve, float duration) {
    // The multiplier is copied when the routine is created, so a later change affects new curves
    // but not this one. Each call starts its own routine and leaves earlier ones running.
    Runner().StartRoutine(AndroidCurveRoutine(amplitudeCurve, frequencyCurve, duration, AndroidAmplitudeMultiplier));
}

void VibrationManagerIOS::HapticCustom(float amplitude, float frequency) { Library::PlayEmphasis(amplitude, frequency); }
void VibrationManagerIOS::HapticCustomWithDuration(float amplitude, float frequency, float duration) {
    Library::PlayConstant(amplitude, frequency, duration);
}
void VibrationManagerIOS::HapticClip(const std::string& clip, float seek) {
    Library::ClipLoad(clip);
    Library::ClipSeek(seek);
    Library::ClipPlay();
}
void VibrationManagerIOS::HapticCustomAlternating(const AnimationCurve& amplitudeCurve,
                                                  const AnimationCurve& frequencyCurve, float duration) {
    // Has to come first, since the routine starts no haptic of its own. It uses the curves' values
    // at 0 and lasts the whole duration.
    Library::PlayConstant(amplitudeCurve.Evaluate(0), frequencyCurve.Evaluate(0), duration);
    Runner().StartRoutine(IOSCurveRoutine(amplitudeCurve, frequencyCurve, duration));
}

}  // namespace Lanmere::Vibrations
