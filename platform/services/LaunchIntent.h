#pragma once

// Stand-in for the extras of the intent that launched (or brought back) the app on the device: a
// map of text to text, or none. The app (or a test) sets it; the native data facade reads it.
// Guarded by a lock: any thread.

#include <map>
#include <optional>
#include <string>

namespace Platform::Services {

class LaunchIntent {
public:
    LaunchIntent() = delete;

    static std::optional<std::map<std::string, std::string>> Extras();
    static void SetExtras(std::optional<std::map<std::string, std::string>> extras);
};

}  // namespace Platform::Services
