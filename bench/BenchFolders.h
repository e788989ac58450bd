#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/engine/ApplicationSettings.h"

// What the whole-program benchmarks share: a fresh data folder of their own under the temporary
// folder ("<prefix>-XXXXXX"), and the settings of an application on a manual clock over it.
inline std::string FreshBenchFolder(const std::string& prefix) {
    std::string folder = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Cannot create a temporary folder");
    return folder;
}

inline Platform::Engine::ApplicationSettings ManualClockSettings(const std::string& folder) {
    Platform::Engine::ApplicationSettings settings;
    settings.Clock = Platform::Engine::ClockMode::Manual;
    settings.DataPath = folder;
    return settings;
}
