#pragma once

// Stand-in for the device's system browser: opening an address hands it to the browser and the app
// carries on. Nothing leaves the machine: every address is written to "browser.jsonl" in the data
// folder while installed, and the last ones are kept in memory in any case, so that a headless run
// and a test can see what would have been opened. Guarded by a lock: any thread.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class SystemBrowser {
public:
    SystemBrowser() = delete;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // Opens the address in the system browser. An empty address opens nothing and is not recorded.
    static void Open(std::string_view address);

    // Tests: the addresses opened since the last reset (at most 256), oldest first.
    static std::vector<std::string> Opened();
    static void ResetForTests();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
