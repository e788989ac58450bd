/*
 * Looks for a card's picture from the nearest source to the slowest, with one deliver callback
 * passed along the whole chain. LoadDailyCardBackground builds that callback,
 * RequestBackgroundSync tries what is in memory, and what is left goes to
 * TryLoadFromAlternativeUrl or RequestBackgroundAsync, which both end in LoadSpriteFromBundle.
 * lastLoaded_ and lastLoadedId_ are set as a pair, and pending_ gets its entry after the
 * synchronous part has returned without a delivery. Callbacks that can outlive the loader hold a
 * weak_ptr to alive_ and do nothing once it has expired.
 */
#include "game/daily/DailyCardSpriteLoader.h"

#include "game/daily/DailyCardSOLoader.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Tools::AssetBundleManager;
constexpr const char* SPRITE_LOG_TAG = "ASSET";

// Tries the name as a Sprite, then as a Texture2D that is wrapped in a new Sprite, so a bundle may
// store either type. Null means no bundle or neither type under that name.
std::shared_ptr<Platform::Engine::Sprite> SpriteOf(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle,
                                                   const std::string& name) {
    if (!bundle) return nullptr;
    if (auto sprite = bundle->LoadAsset<Platform::Engine::Sprite>(name)) return sprite;
    if (auto texture = bundle->LoadAsset<Platform::Engine::Texture2D>(name)) return Platform::Engine::Sprite::Create(texture);
    return nullptr;
}

}  // namespace

// Null covers every failure here: no running application, an invalid path, no ".png" of that name,
// or a texture that is missing or has no size. Nothing is remembered, so each call reads the file
// again; PackagedPicture adds the memory.
std::shared_ptr<Platform::Engine::Sprite> DailyCardSpriteLoader::LoadPackagedSprite(const std::string& resourcePath) {
    auto* application = Platform::Engine::Application::TryCurrent();
    if (application == nullptr || !Platform::Engine::Resources::IsValidPath(resourcePath)) return nullptr;
    const auto file = application->Content().Find(resourcePath, ".png");
    if (!file) return nullptr;
    auto texture = Platform::Engine::Texture2D::LoadFile(*file);
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    return Platform::Engine::Sprite::Create(std::move(texture));
}

std::shared_ptr<Platform::Engine::Sprite> DailyCardSpriteLoader::PackagedPicture(std::int32_t cardId) {
    const auto found = packaged_.find(cardId);
    if (found != packaged_.end()) return found->second;
    auto picture = LoadPackagedSprite(std::string(LOCAL_PATH) + "/" + std::to_string(cardId));
    // A null result is stored too, so a card without a packaged file costs one lookup and later
    // calls go straight on to the other sources.
    packaged_.emplace(cardId, picture);
    return picture;
}

