/*
 * Registers handlers with the Java bridge for the SDK level and the plug-in's static methods. Each
 * plug-in handler builds a Call and gives it to RecordPluginCall, which stamps the time and
 * appends it to one shared list that Calls and Vibrations read. That state has no lock.
 */
#include "platform/services/VibrationPlugin.h"

#include <any>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/runtime/CallRecording.h"
#include "platform/services/AndroidJava.h"

namespace Platform::Services {
namespace {

struct VibrationPluginState {
    std::int32_t sdkLevel = 33;
    std::vector<VibrationPlugin::Call> calls;
};

VibrationPluginState& ThePlugin() {
    static VibrationPluginState state;
    return state;
}

double PluginClock() {
    const Engine::Application* app = Engine::Application::TryCurrent();
    return app != nullptr ? app->RealtimeSinceStartup() : 0.0;
}

void RecordPluginCall(VibrationPlugin::Call call) {
    // With recording off nothing is stored, yet the Vibrate handler has already unpacked its
    // arguments by then and can still throw.
    if (!CallRecording::IsOn()) return;
    call.RealTime = PluginClock();
    ThePlugin().calls.push_back(std::move(call));
}

}  // namespace

void VibrationPlugin::Install() {
    AndroidJava::RegisterStatic(VersionClassName, "SDK_INT", [](const AndroidJava::Arguments&) -> std::any {
        // Read at each request, so SetSdkLevel works after Install too; the std::any holds a
        // std::int32_t.
        return ThePlugin().sdkLevel;
    });
    AndroidJava::RegisterStatic(ClassName, "Init", [](const AndroidJava::Arguments&) -> std::any {
        RecordPluginCall({.Method = "Init"});
        return {};
    });
    AndroidJava::RegisterStatic(ClassName, "InitWithAmplitude", [](const AndroidJava::Arguments&) -> std::any {
        RecordPluginCall({.Method = "InitWithAmplitude"});
        return {};
    });
    AndroidJava::RegisterStatic(ClassName, "Stop", [](const AndroidJava::Arguments&) -> std::any {
        RecordPluginCall({.Method = "Stop"});
        return {};
    });
    // Vibrate(long[] timings, int[] amplitudes, int repeat) and Vibrate(long[] timings, int repeat).
    AndroidJava::RegisterStatic(ClassName, "Vibrate", [](const AndroidJava::Arguments& arguments) -> std::any {
        Call call{.Method = "Vibrate"};
        if (arguments.empty()) throw AndroidJavaException("java.lang.NoSuchMethodError: Vibrate()");
        // any_cast needs the exact type: timings passed as a vector of std::int32_t throw
        // std::bad_any_cast.
        call.Timings = std::any_cast<std::vector<std::int64_t>>(arguments.front());
        // Only a count of three carries amplitudes. With two, the last argument is the repeat;
        // with one, it is the timings again, so the repeat's cast throws.
        if (arguments.size() == 3) {
            call.Amplitudes = std::any_cast<std::vector<std::int32_t>>(arguments[1]);
            call.WithAmplitudes = true;
        }
        call.Repeat = std::any_cast<std::int32_t>(arguments.back());
        RecordPluginCall(std::move(call));
        return {};
    });
}

void VibrationPlugin::SetSdkLevel(std::int32_t level) { ThePlugin().sdkLevel = level; }
std::int32_t VibrationPlugin::SdkLevel() { return ThePlugin().sdkLevel; }
// Refers to the live list, which later calls extend and ResetForTests empties; Vibrations returns
// copies instead.
const std::vector<VibrationPlugin::Call>& VibrationPlugin::Calls() { return ThePlugin().calls; }

std::vector<VibrationPlugin::Call> VibrationPlugin::Vibrations() {
    std::vector<Call> vibrations;
    for (const Call& call : ThePlugin().calls) {
        if (call.Method == "Vibrate") vibrations.push_back(call);
    }
    return vibrations;
}

// Also puts the SDK level back to 33, but leaves the bridge's registrations in place.
void VibrationPlugin::ResetForTests() { ThePlugin() = VibrationPluginState{}; }

}  // namespace Platform::Services
