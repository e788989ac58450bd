#pragma once

#include <optional>
#include <string_view>

namespace Platform::Engine {

// The kind of device the application presents itself as, with the engine's numbers. The platform
// is a setting (Android by default, `--platform NAME` in the game), so that tests can run the paths
// of every kind; the editor kinds are absent because this engine never runs inside an editor.
enum class RuntimePlatform {
    OSXPlayer = 1,
    WindowsPlayer = 2,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    WebGLPlayer = 17,
};

// The enumerator's name ("Android", "IPhonePlayer", ...).
std::string_view RuntimePlatformName(RuntimePlatform platform);
// The platform of that exact name; none for any other text.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

}  // namespace Platform::Engine