// A packaged picture is answered before any request is numbered and leaves lastLoaded_ and
// pending_ as they were. Without a key the request cannot be cancelled, and its deliveries go
// straight to onLoadComplete.
void DailyCardSpriteLoader::LoadDailyCardBackground(std::int32_t cardId, Callback onLoadComplete, const AsyncRequestKey* key) {
    if (auto packaged = PackagedPicture(cardId)) {
        if (onLoadComplete) onLoadComplete(packaged);
        return;
    }
    // Once the request waits under a key, a delivery goes through the pending table, so that a
    // cancelled request delivers nothing, nor does an earlier request under a key used again. The
    // fallback (at once, or on a source's failure) may still be followed by the picture, such as a
    // late primary bundle after the alternative source failed: only a picture ends the wait.
    const std::uint64_t request = ++lastRequest_;
    // Both flags are shared with the deliver callback, which outlives this call: waiting is set
    // below, after the callback was copied into the loads, and delivered is read back here.
    auto waiting = std::make_shared<bool>(false);
    auto delivered = std::make_shared<bool>(false);
    Callback deliver = [this, alive = std::weak_ptr<int>(alive_), key, request, waiting, delivered, onLoadComplete](
                           std::shared_ptr<Platform::Engine::Sprite> picture) {
        if (alive.expired()) return;
        *delivered = true;
        if (key == nullptr || !*waiting) {
            if (onLoadComplete) onLoadComplete(std::move(picture));
            return;
        }
        const auto found = pending_.find(key);
        // The request number tells apart two uses of one key: if request 4 and then request 5 wait
        // under it, the entry holds 5 and a delivery for 4 stops here.
        if (found == pending_.end() || found->second.request != request) return;
        // Copied out because OnRequestCompleted erases the entry that owns it. Erasing before the
        // call also lets the callback start a new request under the same key.
        Callback callback = found->second.callback;
        if (picture != fallback_) OnRequestCompleted(key);
        if (callback) callback(std::move(picture));
    };
    if (RequestBackgroundSync(cardId, DailyCardSOLoader::ROOT_PATH, deliver)) return;
    // A source that answered while it was asked (a bundle read from the disk cache) is done too.
    if (*delivered) return;
    // The entry goes in before the fallback is handed out, so a callback that cancels the key
    // while receiving the fallback finds it.
    if (key != nullptr) {
        pending_[key] = {request, onLoadComplete};
        *waiting = true;
    }
    lastLoaded_ = fallback_;
    // With -1 the last-picture test in RequestBackgroundSync does not take the fallback for the
    // picture of a card such as 7.
    lastLoadedId_ = -1;
    if (onLoadComplete) onLoadComplete(fallback_);
}

// True means the picture was delivered from memory. False means a load was started, and that load
// may already have delivered before this returns, which is why the caller also checks its
// delivered flag.
bool DailyCardSpriteLoader::RequestBackgroundSync(std::int32_t cardId, const std::string& folder, const Callback& deliver) {
    if (cardId == lastLoadedId_ && lastLoaded_ != nullptr) {
        deliver(lastLoaded_);
        return true;
    }
    const std::string name = std::to_string(cardId);
    // The bundle and the asset in it share the card id as their name: card 12 is asset "12" of
    // bundle "12".
    std::shared_ptr<Platform::Engine::Sprite> picture = AssetBundleManager::GetAsset<Platform::Engine::Sprite>(name, name, folder, true);
    if (!picture) {
        if (auto texture = AssetBundleManager::GetAsset<Platform::Engine::Texture2D>(name, name, folder, true)) {
            picture = Platform::Engine::Sprite::Create(texture);
        }
    }
    auto& alternative = AlternativeAssetBundleLoader::Instance();
    if (!picture) {
        picture = alternative.GetAssetFromCache<Platform::Engine::Sprite>(name, name, folder);
        if (!picture) {
            if (auto texture = alternative.GetAssetFromCache<Platform::Engine::Texture2D>(name, name, folder)) {
                picture = Platform::Engine::Sprite::Create(texture);
            }
        }
        if (picture) Log::Warning(SPRITE_LOG_TAG, "[DailyCardSpriteLoader] Found in alternative memory cache: " + name);
    }
    if (picture) {
        // Recorded before the delivery, so a callback that asks for the same card again is
        // answered from here.
        lastLoaded_ = picture;
        lastLoadedId_ = cardId;
        deliver(picture);
        return true;
    }
    // A copy on disk skips the primary download and its timer altogether.
    if (alternative.IsBundleCachedOnDisk(name, folder)) {
        Log::Warning(SPRITE_LOG_TAG, "[DailyCardSpriteLoader] Found in alternative disk cache: " + name);
        TryLoadFromAlternativeUrl(cardId, name, deliver);
    } else {
        RequestBackgroundAsync(cardId, name, folder, deliver);
    }
    return false;
}

