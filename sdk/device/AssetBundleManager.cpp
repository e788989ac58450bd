/*
 * Keeps loaded bundles in memory and downloads the ones it lacks. The local path from GetPath is
 * the key throughout: for bundles in memory, for running downloads and for the end of the URL.
 * LoadAsync looks in memory, then joins a running download, and only then starts one, whose
 * completion stores the bundle and calls everyone waiting. The state is held in function-local
 * statics without locking, and Init or SetServerUrl must supply an address before a download can
 * start.
 */
#include "sdk/device/AssetBundleManager.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BundleDownload.h"
#include "platform/engine/WebRequest.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/device/AssetBundleHooks.h"

namespace Lanmere::Corvane::Tools {
namespace {

// std::less<> lets find and contains take a string_view without building a string first.
std::map<std::string, AssetBundleManager::Bundle, std::less<>>& Loaded() {
    static std::map<std::string, AssetBundleManager::Bundle, std::less<>> bundles;
    return bundles;
}

// Returns a view into the caller's text, so that text must outlive the result: "/ui/" gives "ui",
// and "//" gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    return text;
}

// The refused part of a name or folder as printable text (a NUL shown as "\0").
std::string Printable(std::string_view text) {
    std::string printable;
    // what() hands its message out as a C string, so a raw NUL would end the text early.
    for (char c : text) printable += c == '\0' ? std::string("\\0") : std::string(1, c);
    return printable;
}

std::string& Server() {
    static std::string url;
    return url;
}

AssetBundleManager::AssetBundleConfig& Settings() {
    static AssetBundleManager::AssetBundleConfig config;
    return config;
}

bool BuiltForIPhone() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Settings().PlatformKind == Platform::Engine::RuntimePlatform::IPhonePlayer;
}

// The callbacks waiting for each running download, by local path.
std::map<std::string, std::vector<std::function<void(AssetBundleManager::Bundle)>>, std::less<>>& Running() {
    static std::map<std::string, std::vector<std::function<void(AssetBundleManager::Bundle)>>, std::less<>> running;
    return running;
}

// All trailing slashes go before one is added, so "base/android/" and "ui/menu" join as
// "base/android/ui/menu" without a doubled slash.
std::string BundleUrl(std::string_view localPath) {
    std::string base = Server();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + std::string(localPath);
}

// The ".." test is a plain substring search, so "a..b" is refused as well as "../a". The drive
// test runs on the trimmed text because GetPath strips slashes too: "/C:/x" would otherwise pass
// and become "C:/x".
bool LeavesTheCache(std::string_view text) {
    if (text.find("..") != std::string_view::npos) return true;
    if (text.find('\\') != std::string_view::npos) return true;
    if (text.find('\0') != std::string_view::npos) return true;
    const std::string_view trimmed = Trim(text);
    return trimmed.size() >= 2 && std::isalpha(static_cast<unsigned char>(trimmed[0])) != 0 && trimmed[1] == ':';
}

}  // namespace

void AssetBundleManager::Init() {
    Core::Internal::EntryPoints::Record<AssetBundleManager>("Init");
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    if (developer == nullptr || !developer->AssetBundleManagerActive) return;
    // With no hook installed the defaults apply, and their empty ServerURL makes the next line
    // clear an address set earlier. With the service on, a server set by hand must therefore come
    // after Init.
    Settings() = AssetBundleHooks::ReadConfig != nullptr ? AssetBundleHooks::ReadConfig() : AssetBundleConfig{};
    SetServerUrl(PlatformServerUrl(Settings().ServerURL, BuiltForIPhone()));
}

const AssetBundleManager::AssetBundleConfig& AssetBundleManager::Config() { return Settings(); }

std::string AssetBundleManager::PlatformServerUrl(std::string_view serverUrl, bool iPhone) {
    // back() needs a non-empty string, and an empty base must not turn into "/android/", which
    // would no longer read as no server.
    if (serverUrl.empty()) return {};
    std::string url(serverUrl);
    if (url.back() != '/') url += '/';
    url += iPhone ? "ios/" : "android/";
    return url;
}

std::string AssetBundleManager::GetPath(std::string_view bundleName, std::string_view folder) {
    if (bundleName.find('/') != std::string_view::npos) {
        throw std::logic_error("Bundle name should not contain '/': " + Printable(bundleName));
    }
    if (LeavesTheCache(bundleName)) {
        throw std::logic_error("Bundle name should stay inside the bundle cache: " + Printable(bundleName));
    }
    if (LeavesTheCache(folder)) {
        throw std::logic_error("Bundle folder should stay inside the bundle cache: " + Printable(folder));
    }
    const std::string_view name = Trim(bundleName);
    const std::string_view trimmed = Trim(folder);
    if (trimmed.empty()) return std::string(name);
    std::string path(trimmed);
    path += '/';
    path += name;
    return path;
}

