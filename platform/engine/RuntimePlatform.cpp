/*
 * Maps platforms to their names and back through one table, searched in order.
 */
#include "platform/engine/RuntimePlatform.h"

#include <utility>

namespace Platform::Engine {
namespace {

// A new enumerator needs a row here, or its name comes back empty and parsing refuses it. The
// views point to literals and stay valid.
constexpr std::pair<RuntimePlatform, std::string_view> kNames[] = {
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
};

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    for (const auto& [value, name] : kNames) {
        if (value == platform) return name;
    }
    // Reached for a number without a row, such as a cast 3.
    return {};
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace Platform::Engine