// Starts the primary download and a timer side by side; both see the same State, and whichever
// finds the primary source lacking first asks the alternative one.
void DailyCardSpriteLoader::RequestBackgroundAsync(std::int32_t cardId, const std::string& name, const std::string& folder,
                                                   Callback deliver) {
    Log::Info(SPRITE_LOG_TAG, "[DailyCardSpriteLoader] RequestBackgroundAsync: " + name);
    struct State {
        bool callbackReceived = false;
        bool alternativeTriggered = false;
        std::shared_ptr<Platform::Engine::AssetBundle> bundle;
    };
    auto state = std::make_shared<State>();
    AssetBundleManager::LoadAsync(
        name, folder,
        [this, alive = std::weak_ptr<int>(alive_), state, cardId, name, deliver](AssetBundleManager::Bundle bundle) {
            if (alive.expired()) return;
            state->bundle = bundle;
            state->callbackReceived = true;
            // A bundle is used even after the timer has fired: one arriving at 7 s is still
            // delivered, although the alternative load began at 5 s.
            if (bundle) {
                LoadSpriteFromBundle(cardId, bundle, name, deliver, false);
            } else if (!state->alternativeTriggered) {
                state->alternativeTriggered = true;
                TryLoadFromAlternativeUrl(cardId, name, deliver);
            }
        },
        0);
    // The timer is not stopped by an answer. If the download answers null at 2 s, the alternative
    // load starts then, and at 5 s this logs, finds alternativeTriggered set and returns.
    Lanmere::Corvane::Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
        [this, alive = std::weak_ptr<int>(alive_), state, cardId, name, deliver] {
            if (alive.expired()) return;
            Log::Info(SPRITE_LOG_TAG, "[DailyCardSpriteLoader] 5s Timeout Check for '" + name + "': " + "Callback received: " +
                                   (state->callbackReceived ? "True" : "False") + ", " + "AssetBundle is " +
                                   (state->bundle ? "NOT NULL" : "NULL") + ", " + "Alternative already triggered: " +
                                   (state->alternativeTriggered ? "True" : "False"));
            if (state->bundle || state->alternativeTriggered) return;
            state->alternativeTriggered = true;
            Log::Info(SPRITE_LOG_TAG, "[DailyCardSpriteLoader] Timeout triggered alternative load for: " + name);
            TryLoadFromAlternativeUrl(cardId, name, deliver);
        },
        TIMEOUT_SECONDS);
}

// fromAlternative ends the chain: a primary bundle without the picture leads to the alternative
// source, while an alternative bundle without it leads to the fallback.
void DailyCardSpriteLoader::LoadSpriteFromBundle(std::int32_t cardId, const std::shared_ptr<Platform::Engine::AssetBundle>& bundle,
                                                 const std::string& name, const Callback& deliver, bool fromAlternative) {
    if (auto picture = SpriteOf(bundle, name)) {
        lastLoaded_ = picture;
        lastLoadedId_ = cardId;
        deliver(picture);
    } else if (!fromAlternative) {
        TryLoadFromAlternativeUrl(cardId, name, deliver);
    } else {
        deliver(fallback_);
    }
}

// A failed load and a bundle without the picture both end in the fallback. The folder is fixed to
// ROOT_PATH, the same one LoadDailyCardBackground passes for the cache checks, and the two have to
// agree.
void DailyCardSpriteLoader::TryLoadFromAlternativeUrl(std::int32_t cardId, const std::string& name, const Callback& deliver) {
    AlternativeAssetBundleLoader::Instance().TryLoadFromAlternativeUrl(
        name,
        [this, alive = std::weak_ptr<int>(alive_), cardId, name, deliver](AlternativeAssetBundleLoader::Bundle bundle) {
            if (!alive.expired()) LoadSpriteFromBundle(cardId, bundle, name, deliver, true);
        },
        [this, alive = std::weak_ptr<int>(alive_), deliver] {
            if (!alive.expired()) deliver(fallback_);
        },
        DailyCardSOLoader::ROOT_PATH);
}

// An unknown or finished key is ignored. The load itself goes on and can still fill lastLoaded_;
// only its delivery finds no entry and stops.
void DailyCardSpriteLoader::CancelRequest(const AsyncRequestKey* key) {
    const auto found = pending_.find(key);
    if (found == pending_.end()) return;
    found->second.callback = [](std::shared_ptr<Platform::Engine::Sprite>) {};
    pending_.erase(found);
}

}  // namespace Game
