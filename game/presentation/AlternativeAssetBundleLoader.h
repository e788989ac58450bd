#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/parameters/AlternativeAssetBundleParameters.h"
#include "platform/engine/AssetBundle.h"

namespace Game {

// The second source of downloadable bundles (one per process, made on first use): bundles under the
// base address of the remote record alternative_asset_bundle_URL, read once when it is made. A bundle
// is downloaded from BuildAssetBundleUrl and kept in memory under its cache key and on disk in the
// engine's bundle cache under (URL, version text), so that a new BUNDLE_VERSION downloads it again.
// Only https base addresses are used (plain http only to a loopback host, for tests), and a folder or
// bundle name holding "..", "\" or a NUL, or a bundle name holding "/", is refused: it never becomes
// part of an address or a path. Main thread.
class AlternativeAssetBundleLoader {
public:
    using Bundle = std::shared_ptr<Platform::Engine::AssetBundle>;
    static constexpr std::uint32_t BUNDLE_VERSION = 1;
    static constexpr const char* LOG_TAG = "ASSET";

    static AlternativeAssetBundleLoader& Instance();

    bool IsAlternativeUrlAvailable() const;
    void TryLoadFromAlternativeUrl(const std::string& bundleName, std::function<void(Bundle)> onSuccess,
                                   std::function<void()> onFailed, const std::string& folder = {});
    template <class T>
    std::shared_ptr<T> GetAssetFromCache(const std::string& bundleName, const std::string& assetName,
                                         const std::string& folder = {}) const {
        const auto found = _loadedBundles.find(GetBundleCacheKey(bundleName, folder));
        return found != _loadedBundles.end() ? found->second->LoadAsset<T>(assetName) : nullptr;
    }
    bool IsBundleCachedInMemory(const std::string& bundleName, const std::string& folder = {}) const;
    bool IsBundleCachedOnDisk(const std::string& bundleName, const std::string& folder = {}) const;
    void UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects, const std::string& folder = {});
    void ClearDiskCache();
    static std::string GetPlatformFolder() { return "android"; }

    // The bundle name in lower case, or the folder (without its outer "/") in lower case + "/" + it.
    static std::string GetBundleCacheKey(std::string_view bundleName, std::string_view folder);
    // base (trailing "/" removed) + "/AssetBundles/android/" + [folder without outer "/" + "/"] + name
    // in lower case; nullopt for a refused name or folder.
    static std::optional<std::string> BuildAssetBundleUrl(std::string_view baseUrl, std::string_view bundleName,
                                                          std::string_view folder);
    // "{name}_v{version}" or "{folder}_{name}_v{version}" in lower case: the text whose hash versions
    // the disk copy.
    static std::string GenerateBundleHash(std::string_view bundleName, std::string_view folder, std::uint32_t version);
    // Whether a base address may be used: https, or http to a loopback host.
    static bool IsAcceptedBaseUrl(std::string_view url);

    // Test fixtures: the configuration read again at next use, nothing in memory.
    static void ResetForTests();

private:
    AlternativeAssetBundleLoader();

    std::optional<AlternativeAssetBundleParameters> _config;
    std::map<std::string, Bundle, std::less<>> _loadedBundles;
};

}  // namespace Game