AssetBundleManager::Bundle AssetBundleManager::LoadSyncFromCache(std::string_view localPath) {
    const auto& bundles = Loaded();
    const auto found = bundles.find(localPath);
    if (found == bundles.end()) return nullptr;
    Core::Log::Info(Core::Internal::Tag::ASSET, "Retrieved previously loaded bundle: " + std::string(localPath));
    return found->second;
}

// The path and callback are taken by value because a coroutine keeps its parameters in its own
// frame; a view could outlast the text it points to.
Platform::Engine::Routine AssetBundleManager::FetchAssetBundleAsync(std::string localPath, int retryCount,
                                                                    float retryStep,
                                                                    std::function<void(Bundle)> callback) {
    (void)retryCount;
    (void)retryStep;
    Core::Internal::EntryPoints::Record<AssetBundleManager>("FetchAssetBundleAsync");
    Bundle bundle = LoadSyncFromCache(localPath);
    if (callback) callback(bundle);
    co_return;
}

void AssetBundleManager::SetServerUrl(std::string url) { Server() = std::move(url); }

const std::string& AssetBundleManager::ServerUrl() { return Server(); }

bool AssetBundleManager::IsBundleDownloaded(std::string_view bundleName, std::string_view folder) {
    const std::string path = GetPath(bundleName, folder);
    if (Loaded().contains(path)) return true;
    // The disk cache is asked by URL and version, so without a server there is nothing to ask
    // about, and after a change of server the question concerns the new address.
    return !Server().empty() && Platform::Engine::BundleDownload::IsCached(BundleUrl(path), BUNDLE_VERSION_TEXT);
}

void AssetBundleManager::LoadAsync(std::string_view bundleName, std::string_view folder,
                                   std::function<void(Bundle)> callback, int retryCount) {
    (void)retryCount;
    const std::string path = GetPath(bundleName, folder);
    if (Bundle bundle = LoadSyncFromCache(path)) {
        if (callback) callback(bundle);
        return;
    }
    auto& running = Running();
    // Joining comes before the server check, so the running download keeps the URL it started with
    // even if the server has changed since.
    if (const auto found = running.find(path); found != running.end()) {
        found->second.push_back(std::move(callback));
        return;
    }
    const std::string& server = Server();
    const std::string lower = [&] {
        std::string l = server;
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    const bool accepted = lower.starts_with("https://") ||
                          (lower.starts_with("http://") && Platform::Engine::WebRequest::IsLoopbackUrl(server));
    if (!accepted) {
        Core::Log::Warning(Core::Internal::Tag::ASSET, "No bundle server for: " + path);
        return;
    }
    // The waiting list is registered before the routine starts, since the completion takes its
    // callbacks from there and later calls find the running download by it.
    running[path].push_back(std::move(callback));
    Core::Internal::CoroutineManager::Invoke(Platform::Engine::BundleDownload::Load(
        BundleUrl(path), BUNDLE_VERSION_TEXT, std::string(Trim(bundleName)), [path](Bundle bundle, const std::string& error) {
            // The list is taken out and its entry erased before any callback runs, so a callback
            // that asks for the same path after a failure starts a new download instead of joining
            // a finished one.
            auto waiting = std::move(Running()[path]);
            Running().erase(path);
            if (!bundle) {
                Core::Log::Warning(Core::Internal::Tag::ASSET, "Bundle download failed: " + path + " (" + error + ")");
                // An answer that holds no valid bundle is told; a failed transfer tells nothing.
                if (error == Platform::Engine::BundleDownload::NOT_A_BUNDLE) {
                    for (auto& callback : waiting) {
                        if (callback) callback(nullptr);
                    }
                }
                return;
            }
            // Stored before the callbacks run, so a LoadAsync for this path from inside one is
            // answered from memory.
            AddLoadedBundle(path, bundle);
            for (auto& callback : waiting) {
                if (callback) callback(bundle);
            }
        }));
}

void AssetBundleManager::AddLoadedBundle(std::string localPath, Bundle bundle) {
    Loaded().insert_or_assign(std::move(localPath), std::move(bundle));
}

void AssetBundleManager::ResetForTests() {
    Loaded().clear();
    Running().clear();
    Server().clear();
    Settings() = AssetBundleConfig{};
}

}  // namespace Lanmere::Corvane::Tools
