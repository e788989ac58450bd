#pragma once

#include <functional>

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class BackgroundAnimationService;
class CameraMovementService;
class DailyGameService;
class IMenuUIInitializer;
class SetService;
class SoundManager;

// Switches the menu scene into and out of the daily mode without a scene change, behind the daily
// transition overlay (DailyTransitionPopupEvent): the overlay calls back at its start, while it
// covers the screen and when it has faded out. At the start of the way in, a day whose puzzle was
// not started yet preloads its level; the old animated background is unloaded and the background
// effects stop either way. While covered, the way in loads the daily set and its colours, then opens
// the daily popup (a puzzle started today) or zooms the camera at once onto the daily scene
// (0.5, 0.76 at 1.03), and plays the daily theme; the way out resets the camera, brings back the
// player's set and its colours, reinitialises the menu's buttons and the menu. onEnd runs when the
// overlay has faded out. A plain service of the menu scene, created on first use; main thread.
class DailyTransitionHelper final {
public:
    static constexpr float DAILY_ZOOM_X = 0.5f;
    static constexpr float DAILY_ZOOM_Y = 0.76f;
    static constexpr float DAILY_ZOOM = 1.03f;

    void Inject(Lanmere::Tandrel::Injector& in);

    void DailySetIn(const std::function<void()>& onEnd);
    void DailySetOut(const std::function<void()>& onEnd);

    bool IsDailySetInProgress() const { return _isDailySetInProgress; }

private:
    void OnDailyLoadingStart();
    void OnDailyLoadingMid(bool dailyIn);
    void SendTransition(bool dailyIn, const std::function<void()>& onEnd);

    SetService* _setService = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    SoundManager* _soundManager = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    IMenuUIInitializer* _menuUIController = nullptr;
    CameraMovementService* _cameraMovementService = nullptr;
    bool _isDailySetInProgress = false;
};

}  // namespace Game
