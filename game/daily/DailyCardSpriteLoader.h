#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform::Engine {
class AssetBundle;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct AsyncRequestKey;

// The daily cards' pictures: the packaged "Images/" + id first, then the last picture loaded, then
// the bundle named by the card id in "DailyAssetBundles" (the SDK's cache, the alternative source's
// memory and disk caches, else a download that tries the alternative source after 5000 ms). A
// request that has to wait answers at once with the fallback picture and later with the picture
// (the fallback when neither source has it, and the picture still when a late primary bundle follows
// the alternative source's failure); a request under a key waits in the pending table until its
// picture arrives or the key is cancelled, its callback then doing nothing. Main thread.
class DailyCardSpriteLoader {
public:
    using Callback = std::function<void(std::shared_ptr<Platform::Engine::Sprite>)>;
    static constexpr const char* LOCAL_PATH = "Images";
    static constexpr float TIMEOUT_SECONDS = 5.0f;

    void LoadDailyCardBackground(std::int32_t cardId, Callback onLoadComplete, const AsyncRequestKey* key = nullptr);
    void CancelRequest(const AsyncRequestKey* key);
    void SetFallback(std::shared_ptr<Platform::Engine::Sprite> picture) { fallback_ = std::move(picture); }
    std::size_t PendingRequests() const { return pending_.size(); }
    std::int32_t LastLoadedCardId() const { return lastLoadedId_; }

    // The packaged picture of a resource path ("Images/7"), none when it is missing.
    static std::shared_ptr<Platform::Engine::Sprite> LoadPackagedSprite(const std::string& resourcePath);

private:
    // The packaged picture of the card, read and decoded once (none when it has none): the current
    // card's is asked for at every day control.
    std::shared_ptr<Platform::Engine::Sprite> PackagedPicture(std::int32_t cardId);
    bool RequestBackgroundSync(std::int32_t cardId, const std::string& folder, const Callback& deliver);
    void RequestBackgroundAsync(std::int32_t cardId, const std::string& name, const std::string& folder, Callback deliver);
    void LoadSpriteFromBundle(std::int32_t cardId, const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name,
                              const Callback& deliver, bool fromAlternative);
    void TryLoadFromAlternativeUrl(std::int32_t cardId, const std::string& name, const Callback& deliver);
    void OnRequestCompleted(const AsyncRequestKey* key) { pending_.erase(key); }

    std::map<std::int32_t, std::shared_ptr<Platform::Engine::Sprite>> packaged_;
    std::shared_ptr<Platform::Engine::Sprite> lastLoaded_;
    std::int32_t lastLoadedId_ = -1;
    std::shared_ptr<Platform::Engine::Sprite> fallback_;
    struct Pending {
        std::uint64_t request = 0;   // the request waiting under the key
        Callback callback;
    };
    std::map<const AsyncRequestKey*, Pending> pending_;
    std::uint64_t lastRequest_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Game
