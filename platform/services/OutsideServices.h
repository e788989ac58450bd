#pragma once

// The stand-in clients of the outside services (analytics and crash reporting, push messaging,
// attribution, social network, the system browser), made present together: each records what it is
// sent in its own JSON-lines file of the data folder. The app installs them at start and uninstalls them at exit
// (which waits for their answer threads).

#include <filesystem>

namespace Platform::Services {

class OutsideServices {
public:
    OutsideServices() = delete;

    static void InstallAll(const std::filesystem::path& dataFolder);
    static void UninstallAll();
};

}  // namespace Platform::Services
