#pragma once

// Stand-in for Android's media store and system share chooser as the SDK's share facade uses them:
// SaveImage puts PNG bytes into the device's gallery under a title and answers the picture's content
// address; Share opens the chooser with a send intent carrying such an address. There is no gallery
// or chooser here: a saved picture becomes "Gallery/shared_<n>.png" in the data folder (its title kept
// only in the record) with the address "content://media/external/images/media/<n>", and every call is
// written to "share.jsonl" there (the title, the chooser's title, the intent's type, address and
// grants). The chooser returns at once, as on a device, where the player's choice of an app is never
// reported. Tests can make the gallery refuse (SetSaveFailsForTests), as a full or locked storage does.
// Main thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class ShareSheet {
public:
    // The intent's grants on the address it carries.
    static constexpr int GrantReadUriPermission = 0x1;
    static constexpr int GrantWriteUriPermission = 0x2;

    ShareSheet() = delete;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // The picture's content address, or none when it cannot be saved.
    static std::optional<std::string> SaveImage(const std::vector<std::uint8_t>& png, std::string_view title);
    static void Share(std::string_view chooserTitle, std::string_view type, std::string_view address, int grants);

    // Tests.
    static void SetSaveFailsForTests(bool fails);
    static int ChooserCount();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
