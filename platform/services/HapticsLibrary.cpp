/*
 * Turns haptic calls into text lines that can be read back. Each play or clip method formats its
 * arguments and hands one line to RecordHaptic, which appends it to a shared list only while
 * CallRecording is on. The capability flags live in the same state, but they are set and answered
 * whether recording is on or not. ResetForTests puts both the flags and the list back to their
 * defaults.
 */
#include "platform/services/HapticsLibrary.h"

#include <array>
#include <charconv>

#include "platform/runtime/CallRecording.h"

namespace Platform::Services {
namespace {

struct HapticsLibraryState {
    bool versionSupported = true;
    bool advanced = true;
    bool amplitude = true;
    bool frequency = true;
    std::vector<std::string> calls;
};

HapticsLibraryState& TheLibrary() {
    static HapticsLibraryState state;
    return state;
}

// Gives the shortest text that reads back as the same float, so 0.15f becomes 0.15 and not a
// longer run of digits. A failed conversion gives a question mark.
std::string HapticNumber(float value) {
    std::array<char, 32> text{};
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? std::string(text.data(), end) : std::string("?");
}

// With recording off the line is dropped, not kept for later, so recording must be on before the
// call is made.
void RecordHaptic(std::string line) {
    if (CallRecording::IsOn()) TheLibrary().calls.push_back(std::move(line));
}

}  // namespace

std::string_view HapticsLibrary::PresetName(Preset preset) {
    switch (preset) {
        case Preset::Selection: return "Selection";
        case Preset::Success: return "Success";
        case Preset::Warning: return "Warning";
        case Preset::Failure: return "Failure";
        case Preset::LightImpact: return "LightImpact";
        case Preset::MediumImpact: return "MediumImpact";
        case Preset::HeavyImpact: return "HeavyImpact";
        case Preset::RigidImpact: return "RigidImpact";
        // SoftImpact leaves the switch for the last return, which also gives every path a value.
        case Preset::SoftImpact: break;
    }
    return "SoftImpact";
}

void HapticsLibrary::PlayPreset(Preset preset) { RecordHaptic("Preset(" + std::string(PresetName(preset)) + ")"); }
void HapticsLibrary::PlayEmphasis(float amplitude, float frequency) {
    RecordHaptic("Emphasis(" + HapticNumber(amplitude) + "," + HapticNumber(frequency) + ")");
}
void HapticsLibrary::PlayConstant(float amplitude, float frequency, float duration) {
    RecordHaptic("Constant(" + HapticNumber(amplitude) + "," + HapticNumber(frequency) + "," + HapticNumber(duration) +
                 ")");
}
void HapticsLibrary::ClipLoad(std::string_view clip) { RecordHaptic("ClipLoad(" + std::string(clip) + ")"); }
void HapticsLibrary::ClipSeek(float time) { RecordHaptic("ClipSeek(" + HapticNumber(time) + ")"); }
void HapticsLibrary::ClipPlay() { RecordHaptic("ClipPlay"); }
void HapticsLibrary::ClipSetLevel(float level) { RecordHaptic("ClipLevel(" + HapticNumber(level) + ")"); }
void HapticsLibrary::ClipSetFrequencyShift(float shift) {
    RecordHaptic("ClipFrequencyShift(" + HapticNumber(shift) + ")");
}

bool HapticsLibrary::IsVersionSupported() { return TheLibrary().versionSupported; }
bool HapticsLibrary::IsAdvancedHapticsSupported() { return TheLibrary().advanced; }
bool HapticsLibrary::HasAmplitudeModulation() { return TheLibrary().amplitude; }
bool HapticsLibrary::HasFrequencyModulation() { return TheLibrary().frequency; }
void HapticsLibrary::SetCapabilities(bool versionSupported, bool advanced, bool amplitude, bool frequency) {
    HapticsLibraryState& state = TheLibrary();
    state.versionSupported = versionSupported;
    state.advanced = advanced;
    state.amplitude = amplitude;
    state.frequency = frequency;
}

// The reference is to the live list: later recorded calls add to it and ResetForTests empties it.
const std::vector<std::string>& HapticsLibrary::Calls() { return TheLibrary().calls; }
void HapticsLibrary::ResetForTests() { TheLibrary() = HapticsLibraryState{}; }

}  // namespace Platform::Services
