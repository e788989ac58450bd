/*
 * Finds a background picture by name, trying sources at hand before downloads, hands it to a
 * callback and drives the two view handlers. LoadBackground also records the name and picture as
 * current; the facade and explore loads leave that record alone. A miss goes from
 * RequestBackgroundSync to RequestBackgroundAsync or TryLoadFromAlternativeUrl, and ends in
 * LoadSpriteFromBundle or the fallback. Lambdas that may outlive the call share the _alive flag
 * and test it before touching the service. Inject has to run before Initialize, which passes the
 * injected objects on.
 */
#include "game/presentation/BackgroundService.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/IBackgroundSetSource.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Tools::AssetBundleManager;

// One download request: the SDK's answer, whether the alternative was started, and whether the
// picture (or the fallback) was delivered, so that the callback runs once.
struct BackgroundRequest {
    // Also set when the SDK answers with a null bundle; it only feeds the timeout's log line, and
    // no decision rests on it.
    bool callbackReceived = false;
    // Once set, a late SDK bundle is ignored and the timeout does nothing, so these two paths
    // start the alternative once at most.
    bool alternativeTriggered = false;
    bool delivered = false;
    std::shared_ptr<Platform::Engine::AssetBundle> bundle;
};

// The parameters are taken by value because a coroutine keeps its own copies of them; a reference
// to the caller's temporary function would dangle after the first suspension.
Platform::Engine::Routine WaitThenRun(float seconds, std::function<void()> then) {
    co_await Platform::Engine::WaitSecondsRealtime{seconds};
    then();
}

// Looks the PNG up without loading it; a path that fails the validity check answers false before
// the lookup is made.
bool PackagedExists(const std::string& name) {
    const std::string path = std::string(BackgroundService::BACKGROUND_FOLDER) + name;
    return Platform::Engine::Resources::IsValidPath(path) &&
           Platform::Engine::Application::Current().Content().Find(path, ".png").has_value();
}

}  // namespace

void BackgroundService::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_setService);
    in(_vfxConfig, false);
    in(_soundManager, false);
    in(_hapticProvider, false);
    in(_animationConfig, false);
    in(_backgroundConfig, false);
}

void BackgroundService::Initialize() {
    if (viewHandler != nullptr) viewHandler->InitializeViewHandler(_vfxConfig, _soundManager, _hapticProvider, _animationConfig);
    FollowEvent<SetChangeCompletedEvent>(this, TANDREL_LISTENER(this, &BackgroundService::OnSetChangeCompleted));
    // Read once, so a folder that changes in the remote configuration later has no effect until
    // Initialize runs again.
    _awsBackgroundFolder = RemoteConfigController::awsBackgroundFolder();
}

// The flag is written through the shared pointer, so pending lambdas that copied the pointer see
// the change. Nothing sets it back to true.
void BackgroundService::Dismiss() {
    UnfollowEvent<SetChangeCompletedEvent>(this, TANDREL_LISTENER(this, &BackgroundService::OnSetChangeCompleted));
    *_alive = false;
}

IBackgroundSetSource* BackgroundService::SetSource() { return _setService.GetValue(false); }

Platform::Engine::GameObject* BackgroundService::BackgroundTransform() const {
    return viewHandler != nullptr ? &viewHandler->GetGameObject() : nullptr;
}

// Without a config the picture is loaded anew on each call. The result is null when the fallback
// resource cannot be found, so receivers of a picture must accept null.
BackgroundService::Picture BackgroundService::Fallback() {
    if (_backgroundConfig != nullptr) return _backgroundConfig->GetFallbackBackground();
    return BackgroundConfig::LoadPicture(BackgroundConfig::FALLBACK_RESOURCE);
}

// The field is set before the event goes out, so a listener that reads IsFallback sees the new
// value. The same field makes UnloadBackground keep the previous picture while it is true.
void BackgroundService::RaiseFallback(bool isFallback) {
    _isFallback = isFallback;
    SendEvent(this, FallbackStatusUpdatedEvent{{}, isFallback});
}

void BackgroundService::SetCurrent(const std::string& name, const Picture& sprite) {
    _currentBackground = sprite;
    _currentName = name;
}

