#include "game/shell/loader/Preloader.h"

#include <algorithm>

#include "framework/facades/Initializer.h"
#include "game/shell/loader/LoaderInitializationHelper.h"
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
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/PrivacyManager.h"

namespace Game {

using Platform::Engine::EndOfFrame;
using Platform::Engine::Routine;

void Preloader::Inject(Lanmere::Tandrel::Injector& in) {
    in(_notificationPermissionManager);
    in(_loaderInitializationHelper);
    Loader::Inject(in);
}

Routine Preloader::LoadingCoroutine() {
    if (!_loaderInitializationHelper->Initialized()) {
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
    Lanmere::Corvane::Monetization::Ads::Banner::Hide();
    co_await DecoyLoading();
    FinishLoad();
}

Routine Preloader::AskPrivacyPermission() {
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
        prefs.SetInt(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY, 1);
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
        if (totalTimePassed > DECOY_LOADING_TIME) co_return;
        SetProgressBar(totalTimePassed / DECOY_LOADING_TIME);
        totalTimePassed += FrameTime();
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
        SetProgressBar(start + std::min(clock / COMPLETION_ANIMATION_TIME, 1.0f) * (1 - start));
        co_await EndOfFrame{};
    }
    SetProgressBar(1);
}

void Preloader::FinishLoad() {
    SetProgressBar(1);
    if (!GameInfo::IsFirstRun()) {
        SceneController::LoadMenu();
        return;
    }
    LevelInfo::SetGameMode(GameMode::Game);
    SceneController::LoadTutorialLevel();
}

}  // namespace Game
