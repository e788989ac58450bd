#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools {

// Downloadable asset bundles, kept in memory once loaded. Init, the start-up step, reads the bundle
// settings (the remote key "CRV_asset_bundle", through AssetBundleHooks) when the developer settings
// turn the service on, and takes the bundle server from them: its address with a trailing "/" and the
// platform's folder ("android/", or "ios/" on iPhone builds). Otherwise the bundle server is the
// address set with SetServerUrl (none by default: every download then fails). LoadAsync
// downloads a bundle from the server + "/" + its local path through the engine's bundle download and
// disk cache, joining a download of the same path already running; a failed transfer calls nothing,
// so callers time out themselves, and an answer that holds no valid bundle calls back with none. Bundles are found by their local path, made from the bundle's name
// and folder (GetPath). Main thread.
class AssetBundleManager {
public:
    using Bundle = std::shared_ptr<Platform::Engine::AssetBundle>;

    AssetBundleManager() = delete;

    // The bundle settings, the JSON of the remote key "CRV_asset_bundle"; a missing or unreadable
    // value gives these defaults. Only ServerURL is used here; the periods are days.
    struct AssetBundleConfig {
        std::string ServerURL;
        std::int32_t RefreshInterval = 7;
        std::int32_t RefreshLimit = 14;
        std::int32_t ExpirationTime = 30;
        std::int32_t ForceRefreshHash = 0;

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("ServerURL", ServerURL);
            v("RefreshInterval", RefreshInterval);
            v("RefreshLimit", RefreshLimit);
            v("ExpirationTime", ExpirationTime);
            v("ForceRefreshHash", ForceRefreshHash);
        }
    };

    // With the service on (DeveloperData::AssetBundleManagerActive): reads the settings and sets the
    // bundle server to PlatformServerUrl of their ServerURL. Off: leaves both as they are.
    static void Init();
    // The settings Init read (the defaults before it, or with the service off).
    static const AssetBundleConfig& Config();
    // The server address of a configured base: empty stays empty (no server); otherwise the base with
    // a trailing "/", then "ios/" for an iPhone build or "android/" for any other.
    static std::string PlatformServerUrl(std::string_view serverUrl, bool iPhone);

    // The local path of a bundle: the name when the folder is empty, else the folder without leading
    // and trailing "/", then "/", then the name (the name alone when the folder is only slashes).
    // Fails with std::logic_error, before any path is built, when the name holds "/" ("Bundle name
    // should not contain '/': " + name), or when the name or the folder holds "..", "\" or a NUL, or
    // the folder starts with a drive ("C:"): a path must stay inside the bundle cache.
    static std::string GetPath(std::string_view bundleName, std::string_view folder);

    // The bundle of a known path (logging "Retrieved previously loaded bundle: " + path under
    // "ASSET" when it is already in memory); none for an unknown path.
    static Bundle LoadSyncFromCache(std::string_view localPath);

    // The download of a bundle as a routine: with retries as asked, then `callback` (may be empty)
    // with the bundle or none. Here it answers none at once.
    static Platform::Engine::Routine FetchAssetBundleAsync(std::string localPath, int retryCount, float retryStep,
                                                           std::function<void(Bundle)> callback);

    // The asset of that name and type from the bundle at GetPath(bundleName, folder). A bundle that
    // is not in the cache answers none and, unless onlyFromCache, starts its download with retryCount
    // retries; an asset that is missing (or any failure while loading) logs the warning "Couldn't
    // find: " + asset + " (" + T's full name + ") in bundle: " + path under "ASSET" and answers none.
    // A refused name or folder fails as GetPath does.
    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view assetName, std::string_view bundleName,
                                       std::string_view folder, bool onlyFromCache = false, int retryCount = 3) {
        const std::string path = GetPath(bundleName, folder);
        try {
            const Bundle bundle = LoadSyncFromCache(path);
            if (!bundle) {
                if (!onlyFromCache) Core::Internal::CoroutineManager::Invoke(FetchAssetBundleAsync(path, retryCount, 1.0f, {}));
                return nullptr;
            }
            if (std::shared_ptr<T> asset = bundle->LoadAsset<T>(assetName)) return asset;
        } catch (const std::exception&) {
        }
        Core::Log::Warning(Core::Internal::Tag::ASSET, "Couldn't find: " + std::string(assetName) + " (" +
                                                           Platform::TypeOf<T>().FullName() + ") in bundle: " + path);
        return nullptr;
    }

    // The bundle of that name and folder to `callback`: at once from memory, else after its download
    // (none on failure: nothing is called). A refused name or folder fails as GetPath does.
    static void LoadAsync(std::string_view bundleName, std::string_view folder, std::function<void(Bundle)> callback,
                          int retryCount = 0);
    // Whether a download record of that bundle is held (in memory, or in the disk cache).
    static bool IsBundleDownloaded(std::string_view bundleName, std::string_view folder);
    // The bundle server's base address; https only (plain http only to loopback hosts). Empty: none.
    static void SetServerUrl(std::string url);
    static const std::string& ServerUrl();
    static constexpr const char* BUNDLE_VERSION_TEXT = "v1";

    // Puts a loaded bundle in memory under its local path (the download, or a test).
    static void AddLoadedBundle(std::string localPath, Bundle bundle);

    // Test fixtures: no bundles in memory.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
