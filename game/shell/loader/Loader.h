#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Routine; }

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class CloudSaveHelper;
class ColorProvider;
class LoaderView;
class SetService;
struct FallbackStatusUpdatedEvent;

// The base of the loader scene's preloader: the progress bar (275 × 6 at full), the splash view's
// colours and the time spent in the loader's waiting steps. Initialize (after injection) follows
// FallbackStatusUpdatedEvent after every other follower (the colours are reloaded when the
// background is no longer the fallback), starts the cloud-save helper, empties the bar, keeps the
// screen awake, shows the current chapter's name, loads the colours and starts LoadingCoroutine on
// this object. A scene object of one loader visit; the app-wide services it points to outlive it.
class Loader : public Platform::Engine::Component,
               public Lanmere::Tandrel::IInitializable,
               public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float PROGRESS_BAR_MAX_WIDTH = 275;
    static constexpr float PROGRESS_BAR_HEIGHT = 6;
    static constexpr float DECOY_LOADING_TIME = 2.5f;
    static constexpr float MIN_LOADING_TIME = 0.4f;
    static constexpr float COMPLETION_ANIMATION_TIME = 0.15f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The bar at `amount` (clamped to 0..1) of its full width, the glow at its right end.
    void SetProgressBar(float amount);
    float ProgressBarValue() const { return progressBarValue_; }
    float TotalTimePassed() const { return totalTimePassed; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* progressBarRect = nullptr;
    Platform::Engine::RectTransform* glowRectTransform = nullptr;
    LoaderView* view = nullptr;

protected:
    virtual Platform::Engine::Routine LoadingCoroutine() = 0;

    // The time of the frame that just ran (scaled).
    static float FrameTime();

    ColorProvider* _colorProvider = nullptr;
    CloudSaveHelper* _cloudSaveHelper = nullptr;
    SetService* _setService = nullptr;
    float totalTimePassed = 0;

private:
    void OnFallbackStatusUpdated(const FallbackStatusUpdatedEvent& event);

    float progressBarValue_ = 0;
};

}  // namespace Game
