/*
 * Stores PNG images in a Gallery folder under the data folder and records each save and share.
 * Install sets the folder that SaveImage needs, and Uninstall clears it, after which saves return
 * nothing. The mutex guards the settings and the chooser count, while the record has its own lock
 * and is called outside this one.
 */
#include "platform/services/ShareSheet.h"

#include <mutex>
#include <system_error>

#include "platform/engine/Files.h"

namespace Platform::Services {
namespace {

struct ShareSheetState {
    std::mutex mutex;
    std::filesystem::path gallery;
    bool saveFails = false;
    int chooserCount = 0;
};

ShareSheetState& TheShareSheet() {
    static ShareSheetState state;
    return state;
}

}  // namespace

void ShareSheet::Install(const std::filesystem::path& dataFolder) {
    {
        const std::lock_guard lock(TheShareSheet().mutex);
        TheShareSheet().gallery = dataFolder / "Gallery";
    }
    Record().Open(dataFolder);
}

void ShareSheet::Uninstall() {
    {
        const std::lock_guard lock(TheShareSheet().mutex);
        TheShareSheet().gallery.clear();
        TheShareSheet().saveFails = false;
        TheShareSheet().chooserCount = 0;
    }
    Record().Open(std::nullopt);
}

std::optional<std::string> ShareSheet::SaveImage(const std::vector<std::uint8_t>& png, std::string_view title) {
    std::filesystem::path gallery;
    bool fails = false;
    {
        // The settings are copied so that the disk work below runs without the lock.
        const std::lock_guard lock(TheShareSheet().mutex);
        gallery = TheShareSheet().gallery;
        fails = TheShareSheet().saveFails;
    }
    JsonLine line("save_image");
    line.Text("title", title).Integer("bytes", static_cast<std::int64_t>(png.size()));
    std::error_code error;
    if (!fails && !gallery.empty()) std::filesystem::create_directories(gallery, error);
    // All these cases end alike: a record line with a null address and an empty result. An empty
    // image is refused as well, though the folder may have been made by then.
    if (fails || gallery.empty() || error || png.empty()) {
        Record().Write(line.Null("address"));
        return std::nullopt;
    }
    // The file's name is the stand-in's own numbering, never the title: a title is any text.
    int number = 1;
    std::filesystem::path file;
    // Takes the lowest free number: with shared_1.png and shared_2.png present, the image becomes
    // shared_3.png and its address ends in /3. If the existence check itself fails it returns
    // false, which ends the search and leaves the outcome to the write.
    for (;; ++number) {
        file = gallery / ("shared_" + std::to_string(number) + ".png");
        if (!std::filesystem::exists(file, error)) break;
    }
    if (!Engine::Files::WriteAllBytes(file, png)) {
        Record().Write(line.Null("address"));
        return std::nullopt;
    }
    std::string address = "content://media/external/images/media/" + std::to_string(number);
    Record().Write(line.Text("address", address).Text("file", file.string()));
    return address;
}

void ShareSheet::Share(std::string_view chooserTitle, std::string_view type, std::string_view address, int grants) {
    {
        const std::lock_guard lock(TheShareSheet().mutex);
        ++TheShareSheet().chooserCount;
    }
    // The grants are separate bits, so both, one or neither may be set; other bits are not
    // recorded.
    Record().Write(JsonLine("share")
                       .Text("chooser", chooserTitle)
                       .Text("type", type)
                       .Text("stream", address)
                       .Boolean("grantRead", (grants & GrantReadUriPermission) != 0)
                       .Boolean("grantWrite", (grants & GrantWriteUriPermission) != 0));
}

void ShareSheet::SetSaveFailsForTests(bool fails) {
    const std::lock_guard lock(TheShareSheet().mutex);
    TheShareSheet().saveFails = fails;
}

int ShareSheet::ChooserCount() {
    const std::lock_guard lock(TheShareSheet().mutex);
    return TheShareSheet().chooserCount;
}

ServiceRecord& ShareSheet::Record() {
    static ServiceRecord record("share.jsonl");
    return record;
}

}  // namespace Platform::Services
