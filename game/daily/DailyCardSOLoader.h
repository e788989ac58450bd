#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform::Engine { class AssetBundle; }

namespace Game {

struct DailyCardLocalizationScriptableObject;
struct DailyCardRouteMapScriptableObject;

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

    void LoadLocalizationData(Loaded<DailyCardLocalizationScriptableObject> onLoadComplete);
    void LoadRouteData(Loaded<DailyCardRouteMapScriptableObject> onLoadComplete);

    // The timed request of bundle `name`: the download, and the alternative source after 5000 ms
    // without a bundle.
    template <class T>
    void RequestDataAsync(const std::string& name, const std::string& folder, Loaded<T> onLoaded);

    // The asset named `name` of a bundle: the asset itself, else read from the bundle's JSON text of
    // that name; none when the bundle has neither.
    template <class T>
    static std::shared_ptr<T> AssetOf(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name);
    // The asset a JSON text describes (the route or the texts in their stored form); none, with a
    // warning, when it does not read as one.
    template <class T>
    static std::shared_ptr<T> ReadText(const std::string& name, const std::string& text);

    template <class T>
    void LoadAssetFromBundle(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name,
                             const Loaded<T>& onLoaded, bool fromAlternative);

    template <class T>
    void TryLoadFromAlternativeUrl(const std::string& name, const Loaded<T>& onLoaded);

private:
    struct RequestState;

    template <class T>
    void CheckCallbackTimeout(const std::string& name, const std::shared_ptr<RequestState>& state, Loaded<T> onLoaded);

    // Cache first (the SDK's, then the alternative source's memory and disk), else the timed request.
    template <class T>
    void Load(const std::string& name, const std::string& what, Loaded<T> onLoaded);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <>
std::shared_ptr<DailyCardLocalizationScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text);
template <>
std::shared_ptr<DailyCardRouteMapScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text);

}  // namespace Game
