/*
 * Serves bundles from a configured second address, looking in memory first and then going through
 * the engine's bundle download with its disk cache. A request passes the availability check, the
 * memory lookup by cache key and the address builder before a download starts. The finished bundle
 * is stored under the same key, which is where the memory check, the unload and the asset lookup
 * find it. The configuration is copied when the instance is made, so a later change of the remote
 * record has no effect on it.
 */
#include "game/presentation/AlternativeAssetBundleLoader.h"

#include <cctype>
#include <optional>
#include <utility>

#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/BundleDownload.h"
#include "platform/engine/WebRequest.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;

// Holds the one instance. An optional is used so that the tests can empty it and a late download
// can tell that it is gone.
std::optional<AlternativeAssetBundleLoader>& Slot() {
    static std::optional<AlternativeAssetBundleLoader> loader;
    return loader;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the caller's text, so the result must not outlive it. Slashes inside the
// text stay: "/a/b/" gives "a/b", and "//" gives an empty view.
std::string_view TrimSlashes(std::string_view text) {
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    return text;
}

// A name or folder that could leave the bundle folder on the server or in a path.
bool Refused(std::string_view text) {
    // Besides the parts that could climb out of the folder, "?" and "#" are refused because they
    // would start a query or a fragment and cut the bundle name off the path.
    return text.find("..") != std::string_view::npos || text.find('\\') != std::string_view::npos ||
           text.find('\0') != std::string_view::npos || text.find('?') != std::string_view::npos ||
           text.find('#') != std::string_view::npos;
}

}  // namespace

AlternativeAssetBundleLoader& AlternativeAssetBundleLoader::Instance() {
    auto& slot = Slot();
    // The constructor is private, so emplace cannot call it from inside std::optional; the object
    // is made here and moved in.
    if (!slot) slot.emplace(AlternativeAssetBundleLoader());
    return *slot;
}

AlternativeAssetBundleLoader::AlternativeAssetBundleLoader() {
    if (auto record = RemoteConfigController::GetAlternativeAssetBundleParameters()) _config = *record;
}

void AlternativeAssetBundleLoader::ResetForTests() { Slot().reset(); }

bool AlternativeAssetBundleLoader::IsAcceptedBaseUrl(std::string_view url) {
    const std::string lower = Lower(url);
    if (lower.starts_with("https://")) return lower.size() > 8;
    return lower.starts_with("http://") && Platform::Engine::WebRequest::IsLoopbackUrl(url);
}

bool AlternativeAssetBundleLoader::IsAlternativeUrlAvailable() const {
    return _config && _config->isActive && !_config->alternativeAssetBundleURL.empty() &&
           IsAcceptedBaseUrl(_config->alternativeAssetBundleURL);
}

// Upper and lower case and outer slashes make no difference to the key: the folder "/Birds/" with
// the name "Owl" gives "birds/owl", the same as "birds" with "owl".
std::string AlternativeAssetBundleLoader::GetBundleCacheKey(std::string_view bundleName, std::string_view folder) {
    const std::string_view trimmed = TrimSlashes(folder);
    if (trimmed.empty()) return Lower(bundleName);
    return Lower(trimmed) + "/" + Lower(bundleName);
}

// The folder keeps its case in the address while the bundle name is lowered: "/Birds/" and "Owl"
// add "/AssetBundles/android/Birds/owl" to the base. The base itself is not checked here; the
// loader's own callers test it through IsAlternativeUrlAvailable first.
std::optional<std::string> AlternativeAssetBundleLoader::BuildAssetBundleUrl(std::string_view baseUrl,
                                                                             std::string_view bundleName,
                                                                             std::string_view folder) {
    if (bundleName.empty() || bundleName.find('/') != std::string_view::npos || Refused(bundleName) || Refused(folder)) {
        return std::nullopt;
    }
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.remove_suffix(1);
    std::string url(baseUrl);
    url += "/AssetBundles/" + GetPlatformFolder() + "/";
    const std::string_view trimmed = TrimSlashes(folder);
    if (!trimmed.empty()) {
        url += trimmed;
        url += '/';
    }
    url += Lower(bundleName);
    return url;
}

