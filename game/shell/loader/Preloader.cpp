/*
 * Runs the loader's start-up as one coroutine that awaits its steps in order: one-time set-up and
 * permissions, then either the language choice or the timed progress bar. Both ways end in
 * FinishLoad, which picks the next scene. The steps share totalTimePassed, so time spent on
 * permissions shortens the progress step. When the language choice is shown, the coroutine ends
 * and the controller's close callback carries on instead.
 */
#include "game/shell/loader/Preloader.h"

#include <algorithm>

#include "framework/facades/Initializer.h"
#include "framework/context/ContextExtensions.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/loader/LoaderInitializationHelper.h"
#include "game/shell/loader/PreloaderLanguageSelectionController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopupDependencyModel.h"
#include "platform/engine/Camera.h"
#include "game/shell/loader/LoaderView.h"
#include "game/shell/loader/NotificationPermissionManager.h"
#include "game/shell/loader/PreloaderPrefs.h"
#include "game/shell/loader/ShaderWarmer.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/settings/LevelInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/privacy/PrivacyManager.h"

namespace Game {

using Platform::Engine::EndOfFrame;
using Platform::Engine::Routine;

// Defined here, where PreloaderLanguageSelectionController is a complete type, because the header
// only declares it and the unique_ptr needs its destructor.
Preloader::Preloader() = default;
// A copy (of the template) has shown no language choice.
Preloader::Preloader(const Preloader& other) : Cloneable(other), prewarmPrefab(other.prewarmPrefab) {}
Preloader::~Preloader() = default;

void Preloader::Inject(Lanmere::Tandrel::Injector& in) {
    in(_notificationPermissionManager);
    in(_loaderInitializationHelper);
    // This Inject hides the base one, which isn't virtual, so the base services must be requested
    // explicitly.
    Loader::Inject(in);
}

Routine Preloader::LoadingCoroutine() {
    if (!_loaderInitializationHelper->Initialized()) {
        // Sets the flag before the permission steps are awaited, so a later loader visit in this
        // process skips them too.
        _loaderInitializationHelper->Initialize();
        if (GameInfo::IsFirstRun()) {
            if (view != nullptr) view->ShowWhiteOverlay();
            if (prewarmPrefab != nullptr) {
                warmer_ = &Platform::Engine::GameObject::Instantiate(*prewarmPrefab);
                warmer_->SetCamToRenderTexture();
            }
        }
        co_await AskPrivacyPermission();
        co_await AskNotificationPermission();
    }
    if (auto* banner = Lanmere::Corvane::Monetization::Ads::Banner()) banner->Hide();
    // The order of the conditions matters: TryShowLanguageSelection has side effects and may run
    // only when the first two hold. On true the routine ends here, and OnLanguageSelectionClosed
    // calls FinishLoad.
    if (GameInfo::IsFirstRun() && !GameInfo::LanguageSelectionShowed() && TryShowLanguageSelection()) co_return;
    co_await DecoyLoading();
    FinishLoad();
}

Routine Preloader::AskPrivacyPermission() {
    // Counted apart from totalTimePassed, so the time limit covers this wait alone. When the hold
    // ends or the limit is passed, consent is asked either way.
    float waited = 0;
    while (::Initializer::LoaderHoldRequired() && waited <= PERMISSION_REQUEST_TIMEOUT) {
        SetProgressBar(totalTimePassed);
        const float frame = FrameTime();
        totalTimePassed += frame;
        waited += frame;
        co_await EndOfFrame{};
    }
    co_await Lanmere::Corvane::Privacy::PrivacyManager::AskConsentAsync(false);
}

Routine Preloader::AskNotificationPermission() {
    auto& prefs = Platform::Engine::Application::Current().Preferences();
    if (prefs.GetInt(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY, 0) == 1) {
        _notificationRequestComplete = true;
    } else {
        // Stored before the answer arrives, so an app closed during the request doesn't ask again
        // on its next start.
        prefs.SetInt(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY, 1);
        // The callback can run inside this call when the permission is already decided; the loop
        // below is then skipped without a frame's wait.
        _notificationPermissionManager->GetPermission([this] { _notificationRequestComplete = true; });
    }
    while (!_notificationRequestComplete) {
        SetProgressBar(totalTimePassed);
        totalTimePassed += FrameTime();
        co_await EndOfFrame{};
    }
}

Routine Preloader::DecoyLoading() {
    while (true) {
        // Long permission waits can use up the whole time before the first pass. The routine then
        // returns without the closing animation, and FinishLoad fills the bar.
        if (totalTimePassed > DECOY_LOADING_TIME) co_return;
        SetProgressBar(totalTimePassed / DECOY_LOADING_TIME);
        totalTimePassed += FrameTime();
        // Keeps looping below 0.4 s or while a cloud request runs. At 1 s with no request the loop
        // ends; with one it goes on until the request finishes or the check above passes 2.5 s.
        if (totalTimePassed < MIN_LOADING_TIME || Lanmere::Corvane::Tools::Cloud::UserDataSynchronizer::IsRequesting()) {
            co_await EndOfFrame{};
            continue;
        }
        break;
    }
    const float start = ProgressBarValue();
    float clock = 0;
    while (clock < COMPLETION_ANIMATION_TIME) {
        clock += FrameTime();
        // Fills from where the bar stopped: from 0.4, half the animation time gives 0.4 + 0.5 ×
        // 0.6 = 0.7. The min keeps a long last frame from overshooting.
        SetProgressBar(start + std::min(clock / COMPLETION_ANIMATION_TIME, 1.0f) * (1 - start));
        co_await EndOfFrame{};
    }
    SetProgressBar(1);
}

bool Preloader::TryShowLanguageSelection() {
    auto* camera = Resolve<Platform::Engine::Camera>(this, false);
    auto* vfxConfig = Resolve<VFXConfig>(this);
    auto* soundManager = Resolve<SoundManager>(this);
    auto* hapticProvider = Resolve<BasePlatformHapticProvider>(this);
    // Kept in a member because the view model's callbacks point into the controller and are called
    // long after this method returns.
    languageSelection_ = std::make_unique<PreloaderLanguageSelectionController>(
        Resolve<AnalyticsEventDispatcher>(this), Resolve<LanguageService>(this),
        vfxConfig, camera, soundManager, hapticProvider, [this] { OnLanguageSelectionClosed(); });
    // With one language or none there is nothing to choose, so the caller goes on with the
    // progress step.
    if (languageSelection_->LanguageCount() <= 1) return false;
    const PopupDependencyModel dependencies{_colorProvider, camera, vfxConfig,
                                            Resolve<AnimationConfig>(this), soundManager, hapticProvider};
    if (view != nullptr) view->ShowLanguageSelectionView(languageSelection_->GetViewModel(), dependencies);
    SendEvent(this, TutorialSceneInitializedEvent{});
    return true;
}

void Preloader::OnLanguageSelectionClosed() {
    if (view != nullptr) view->CloseLanguageSelectionView();
    FinishLoad();
}

void Preloader::FinishLoad() {
    // Needed for the ways that don't end with a full bar: the language choice and a progress step
    // that ran out of time.
    SetProgressBar(1);
    if (!GameInfo::IsFirstRun()) {
        SceneController::LoadMenu();
        return;
    }
    // The mode is set before the tutorial level is requested.
    LevelInfo::SetGameMode(GameMode::Game);
    SceneController::LoadTutorialLevel();
}

}  // namespace Game
