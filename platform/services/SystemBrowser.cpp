/*
 * Keeps every non-empty address in a bounded in-memory queue behind a mutex and also passes it as
 * a JSON line to the ServiceRecord. Install points that record at the data folder and Uninstall at
 * none, while the queue fills either way.
 */
#include "platform/services/SystemBrowser.h"

#include <deque>
#include <mutex>

namespace Platform::Services {
namespace {

constexpr std::size_t kKeptAddresses = 256;

struct SystemBrowserState {
    std::mutex mutex;
    std::deque<std::string> opened;
};

SystemBrowserState& TheSystemBrowserState() {
    static SystemBrowserState state;
    return state;
}

}  // namespace

ServiceRecord& SystemBrowser::Record() {
    static ServiceRecord record("browser.jsonl");
    return record;
}

void SystemBrowser::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void SystemBrowser::Uninstall() { Record().Open(std::nullopt); }

void SystemBrowser::Open(std::string_view address) {
    if (address.empty()) return;
    {
        std::lock_guard lock(TheSystemBrowserState().mutex);
        auto& opened = TheSystemBrowserState().opened;
        opened.emplace_back(address);
        // The push comes first, so the 257th address makes 257 entries for a moment and the oldest
        // one goes.
        if (opened.size() > kKeptAddresses) opened.pop_front();
    }
    // Written after the queue's lock is released, so Opened() does not wait for it.
    Record().Write(JsonLine("open").Text("address", address));
}

std::vector<std::string> SystemBrowser::Opened() {
    std::lock_guard lock(TheSystemBrowserState().mutex);
    const auto& opened = TheSystemBrowserState().opened;
    return {opened.begin(), opened.end()};
}

void SystemBrowser::ResetForTests() {
    std::lock_guard lock(TheSystemBrowserState().mutex);
    TheSystemBrowserState().opened.clear();
}

}  // namespace Platform::Services
