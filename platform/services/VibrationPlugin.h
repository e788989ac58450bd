#pragma once

// Stand-in for the Android haptics plug-in class com.lanmere.thrumlet.VibrationManager and for the
// device's SDK level (android.os.Build$VERSION.SDK_INT), answered through the Java bridge
// (AndroidJava) once Install has registered them. The plug-in's static methods Init(context),
// InitWithAmplitude(context), Vibrate(timings, amplitudes, repeat), Vibrate(timings, repeat) and
// Stop() return at once, as on a phone; nothing shakes here: while CallRecording is on (in
// tests), each call is recorded with the real time of the engine's clock (0 without an
// application). Tests set the SDK level (33 unless set) and read the calls. Main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Services {

class VibrationPlugin {
public:
    static constexpr const char* ClassName = "com.lanmere.thrumlet.VibrationManager";
    static constexpr const char* VersionClassName = "android.os.Build$VERSION";

    // One call of the plug-in: "Init", "InitWithAmplitude", "Vibrate" (with or without amplitudes)
    // or "Stop".
    struct Call {
        std::string Method;
        std::vector<std::int64_t> Timings{};
        std::vector<std::int32_t> Amplitudes{};
        bool WithAmplitudes = false;
        std::int32_t Repeat = 0;
        double RealTime = 0;
    };

    VibrationPlugin() = delete;

    // Registers the plug-in's class and the SDK level with the Java bridge.
    static void Install();
    static void SetSdkLevel(std::int32_t level);
    static std::int32_t SdkLevel();

    static const std::vector<Call>& Calls();
    // The Vibrate calls only.
    static std::vector<Call> Vibrations();
    static void ResetForTests();
};

}  // namespace Platform::Services
