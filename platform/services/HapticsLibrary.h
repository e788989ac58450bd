#pragma once

// Stand-in for the platform haptics library of the phones (the system's haptic engine on iOS, its
// Android counterpart): presets, the emphasis (transient) haptic, constant haptics of a duration,
// a clip player (load, seek, play, level, frequency shift) and the device's capability flags.
// Nothing is felt here: while CallRecording is on (in tests), every call is recorded as one
// line ("Preset(LightImpact)", "Emphasis(0.15,0.5)", "Constant(0.5,0.5,0.2)", "ClipLoad(name)",
// "ClipSeek(0.5)", "ClipPlay", "ClipLevel(0.3)", "ClipFrequencyShift(0.1)"), numbers in their
// shortest form. Tests set the capability flags (all true unless set) and read the lines. Main
// thread.

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Services {

class HapticsLibrary {
public:
    enum class Preset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

    HapticsLibrary() = delete;

    static void PlayPreset(Preset preset);
    static void PlayEmphasis(float amplitude, float frequency);
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void ClipLoad(std::string_view clip);
    static void ClipSeek(float time);
    static void ClipPlay();
    static void ClipSetLevel(float level);
    static void ClipSetFrequencyShift(float shift);

    static bool IsVersionSupported();
    static bool IsAdvancedHapticsSupported();
    static bool HasAmplitudeModulation();
    static bool HasFrequencyModulation();
    static void SetCapabilities(bool versionSupported, bool advanced, bool amplitude, bool frequency);

    static std::string_view PresetName(Preset preset);
    static const std::vector<std::string>& Calls();
    static void ResetForTests();
};

}  // namespace Platform::Services
