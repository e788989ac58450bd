// Stand-in: loads and downloads the scene and explore backgrounds (comes with the presentation)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class BackgroundViewHandler;
class FacadeBackgroundViewHandler;

// Stand-in for the presentation's background service, which is not built yet: it loads and
// downloads no pictures. It records every request by name, in call order: explore backgrounds
// (with whether a completion callback came), scene backgrounds (whose callback it calls at once with
// no picture, as a picture that failed to arrive), download checks, set-background overrides and
// their disposal, and the pictures handed to the view. The change of set through the end-of-level
// portal keeps its timing and its way on, without pictures (see ChangeBackground).
class BackgroundService {
public:
    using Picture = std::shared_ptr<Platform::Engine::Sprite>;

    struct ExploreRequest {
        std::string name;    // the picture asked for
        bool hasCallback;    // a completion callback was given
    };

    BackgroundService() = default;
    // The composition root's form: the scene background's view handler and the facade's (not owned;
    // held by the project context's template).
    BackgroundService(BackgroundViewHandler* viewHandler, FacadeBackgroundViewHandler* facadeViewHandler)
        : viewHandler(viewHandler), facadeViewHandler(facadeViewHandler) {}
    virtual ~BackgroundService() = default;

    BackgroundViewHandler* viewHandler = nullptr;
    FacadeBackgroundViewHandler* facadeViewHandler = nullptr;

    // A gallery picture: (whether it is ready, the picture). Nothing is downloaded here: the answer
    // is ready at once, without a picture.
    std::pair<bool, Picture> LoadExploreBackground(const std::string& name, std::function<void(Picture)> callback) {
        exploreRequests_.push_back({name, static_cast<bool>(callback)});
        return {true, nullptr};
    }
    const std::vector<ExploreRequest>& ExploreRequests() const { return exploreRequests_; }

    // The scene background of that name, handed to onLoaded.
    void LoadBackground(const std::string& name, const std::function<void(Picture)>& onLoaded) {
        loadedBackgrounds.push_back(name);
        if (onLoaded) onLoaded(nullptr);
    }
    // Shows the picture as the scene's background.
    void SetViewHandlerBackground(const Picture& /*picture*/) { ++viewBackgroundsSet; }
    // Starts downloading that background when it is not downloaded yet.
    void CheckBackgroundDownloadStatus(const std::string& name) { downloadChecks.push_back(name); }
    // Whether that background is on the device (backgroundsDownloaded); when it is not, the download
    // "starts": the callback is kept until a test delivers with DeliverDownload.
    bool CheckBackgroundDownloadStatus(const std::string& name, std::function<void(Picture)> onLoadCompleted) {
        downloadChecks.push_back(name);
        if (!backgroundsDownloaded) pendingDownload_ = std::move(onLoadCompleted);
        return backgroundsDownloaded;
    }
    void DeliverDownload(const Picture& picture) {
        if (auto callback = std::exchange(pendingDownload_, nullptr)) callback(picture);
    }
    bool backgroundsDownloaded = true;   // what the two-argument check answers
    // Shows the named set background as an override, and removes the override.
    void LoadBackgroundFromSet(const std::string& name) { overrides.push_back(name); }
    void DisposeOverriddenBackground() { overrides.push_back("dispose"); }

    std::vector<std::string> loadedBackgrounds;   // LoadBackground names
    int viewBackgroundsSet = 0;                   // SetViewHandlerBackground calls
    std::vector<std::string> downloadChecks;      // CheckBackgroundDownloadStatus names
    std::vector<std::string> overrides;           // LoadBackgroundFromSet names, "dispose" for each disposal
    // The end-of-level portal: the pictures that mask the background change and place the portal's
    // idle effect (kept, not owned), and the fades of that idle effect (alpha, instant), recorded.
    void SetPortalMaskReferenceSpriteRenderer(const void* renderer) { portalMask = renderer; }
    void SetPortalIdleReferenceSpriteRenderer(const void* renderer) { portalIdleReference = renderer; }
    void PortalIdleFadeAnimation(float alpha, bool /*withDelay*/, bool instant) {
        portalIdleFades.push_back({alpha, instant});
    }
    struct PortalIdleFade {
        float alpha;
        bool instant;
    };
    const void* portalMask = nullptr;
    const void* portalIdleReference = nullptr;
    std::vector<PortalIdleFade> portalIdleFades;

    // The change of background through the portal: a sequence of the portal's opening
    // (PORTAL_OPENING_DURATION) in which, at 60 %, OnPortalAnimationFinished runs and then `close`
    // (a failing one is logged). The caller owns the sequence.
    static constexpr float PORTAL_OPENING_DURATION = 1.0f;
    Platform::Tween::Sequence ChangeBackground(std::function<void()> close);
    // The portal's opening is far enough on: SetChangeCompletedEvent is sent (the set's colours,
    // background and sounds reload) and the "Game" scene loads.
    void OnPortalAnimationFinished();
    // Puts the current set's picture behind the portal's mask, ready for the change; counted.
    void InitializeBackgroundChange() { ++backgroundChangesPrepared; }
    // Fades the portal's idle effect in on the end-of-level screen; counted.
    void PortalIdleEndgameAppearAnimation() { ++portalIdleAppears; }
    int backgroundChangesPrepared = 0;
    int portalIdleAppears = 0;

private:
    std::vector<ExploreRequest> exploreRequests_;
    std::function<void(Picture)> pendingDownload_;
};

}  // namespace Game
