#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/TextAsset.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game {

// Fetches the daily cards' texts and route from their downloadable bundles in "DailyAssetBundles":
// the SDK's bundle cache first, then the alternative source's memory and disk caches, else a
// download that tries the alternative source once when it has not answered after 5000 ms (a late
// primary bundle is still delivered, so a callback may come twice). Nothing arrives (a call with
// none) when neither source has the asset. A bundle holds the asset itself, or, as a download
// does, its stored form as a JSON text (the same form as the packaged "MetaRoute" and
// "MetaLocalization"); a text that does not read as that form counts as a missing asset, with a
// warning. Main thread.
class DailyCardSOLoader {
public:
    static constexpr const char* ROOT_PATH = "DailyAssetBundles";
    static constexpr const char* META_LOCALIZATION_KEY = "metalocalization";
    static constexpr const char* META_ROUTE_KEY = "metaroute";
    static constexpr float TIMEOUT_SECONDS = 5.0f;
    static constexpr const char* LOG_TAG = "ASSET";

    template <class T>
    using Loaded = std::function<void(std::shared_ptr<T>)>;

    void LoadLocalizationData(Loaded<DailyCardLocalizationScriptableObject> onLoadComplete) {
        Load<DailyCardLocalizationScriptableObject>(META_LOCALIZATION_KEY, "localization", std::move(onLoadComplete));
    }
    void LoadRouteData(Loaded<DailyCardRouteMapScriptableObject> onLoadComplete) {
        Load<DailyCardRouteMapScriptableObject>(META_ROUTE_KEY, "route", std::move(onLoadComplete));
    }

    // The timed request of bundle `name`: the download, and the alternative source after 5000 ms
    // without a bundle.
    template <class T>
    void RequestDataAsync(const std::string& name, const std::string& folder, Loaded<T> onLoaded) {
        using Lanmere::Corvane::Core::Log;
        using Lanmere::Corvane::Tools::AssetBundleManager;
        Log::Info(LOG_TAG, "[DailyCardSOLoader] RequestDataAsync: " + name);
        auto state = std::make_shared<RequestState>();
        AssetBundleManager::LoadAsync(
            name, folder,
            [this, alive = std::weak_ptr<int>(alive_), state, name, onLoaded](AssetBundleManager::Bundle bundle) {
                if (alive.expired()) return;
                state->bundle = bundle;
                state->callbackReceived = true;
                if (bundle) {
                    LoadAssetFromBundle<T>(bundle, name, onLoaded, false);
                } else if (!state->alternativeTriggered) {
                    state->alternativeTriggered = true;
                    TryLoadFromAlternativeUrl<T>(name, onLoaded);
                }
            },
            0);
        CheckCallbackTimeout<T>(name, state, std::move(onLoaded));
    }

    // The asset named `name` of a bundle: the asset itself, else read from the bundle's JSON text of
    // that name; none when the bundle has neither.
    template <class T>
    static std::shared_ptr<T> AssetOf(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name) {
        if (!bundle) return nullptr;
        if (std::shared_ptr<T> asset = bundle->LoadAsset<T>(name)) return asset;
        const auto text = bundle->LoadAsset<Platform::Engine::TextAsset>(name);
        return text ? ReadText<T>(name, text->text) : nullptr;
    }
    // The asset a JSON text describes (the route or the texts in their stored form); none, with a
    // warning, when it does not read as one.
    template <class T>
    static std::shared_ptr<T> ReadText(const std::string& name, const std::string& text);

    template <class T>
    void LoadAssetFromBundle(const Lanmere::Corvane::Tools::AssetBundleManager::Bundle& bundle, const std::string& name,
                             const Loaded<T>& onLoaded, bool fromAlternative) {
        std::shared_ptr<T> asset = AssetOf<T>(bundle, name);
        if (asset) {
            if (onLoaded) onLoaded(asset);
        } else if (!fromAlternative) {
            TryLoadFromAlternativeUrl<T>(name, onLoaded);
        } else if (onLoaded) {
            onLoaded(nullptr);
        }
    }

    template <class T>
    void TryLoadFromAlternativeUrl(const std::string& name, const Loaded<T>& onLoaded) {
        AlternativeAssetBundleLoader::Instance().TryLoadFromAlternativeUrl(
            name,
            [this, alive = std::weak_ptr<int>(alive_), name, onLoaded](AlternativeAssetBundleLoader::Bundle bundle) {
                if (!alive.expired()) LoadAssetFromBundle<T>(bundle, name, onLoaded, true);
            },
            [alive = std::weak_ptr<int>(alive_), onLoaded] {
                if (!alive.expired() && onLoaded) onLoaded(nullptr);
            },
            ROOT_PATH);
    }

private:
    struct RequestState {
        bool callbackReceived = false;
        bool alternativeTriggered = false;
        Lanmere::Corvane::Tools::AssetBundleManager::Bundle bundle;
    };

    template <class T>
    void CheckCallbackTimeout(const std::string& name, const std::shared_ptr<RequestState>& state, Loaded<T> onLoaded) {
        Lanmere::Corvane::Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
            [this, alive = std::weak_ptr<int>(alive_), state, name, onLoaded] {
                if (alive.expired()) return;
                using Lanmere::Corvane::Core::Log;
                Log::Info(LOG_TAG, "[DailyCardSOLoader] 5s Timeout Check for '" + name + "': " + "Callback received: " +
                                       (state->callbackReceived ? "True" : "False") + ", " + "AssetBundle is " +
                                       (state->bundle ? "NOT NULL" : "NULL") + ", " + "Alternative already triggered: " +
                                       (state->alternativeTriggered ? "True" : "False"));
                if (state->bundle || state->alternativeTriggered) return;
                state->alternativeTriggered = true;
                Log::Info(LOG_TAG, "[DailyCardSOLoader] Timeout triggered alternative load for: " + name);
                TryLoadFromAlternativeUrl<T>(name, onLoaded);
            },
            TIMEOUT_SECONDS);
    }

    // Cache first (the SDK's, then the alternative source's memory and disk), else the timed request.
    template <class T>
    void Load(const std::string& name, const std::string& what, Loaded<T> onLoaded) {
        using Lanmere::Corvane::Core::Log;
        using Lanmere::Corvane::Tools::AssetBundleManager;
        std::shared_ptr<T> asset = AssetOf<T>(AssetBundleManager::LoadSyncFromCache(AssetBundleManager::GetPath(name, ROOT_PATH)), name);
        auto& alternative = AlternativeAssetBundleLoader::Instance();
        if (!asset) {
            asset = alternative.GetAssetFromCache<T>(name, name, ROOT_PATH);
            if (!asset) {
                if (auto text = alternative.GetAssetFromCache<Platform::Engine::TextAsset>(name, name, ROOT_PATH)) {
                    asset = ReadText<T>(name, text->text);
                }
            }
            if (asset) Log::Warning(LOG_TAG, "[DailyCardSOLoader] Found " + what + " in alternative memory cache");
        }
        if (!asset) {
            if (alternative.IsBundleCachedOnDisk(name, ROOT_PATH)) {
                Log::Warning(LOG_TAG, "[DailyCardSOLoader] Found " + what + " in alternative disk cache");
                TryLoadFromAlternativeUrl<T>(name, onLoaded);
            } else {
                RequestDataAsync<T>(name, ROOT_PATH, std::move(onLoaded));
            }
            return;
        }
        if (onLoaded) onLoaded(asset);
    }

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <>
std::shared_ptr<DailyCardLocalizationScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text);
template <>
std::shared_ptr<DailyCardRouteMapScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text);

}  // namespace Game
