/*
 * Fetches the downloadable texts and route by trying one source after another until an asset can
 * be read. Load looks in the main bundle cache, then in the alternative loader's memory and disk
 * caches, and only then starts a download. A download that fails, holds nothing readable or takes
 * too long leads to the alternative address. Answers from a cache in memory arrive before Load
 * returns, others later. The callback gets null when the alternative fails as well, and callbacks
 * arriving after this loader is gone are dropped by checking alive_.
 */
#include "game/daily/DailyCardSOLoader.h"

#include <exception>
#include <optional>
#include <utility>

#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/TextAsset.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game {
namespace {

// The record of a downloaded JSON text; none, with a warning naming the bundle, when it does not read.
template <class TStored>
std::optional<TStored> ReadStored(const std::string& name, const std::string& text) {
    // An unreadable text ends as an empty result rather than an exception, so callers treat it
    // like a missing asset and move on to the next source.
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<TStored>(text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Warning(DailyCardSOLoader::LOG_TAG, "[DailyCardSOLoader] The text of bundle '" + name +
                                                                             "' cannot be read: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

// The two ReadText specializations stand ahead of the templates that call them, as C++ requires a
// specialization to be declared before its first use. Loading a further asset type through Load
// needs a ReadText for it too. The texts pass through ParseData, which turns language names into
// the keys used for lookup.
template <>
std::shared_ptr<DailyCardLocalizationScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text) {
    const auto sheet = ReadStored<DailyCardTextsSheet>(name, text);
    if (!sheet) return nullptr;
    auto asset = std::make_shared<DailyCardLocalizationScriptableObject>();
    asset->ParseData(*sheet);
    return asset;
}

// The route is stored in the same shape it is used in, so it is moved over as it is. Whether its
// entries are usable is not checked here.
template <>
std::shared_ptr<DailyCardRouteMapScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text) {
    auto route = ReadStored<DailyCardRouteMapScriptableObject>(name, text);
    return route ? std::make_shared<DailyCardRouteMapScriptableObject>(std::move(*route)) : nullptr;
}

// Shared by the download's callback and the timeout check, whichever runs first. Both hold it by
// shared pointer, so it outlives RequestDataAsync.
struct DailyCardSOLoader::RequestState {
    // Read only for the timeout's log line; the decision there rests on the other two fields.
    bool callbackReceived = false;
    // Set before the alternative is asked by the download's callback or the timeout, so that an
    // empty answer and the timeout do not both start it.
    bool alternativeTriggered = false;
    Lanmere::Corvane::Tools::AssetBundleManager::Bundle bundle;
};

template <class T>
void DailyCardSOLoader::RequestDataAsync(const std::string& name, const std::string& folder, Loaded<T> onLoaded) {
    using Lanmere::Corvane::Core::Log;
    using Lanmere::Corvane::Tools::AssetBundleManager;
    Log::Info(LOG_TAG, "[DailyCardSOLoader] RequestDataAsync: " + name);
    auto state = std::make_shared<RequestState>();
    AssetBundleManager::LoadAsync(
        name, folder,
        [this, alive = std::weak_ptr<int>(alive_), state, name, onLoaded](AssetBundleManager::Bundle bundle) {
            // Checked before anything else, since `this` may no longer exist when the answer
            // comes.
            if (alive.expired()) return;
            state->bundle = bundle;
            state->callbackReceived = true;
            if (bundle) {
                // A bundle arriving after the timeout is still used, even though the alternative
                // was already asked. onLoaded can therefore run more than once and must accept a
                // second asset in place of the first.
                LoadAssetFromBundle<T>(bundle, name, onLoaded, false);
            } else if (!state->alternativeTriggered) {
                state->alternativeTriggered = true;
                TryLoadFromAlternativeUrl<T>(name, onLoaded);
            }
        },
        0);
    // The check is scheduled even when the download has already answered; it then finds the bundle
    // or the flag set in the state and only logs.
    CheckCallbackTimeout<T>(name, state, std::move(onLoaded));
}

template <class T>
std::shared_ptr<T> DailyCardSOLoader::AssetOf(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name) {
    // Accepting a null bundle lets callers pass on a failed load or a cache miss without checking
    // it first.
    if (!bundle) return nullptr;
    // A bundle may hold the asset as its own type or as JSON text under the same name; the typed
    // asset is preferred and the text read only without it.
    if (std::shared_ptr<T> asset = bundle->LoadAsset<T>(name)) return asset;
    const auto text = bundle->LoadAsset<Platform::Engine::TextAsset>(name);
    return text ? ReadText<T>(name, text->text) : nullptr;
}

template <class T>
void DailyCardSOLoader::LoadAssetFromBundle(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name,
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
void DailyCardSOLoader::TryLoadFromAlternativeUrl(const std::string& name, const Loaded<T>& onLoaded) {
    // Both outcomes reach onLoaded: a bundle goes through LoadAssetFromBundle, marked as the last
    // source, and a failure gives null.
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

template <class T>
void DailyCardSOLoader::CheckCallbackTimeout(const std::string& name, const std::shared_ptr<RequestState>& state, Loaded<T> onLoaded) {
    Lanmere::Corvane::Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
        [this, alive = std::weak_ptr<int>(alive_), state, name, onLoaded] {
            if (alive.expired()) return;
            using Lanmere::Corvane::Core::Log;
            Log::Info(LOG_TAG, "[DailyCardSOLoader] 5s Timeout Check for '" + name + "': " + "Callback received: " +
                                   (state->callbackReceived ? "True" : "False") + ", " + "AssetBundle is " +
                                   (state->bundle ? "NOT NULL" : "NULL") + ", " + "Alternative already triggered: " +
                                   (state->alternativeTriggered ? "True" : "False"));
            // A bundle that has arrived was already handled by the download's callback, including
            // the switch to the alternative when its asset cannot be read. With the flag set, the
            // alternative is already on its way. Only a download still unanswered goes on from
            // here.
            if (state->bundle || state->alternativeTriggered) return;
            state->alternativeTriggered = true;
            Log::Info(LOG_TAG, "[DailyCardSOLoader] Timeout triggered alternative load for: " + name);
            TryLoadFromAlternativeUrl<T>(name, onLoaded);
        },
        TIMEOUT_SECONDS);
}

template <class T>
void DailyCardSOLoader::Load(const std::string& name, const std::string& what, Loaded<T> onLoaded) {
    using Lanmere::Corvane::Core::Log;
    using Lanmere::Corvane::Tools::AssetBundleManager;
    // The main cache comes first, so its copy wins over one left by the alternative. A cached
    // bundle whose asset cannot be read counts as a miss, and the search goes on.
    std::shared_ptr<T> asset = AssetOf<T>(AssetBundleManager::LoadSyncFromCache(AssetBundleManager::GetPath(name, ROOT_PATH)), name);
    auto& alternative = AlternativeAssetBundleLoader::Instance();
    if (!asset) {
        asset = alternative.GetAssetFromCache<T>(name, name, ROOT_PATH);
        if (!asset) {
            // The cache is asked by type, so JSON text has to be looked up separately after the
            // typed asset was not found.
            if (auto text = alternative.GetAssetFromCache<Platform::Engine::TextAsset>(name, name, ROOT_PATH)) {
                asset = ReadText<T>(name, text->text);
            }
        }
        if (asset) Log::Warning(LOG_TAG, "[DailyCardSOLoader] Found " + what + " in alternative memory cache");
    }
    if (!asset) {
        // An alternative bundle already on disk is loaded directly, with no main download and no
        // timeout check. If that load fails, onLoaded gets null.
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

// The second text only names the content in the log; the key selects both the bundle and the asset
// inside it.
void DailyCardSOLoader::LoadLocalizationData(Loaded<DailyCardLocalizationScriptableObject> onLoadComplete) {
    Load<DailyCardLocalizationScriptableObject>(META_LOCALIZATION_KEY, "localization", std::move(onLoadComplete));
}

void DailyCardSOLoader::LoadRouteData(Loaded<DailyCardRouteMapScriptableObject> onLoadComplete) {
    Load<DailyCardRouteMapScriptableObject>(META_ROUTE_KEY, "route", std::move(onLoadComplete));
}

}  // namespace Game
