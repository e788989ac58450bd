#pragma once

// The stand-in clients of the outside services (analytics and crash reporting, push messaging,
// attribution, social network, the platform's game services, its cloud save and in-app review, the help desk and
// mail composer, the system browser, the tracking authorization, the store purchase package, the
// second store's purchase SDK, the primary ad mediation SDK, its header-bidding add-on, the second
// ad mediation SDK, the gallery plug-in, the other platform's photo library and the share sheet),
// made present together: each records
// what it is sent in its own JSON-lines file of the data folder, or keeps its own identifier there.
// The consent form's client needs no folder; uninstalling waits for its answers under way. The app
// installs them at start and uninstalls them at exit (which waits for their answer threads).

#include <filesystem>

namespace Platform::Services {

class OutsideServices {
public:
    OutsideServices() = delete;

    static void InstallAll(const std::filesystem::path& dataFolder);
    static void UninstallAll();
};

}  // namespace Platform::Services