// On a miss the callback can run twice for one call: with the fallback straight away and again
// when the download answers. Asking for the current name while its picture is held answers at
// once, with no event and no change to the previous picture.
void BackgroundService::LoadBackground(const std::string& name, const OnLoaded& onLoadCompleted) {
    if (_currentBackground) {
        if (_currentName == name) {
            if (onLoadCompleted) onLoadCompleted(_currentBackground);
            return;
        }
        // Has to come before SetCurrent, which overwrites the picture and name copied here.
        CachePreviousBackgroundHandle();
    }
    if (Picture packaged = PackagedExists(name) ? BackgroundConfig::LoadPicture(BACKGROUND_FOLDER + name) : nullptr) {
        SetCurrent(name, packaged);
        if (onLoadCompleted) onLoadCompleted(packaged);
        RaiseFallback(false);
        return;
    }
    // The name is recorded without a picture. The null picture makes a repeated call for this name
    // search again, and the name lets the late answer below tell whether it is still wanted.
    SetCurrent(name, nullptr);
    const std::shared_ptr<bool> alive = _alive;
    OnLoaded callback = [this, alive, name, onLoadCompleted](Picture picture) {
        if (onLoadCompleted) onLoadCompleted(picture);
        // If "a" is requested and then "b" before "a" arrives, the callback for "a" still runs,
        // but _currentName is "b" by then, so the picture of "a" does not become the current one.
        if (*alive && _currentName == name) SetCurrentBackground(picture);
    };
    // True means the callback has already had its picture; otherwise a request is pending and the
    // fallback fills the gap.
    if (RequestBackgroundSync(name, _awsBackgroundFolder, callback)) return;
    if (onLoadCompleted) onLoadCompleted(Fallback());
    RaiseFallback(true);
}

// Searches as LoadBackground does but never calls SetCurrent, so the main background stays on
// record for DisposeOverriddenBackground to return to.
void BackgroundService::LoadFacadeBackground(const std::string& name, const OnLoaded& onLoadCompleted) {
    if (_currentBackground) {
        if (_currentName == name) {
            if (onLoadCompleted) onLoadCompleted(_currentBackground);
            return;
        }
        CachePreviousBackgroundHandle();
    }
    if (Picture packaged = PackagedExists(name) ? BackgroundConfig::LoadPicture(BACKGROUND_FOLDER + name) : nullptr) {
        if (onLoadCompleted) onLoadCompleted(packaged);
        RaiseFallback(false);
        return;
    }
    if (RequestBackgroundSync(name, _awsBackgroundFolder, onLoadCompleted)) return;
    if (onLoadCompleted) onLoadCompleted(Fallback());
    RaiseFallback(true);
}

void BackgroundService::LoadBackgroundFromSet(const std::string& bgName) {
    if (_currentBackground && _currentName == bgName) {
        OnFacadeBackgroundLoaded(_currentBackground);
        return;
    }
    CachePreviousBackgroundHandle();
    // On a miss this runs first with the fallback and later with the downloaded picture, so the
    // facade is up at once and its picture is replaced in place.
    LoadFacadeBackground(bgName, [this, alive = _alive](const Picture& sprite) {
        if (*alive) OnFacadeBackgroundLoaded(sprite);
    });
}

// Shows the facade handler and hides the main one; DisposeOverriddenBackground reverses the
// switch.
void BackgroundService::OnFacadeBackgroundLoaded(const Picture& sprite) {
    if (facadeViewHandler != nullptr) {
        facadeViewHandler->GetGameObject().SetActive(true);
        facadeViewHandler->SetBackground(sprite);
    }
    if (viewHandler != nullptr) viewHandler->GetGameObject().SetActive(false);
}

void BackgroundService::DisposeOverriddenBackground() {
    // With no current picture the facade stays up. That includes the time in which LoadBackground
    // waits for the download of a new name.
    if (!_currentBackground) return;
    if (viewHandler != nullptr) viewHandler->GetGameObject().SetActive(true);
    if (facadeViewHandler != nullptr) facadeViewHandler->GetGameObject().SetActive(false);
}

// With true the callback is not run and the caller uses the returned picture. With false the
// returned fallback is a placeholder, and the callback gets the final picture, which is again the
// fallback if the sources fail.
std::pair<bool, BackgroundService::Picture> BackgroundService::LoadExploreBackground(const std::string& name,
                                                                                     OnLoaded onLoadCompleted) {
    if (_currentBackground && _currentName == name) return {true, _currentBackground};
    if (Picture packaged = PackagedExists(name) ? BackgroundConfig::LoadPicture(BACKGROUND_FOLDER + name) : nullptr) {
        return {true, packaged};
    }
    if (Picture cached = BackgroundConfig::PictureFromTexture(
            AssetBundleManager::GetAsset<Platform::Engine::Texture2D>(name, name, _awsBackgroundFolder, true))) {
        return {true, cached};
    }
    RequestBackgroundAsync(name, _awsBackgroundFolder, onLoadCompleted ? onLoadCompleted : OnLoaded([](Picture) {}), true);
    return {false, Fallback()};
}

