#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "platform/engine/AssetBundle.h"
#include "platform/tween/Tweener.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BackgroundViewHandler;
class BasePlatformHapticProvider;
class FacadeBackgroundViewHandler;
class IBackgroundSetSource;
class SoundManager;
struct VFXConfig;
struct BackgroundConfig;
struct SetChangeCompletedEvent;

// Finds, shows and swaps the set backgrounds (app-wide, made eagerly with the two view handlers).
// A picture is looked up in the packaged resources ("Backgrounds/" + name), then in the SDK's bundle
// cache (only what is already in memory), then downloaded through the SDK's bundle server and, when
// that answers nothing or stays silent for five seconds, from the alternative bundle server. While a
// download is pending, or when every source fails, the fallback picture shows. Every outcome for the
// current set is told with FallbackStatusUpdatedEvent. Each download request delivers its picture
// once, whichever source answers first (a late SDK answer after the alternative started is dropped).
// Only the current and the previous picture stay loaded. The handlers are not owned (the project
// context's template holds them). Main thread; the five-second wait runs on real time.
class BackgroundService : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    using Picture = std::shared_ptr<Platform::Engine::Sprite>;
    using OnLoaded = std::function<void(Picture)>;

    static constexpr const char* BACKGROUND_FOLDER = "Backgrounds/";
    static constexpr float SDK_TIMEOUT_SECONDS = 5.0f;
    static constexpr const char* LOG_TAG = "BACKGROUND";

    BackgroundService() = default;
    BackgroundService(BackgroundViewHandler* viewHandler, FacadeBackgroundViewHandler* facadeViewHandler)
        : viewHandler(viewHandler), facadeViewHandler(facadeViewHandler) {}
    virtual ~BackgroundService() = default;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    BackgroundViewHandler* viewHandler = nullptr;
    FacadeBackgroundViewHandler* facadeViewHandler = nullptr;

    // The main handler's object (the animated backgrounds go under its parent); nullptr without one.
    Platform::Engine::GameObject* BackgroundTransform() const;

    virtual void LoadBackground(const std::string& name, const OnLoaded& onLoadCompleted);
    void LoadFacadeBackground(const std::string& name, const OnLoaded& onLoadCompleted);
    void LoadBackgroundFromSet(const std::string& bgName);
    void OnFacadeBackgroundLoaded(const Picture& sprite);
    void DisposeOverriddenBackground();
    // A gallery picture: (true, picture) when it is at hand, else (false, fallback) and a download
    // that hands the picture to the callback later.
    virtual std::pair<bool, Picture> LoadExploreBackground(const std::string& name, OnLoaded onLoadCompleted = {});
    // The gallery's form without the picture: the callback runs once the picture is there.
    std::pair<bool, Picture> LoadExploreBackground(const std::string& name, std::function<void()> onLoadCompleted);

    bool RequestBackgroundSync(const std::string& name, const std::string& folder, const OnLoaded& onLoaded);
    void RequestBackgroundAsync(const std::string& name, const std::string& folder, const OnLoaded& onLoaded,
                                bool isCurrentSet);
    void LoadSpriteFromBundle(const std::shared_ptr<Platform::Engine::AssetBundle>& bundle, const std::string& name,
                              const OnLoaded& onLoaded, bool isCurrentSet, bool isFromAlternative);
    void TryLoadFromAlternativeUrl(const std::string& name, const OnLoaded& onLoaded, bool isCurrentSet);

    // Prefetch of the next set's picture.
    virtual void CheckBackgroundDownloadStatus(const std::string& name);
    virtual bool CheckBackgroundDownloadStatus(const std::string& name, const OnLoaded& onLoadCompleted);
    bool CheckIfAssetIsDownloaded(const std::string& assetKey);

    void UnloadBackground();
    void CachePreviousBackgroundHandle();
    void SetCurrentBackground(const Picture& sprite);
    virtual void SetViewHandlerBackground(const Picture& sprite);
    void LoadFromSet(const OnLoaded& onLoadCompleted);

    const Picture& CurrentBackground() const { return _currentBackground; }
    const std::string& CurrentBackgroundName() const { return _currentName; }
    const std::string& PreviousBackgroundName() const { return _previousName; }
    bool IsFallback() const { return _isFallback; }
    const std::string& AwsBackgroundFolder() const { return _awsBackgroundFolder; }

    // The portal change and the portal's idle effect, on the main handler.
    Platform::Tween::Sequence ChangeBackground(std::function<void()> close);
    void InitializeBackgroundChange();
    void OnPortalAnimationFinished();
    void SetPortalMaskReferenceSpriteRenderer(Platform::Engine::Image* mask);
    void SetPortalIdleReferenceSpriteRenderer(Platform::Engine::Image* sprite);
    void PortalIdleEndgameAppearAnimation();
    Platform::Tween::Sequence PortalIdleFadeAnimation(float alpha, bool isLastLevelCompleted, bool isInstant);

private:
    void OnSetChangeCompleted(const SetChangeCompletedEvent& event);
    void RaiseFallback(bool isFallback);
    Picture Fallback();
    void SetCurrent(const std::string& name, const Picture& sprite);

    IBackgroundSetSource* SetSource();

    Lanmere::Tandrel::Lazy<IBackgroundSetSource> _setService;
    VFXConfig* _vfxConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    BackgroundConfig* _backgroundConfig = nullptr;

    Picture _currentBackground;
    Picture _previousBackground;
    std::string _currentName;
    std::string _previousName;
    std::string _awsBackgroundFolder;
    bool _isFallback = true;
    // Alive while the service is; the download completions check it before touching the service.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