// The folder "/Birds/" with the name "Owl" and version 1 gives "birds_owl_v1". Changing this
// format changes the version text of copies already on disk, so they no longer match.
std::string AlternativeAssetBundleLoader::GenerateBundleHash(std::string_view bundleName, std::string_view folder,
                                                             std::uint32_t version) {
    const std::string_view trimmed = TrimSlashes(folder);
    if (trimmed.empty()) return Lower(bundleName) + "_v" + std::to_string(version);
    return Lower(trimmed) + "_" + Lower(bundleName) + "_v" + std::to_string(version);
}

bool AlternativeAssetBundleLoader::IsBundleCachedInMemory(const std::string& bundleName, const std::string& folder) const {
    return _loadedBundles.contains(GetBundleCacheKey(bundleName, folder));
}

bool AlternativeAssetBundleLoader::IsBundleCachedOnDisk(const std::string& bundleName, const std::string& folder) const {
    if (!IsAlternativeUrlAvailable()) return false;
    // _config can be dereferenced because the availability check above returns false when it is
    // empty.
    const auto url = BuildAssetBundleUrl(_config->alternativeAssetBundleURL, bundleName, folder);
    return url && Platform::Engine::BundleDownload::IsCached(*url, GenerateBundleHash(bundleName, folder, BUNDLE_VERSION));
}

// Drops the loader's own reference. A bundle that other code still holds through its shared_ptr
// lives on, whatever the flag says, and the disk copy is left alone.
void AlternativeAssetBundleLoader::UnloadBundle(const std::string& bundleName, bool /*unloadAllLoadedObjects*/,
                                                const std::string& folder) {
    _loadedBundles.erase(GetBundleCacheKey(bundleName, folder));
}

void AlternativeAssetBundleLoader::ClearDiskCache() { Platform::Engine::BundleDownload::ClearCache(); }

// Runs at most one of the two callbacks, and either may be empty. Refusals and memory hits call
// back before this method returns, so a caller must have its state ready before the call.
void AlternativeAssetBundleLoader::TryLoadFromAlternativeUrl(const std::string& bundleName,
                                                             std::function<void(Bundle)> onSuccess,
                                                             std::function<void()> onFailed, const std::string& folder) {
    Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] TryLoad for: " + bundleName +
                              ", folder: " + (folder.empty() ? std::string("(default)") : folder));
    // Checked before the memory lookup, so with the source inactive even a bundle already in
    // memory is reported as failed.
    if (!IsAlternativeUrlAvailable()) {
        if (onFailed) onFailed();
        return;
    }
    const std::string key = GetBundleCacheKey(bundleName, folder);
    if (const auto found = _loadedBundles.find(key); found != _loadedBundles.end()) {
        Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Returning memory cached bundle: " + bundleName);
        if (onSuccess) onSuccess(found->second);
        return;
    }
    const auto url = BuildAssetBundleUrl(_config->alternativeAssetBundleURL, bundleName, folder);
    if (!url) {
        Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Refused bundle name or folder: " + bundleName);
        if (onFailed) onFailed();
        return;
    }
    const std::string version = GenerateBundleHash(bundleName, folder, BUNDLE_VERSION);
    Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Bundle '" + bundleName + "' disk cache status: " +
                              (Platform::Engine::BundleDownload::IsCached(*url, version) ? "True" : "False"));
    // The callback captures copies of the name, key and address, since the caller's strings may be
    // gone when the download ends. It does not capture this, but finds the instance again through
    // Slot().
    Lanmere::Corvane::Core::Internal::CoroutineManager::Invoke(Platform::Engine::BundleDownload::Load(
        *url, version, bundleName,
        [bundleName, key, url = *url, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](
            Bundle bundle, const std::string& error) {
            // Neither callback runs in this case.
            if (!Slot()) return;   // reset meanwhile (tests)
            if (!error.empty()) {
                Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Failed to load from alternative URL: " + url +
                                          ", Error: " + error);
                if (onFailed) onFailed();
                return;
            }
            if (!bundle) {
                Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Asset bundle is null after download: " + url);
                if (onFailed) onFailed();
                return;
            }
            // Two requests for one key can both be under way, as nothing records a pending
            // download; the later one to finish replaces the entry. Storing comes before onSuccess
            // so that the callback can already use GetAssetFromCache.
            Slot()->_loadedBundles.insert_or_assign(key, bundle);
            Log::Warning(LOG_TAG, "[AlternativeAssetBundleLoader] Bundle loaded and cached (disk + memory): " + bundleName +
                                      ", key: " + key);
            if (onSuccess) onSuccess(bundle);
        }));
}

}  // namespace Game