std::pair<bool, BackgroundService::Picture> BackgroundService::LoadExploreBackground(const std::string& name,
                                                                                     std::function<void()> onLoadCompleted) {
    OnLoaded callback;
    // An empty function stays an empty OnLoaded; wrapping it would give a callable that passes the
    // null checks and then throws when it calls the empty function inside.
    if (onLoadCompleted) callback = [onLoadCompleted = std::move(onLoadCompleted)](const Picture&) { onLoadCompleted(); };
    return LoadExploreBackground(name, std::move(callback));
}

// A true return means onLoaded has already run with a picture. False means that a disk load or a
// download was started which reports to onLoaded later, so the caller shows something else
// meanwhile.
bool BackgroundService::RequestBackgroundSync(const std::string& name, const std::string& folder, const OnLoaded& onLoaded) {
    Log::Warning(LOG_TAG, "[BackgroundService] RequestBackgroundSync: " + name);
    Picture found;
    // A bundle path refused with an exception counts as a miss, so the alternative loader's caches
    // are still tried.
    try {
        found = BackgroundConfig::PictureFromTexture(AssetBundleManager::GetAsset<Platform::Engine::Texture2D>(name, name, folder, true));
    } catch (const std::exception& error) {
        Log::Warning(LOG_TAG, std::string("[BackgroundService] Refused bundle path: ") + error.what());
    }
    auto& alternative = AlternativeAssetBundleLoader::Instance();
    if (!found) {
        found = BackgroundConfig::PictureFromTexture(alternative.GetAssetFromCache<Platform::Engine::Texture2D>(name, name));
        if (found) Log::Warning(LOG_TAG, "[BackgroundService] Found sprite in alternative memory cache: " + name);
    }
    if (!found) {
        // A bundle the alternative loader has on disk is taken from there directly, which avoids
        // the SDK request and its timeout.
        if (alternative.IsBundleCachedOnDisk(name)) {
            Log::Warning(LOG_TAG, "[BackgroundService] Found in alternative disk cache, loading: " + name);
            TryLoadFromAlternativeUrl(name, onLoaded, true);
        } else {
            RequestBackgroundAsync(name, folder, onLoaded, true);
        }
        return false;
    }
    RaiseFallback(false);
    if (onLoaded) onLoaded(found);
    return true;
}

// The SDK's answer and a timer share one request record. A picture from the SDK after 2 seconds is
// delivered, and the timer then finds nothing to do. A null answer after 2 seconds starts the
// alternative at once. With silence the timer starts it after 5 seconds, and a bundle arriving
// after 7 is ignored. isCurrentSet only decides whether LoadSpriteFromBundle raises the fallback
// event.
void BackgroundService::RequestBackgroundAsync(const std::string& name, const std::string& folder, const OnLoaded& onLoaded,
                                               bool isCurrentSet) {
    Log::Warning(LOG_TAG, "[BackgroundService] Request started for: " + name);
    auto request = std::make_shared<BackgroundRequest>();
    const std::shared_ptr<bool> alive = _alive;
    // The request's callback: the first delivery only.
    OnLoaded once = [request, onLoaded](const Picture& picture) {
        if (request->delivered) return;
        // Set before the callback runs, so an answer that comes in while the callback is still
        // working is dropped as well.
        request->delivered = true;
        if (onLoaded) onLoaded(picture);
    };
    auto onBundle = [this, alive, request, name, once, isCurrentSet](std::shared_ptr<Platform::Engine::AssetBundle> bundle) {
        if (!*alive) return;
        request->bundle = bundle;
        request->callbackReceived = true;
        Log::Warning(LOG_TAG, std::string("[BackgroundService] Callback received - assetBundle is ") +
                                  (bundle ? "NOT NULL" : "NULL"));
        // True when the alternative finished before the SDK answered; the check on
        // alternativeTriggered below covers the time while it is still loading.
        if (request->delivered) return;
        if (bundle) {
            if (request->alternativeTriggered) return;   // the alternative answers this request
            LoadSpriteFromBundle(bundle, name, once, isCurrentSet, false);
        } else if (!request->alternativeTriggered) {
            request->alternativeTriggered = true;
            TryLoadFromAlternativeUrl(name, once, isCurrentSet);
        }
    };
    try {
        AssetBundleManager::LoadAsync(name, folder, onBundle, 0);
    } catch (const std::exception& error) {
        Log::Warning(LOG_TAG, std::string("[BackgroundService] Refused bundle path: ") + error.what());
        // A refused path is treated as a null answer, which moves on to the alternative now
        // instead of after the timeout.
        onBundle(nullptr);
    }
    // The timer is not cancelled when an answer comes; it wakes regardless and leaves at the check
    // on the request. Its captures keep the request record alive until then.
    Lanmere::Corvane::Core::Internal::CoroutineManager::Invoke(
        WaitThenRun(SDK_TIMEOUT_SECONDS, [this, alive, request, name, once, isCurrentSet] {
            if (!*alive) return;
            Log::Warning(LOG_TAG, "[BackgroundService] 5s Timeout Check for '" + name + "': " + "Callback received: " +
                                      (request->callbackReceived ? "True" : "False") + ", " + "AssetBundle is " +
                                      (request->bundle ? "NOT NULL" : "NULL") + ", " + "Alternative already triggered: " +
                                      (request->alternativeTriggered ? "True" : "False"));
            // A bundle counts as an answer even if it held no usable texture, since
            // LoadSpriteFromBundle has turned to the alternative by itself in that case.
            if (request->bundle || request->alternativeTriggered || request->delivered) return;
            request->alternativeTriggered = true;
            Log::Warning(LOG_TAG, "[BackgroundService] Timeout triggered alternative load for: " + name);
            TryLoadFromAlternativeUrl(name, once, isCurrentSet);
        }));
}

