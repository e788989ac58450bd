/*
 * Routes vibration requests to the haptics library: a kind is looked up in a table filled once by
 * the constructor, while a transient hands its two numbers straight on. Both paths report to
 * FeedbackRecorder before they ask HapticsOn, so a request is recorded even when haptics are off.
 */
#include "game/presentation/IOSHapticProvider.h"

#include "game/presentation/FeedbackRecorder.h"

namespace Game {
namespace {

using IOSPreset = Platform::Services::HapticsLibrary::Preset;

}  // namespace

IOSHapticProvider::IOSHapticProvider()
    : _hapticDictionary{{VibrationType::Selection, IOSPreset::Selection}, {VibrationType::Success, IOSPreset::Success},
                        {VibrationType::Warning, IOSPreset::Warning},     {VibrationType::Failure, IOSPreset::Failure},
                        {VibrationType::Rigid, IOSPreset::RigidImpact},   {VibrationType::Soft, IOSPreset::SoftImpact},
                        {VibrationType::Light, IOSPreset::LightImpact},   {VibrationType::Medium, IOSPreset::MediumImpact},
                        {VibrationType::Heavy, IOSPreset::HeavyImpact}} {}

void IOSHapticProvider::PlayHaptic(VibrationType type) {
    FeedbackRecorder::RecordHaptic(type);
    if (!HapticsOn()) return;
    // Looked up with find because operator[] would insert an entry for an unmapped kind and then
    // play that preset.
    const auto found = _hapticDictionary.find(type);
    if (found != _hapticDictionary.end()) Platform::Services::HapticsLibrary::PlayPreset(found->second);
}

void IOSHapticProvider::PlayTransient(float amplitude, float frequency) {
    FeedbackRecorder::RecordTransient();
    if (HapticsOn()) Platform::Services::HapticsLibrary::PlayEmphasis(amplitude, frequency);
}

}  // namespace Game