// Both download sources end here. An SDK bundle without a usable texture sends the request on to
// the alternative, and an alternative bundle without one ends with the fallback; isFromAlternative
// is what keeps the two from calling each other forever.
void BackgroundService::LoadSpriteFromBundle(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle,
                                             const std::string& name, const OnLoaded& onLoaded, bool isCurrentSet,
                                             bool isFromAlternative) {
    Picture picture = bundle ? BackgroundConfig::PictureFromTexture(bundle->LoadAsset<Platform::Engine::Texture2D>(name)) : nullptr;
    if (bundle && isCurrentSet) RaiseFallback(false);
    Log::Warning(LOG_TAG, std::string("Alternative url is alter ") + (isFromAlternative ? "True" : "False"));
    if (picture) {
        if (onLoaded) onLoaded(picture);
    } else if (!isFromAlternative) {
        TryLoadFromAlternativeUrl(name, onLoaded, isCurrentSet);
    } else if (onLoaded) {
        onLoaded(Fallback());
    }
}

void BackgroundService::TryLoadFromAlternativeUrl(const std::string& name, const OnLoaded& onLoaded, bool isCurrentSet) {
    const std::shared_ptr<bool> alive = _alive;
    AlternativeAssetBundleLoader::Instance().TryLoadFromAlternativeUrl(
        name,
        [this, alive, name, onLoaded, isCurrentSet](std::shared_ptr<Platform::Engine::AssetBundle> bundle) {
            if (*alive) LoadSpriteFromBundle(bundle, name, onLoaded, isCurrentSet, true);
        },
        [this, alive, onLoaded] {
            // The flag is tested before Fallback, which reads the service's config pointer.
            if (*alive && onLoaded) onLoaded(Fallback());
        });
}

void BackgroundService::CheckBackgroundDownloadStatus(const std::string& name) {
    // The picture itself is discarded, since the call is made for the download alone; false keeps
    // a prefetch from changing the fallback status of the background on show.
    if (!CheckIfAssetIsDownloaded(name)) RequestBackgroundAsync(name, _awsBackgroundFolder, [](const Picture&) {}, false);
}

// The callback is used only when a download is needed. After a true return it will not run, so the
// caller must act on the result.
bool BackgroundService::CheckBackgroundDownloadStatus(const std::string& name, const OnLoaded& onLoadCompleted) {
    const bool downloaded = CheckIfAssetIsDownloaded(name);
    if (!downloaded) RequestBackgroundAsync(name, _awsBackgroundFolder, onLoadCompleted, false);
    return downloaded;
}

bool BackgroundService::CheckIfAssetIsDownloaded(const std::string& assetKey) {
    // A packaged picture is loaded only when shown, so there is nothing to release here.
    if (PackagedExists(assetKey)) return true;
    // A refused name counts as not downloaded, so the status checks above go on to request it.
    try {
        return AssetBundleManager::IsBundleDownloaded(assetKey, "");
    } catch (const std::exception&) {
        return false;
    }
}

// Gives up only this service's share of the previous picture; the sprite lives on while another
// holder has it. The previous name is kept. Nothing is released while the fallback status is set.
void BackgroundService::UnloadBackground() {
    if (_isFallback) return;
    _previousBackground.reset();
}

void BackgroundService::CachePreviousBackgroundHandle() {
    // While a load is pending the current picture is null, and copying it would wipe out the last
    // real picture.
    if (!_currentBackground) return;
    _previousBackground = _currentBackground;
    _previousName = _currentName;
}

void BackgroundService::SetCurrentBackground(const Picture& sprite) { _currentBackground = sprite; }

void BackgroundService::SetViewHandlerBackground(const Picture& sprite) {
    if (viewHandler != nullptr) viewHandler->SetBackground(sprite);
}

void BackgroundService::LoadFromSet(const OnLoaded& onLoadCompleted) {
    // Without a set source the callback is never run.
    if (IBackgroundSetSource* source = SetSource()) source->GetUpdatedBackgroundSprite(onLoadCompleted);
}

// Runs for this service's own event too, as OnPortalAnimationFinished sends it: once the set has
// changed, the picture it replaced can go.
void BackgroundService::OnSetChangeCompleted(const SetChangeCompletedEvent& /*event*/) { UnloadBackground(); }

Platform::Tween::Sequence BackgroundService::ChangeBackground(std::function<void()> close) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    float duration = BaseBackgroundViewHandler::PORTAL_OPENING_DURATION;
    if (viewHandler != nullptr) {
        sequence.Append(viewHandler->OpenBackgroundChangeAnimation());
    } else {
        // An empty interval stands in for the animation, so the callback below still has a
        // sequence of the full duration to fall into.
        sequence.AppendInterval(duration);
    }
    // The position counts from the start of the sequence, so the change happens under the running
    // animation: a duration of 2 seconds would place it at 1.2 seconds. The close function runs
    // after the event and the request to load the game.
    sequence.InsertCallback(duration * 0.6f, [this, alive = _alive, close = std::move(close)] {
        if (!*alive) return;
        OnPortalAnimationFinished();
        if (close) {
            Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                Lanmere::Tandrel::Listener<void()>::FromCallable(close, "Close")));
        }
    });
    return sequence;
}

// The event goes out before the pool is tended and the game scene is requested, so the set change
// is announced ahead of the scene load.
void BackgroundService::OnPortalAnimationFinished() {
    SendEvent(this, SetChangeCompletedEvent{});
    if (viewHandler != nullptr) viewHandler->ManageBgPool();
    SceneController::LoadGame();
}

void BackgroundService::InitializeBackgroundChange() {
    auto sequence = Platform::Tween::NewSequence();
    // The flag is tested twice because there are two waits: the sequence may reach this step after
    // Dismiss, and the set's picture may arrive later still.
    sequence.AppendCallback([this, alive = _alive] {
        if (!*alive) return;
        LoadFromSet([this, alive](const Picture& picture) {
            if (*alive) SetViewHandlerBackground(picture);
        });
    });
    // Appended after the callback, so the picture is requested before the handler's own
    // preparation starts; the sequence does not wait for the picture to arrive.
    if (viewHandler != nullptr) sequence.Append(viewHandler->InitializeBackgroundChange());
}

void BackgroundService::SetPortalMaskReferenceSpriteRenderer(Platform::Engine::Image* mask) {
    if (viewHandler != nullptr) viewHandler->SetPortalMaskReferenceSpriteRenderer(mask);
}

void BackgroundService::SetPortalIdleReferenceSpriteRenderer(Platform::Engine::Image* sprite) {
    if (viewHandler == nullptr) return;
    viewHandler->SetPortalIdleReferenceSpriteRenderer(sprite);
    // Comes after the reference image has been handed over, so the handler has it when the idle
    // effect's transform is set up.
    viewHandler->InitializePortalIdleVFXTransform();
}

void BackgroundService::PortalIdleEndgameAppearAnimation() {
    if (viewHandler != nullptr) viewHandler->PortalIdleFadeInAnimation();
}

Platform::Tween::Sequence BackgroundService::PortalIdleFadeAnimation(float alpha, bool isLastLevelCompleted, bool isInstant) {
    // An empty sequence lets callers append or chain the result without asking whether a handler
    // exists.
    if (viewHandler == nullptr) return Platform::Tween::NewSequence();
    return viewHandler->PortalIdleFadeAnimation(alpha, isLastLevelCompleted, isInstant);
}

}  // namespace Game
