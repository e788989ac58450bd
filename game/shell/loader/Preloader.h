#pragma once

#include <memory>

#include "game/shell/loader/Loader.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class Routine; }

namespace Game {

class LoaderInitializationHelper;
class NotificationPermissionManager;
class PreloaderLanguageSelectionController;
class ShaderWarmer;

// The loader scene's start-up road. On the first visit in a process: the frame rate, vertical sync
// and multi-touch settings, the shader warm-up behind a white overlay on the app's first run, the
// consent step (the SDK's loader hold is waited for at most 2 s, then consent is asked and waited
// for) and the notification step (asked once per installation, waited for without a limit).
// Every visit then hides the banner. On the app's first run, while no language was chosen, the
// language choice shows when more than one language is suggested: the road goes on only from its
// close (to the tutorial level). Otherwise the progress step runs: the bar follows the time spent in
// the loader over 2.5 s, for at least 0.4 s and while cloud data is being requested, but never
// past 2.5 s, then fills in 0.15 s. Then the menu loads, or on the app's first run the tutorial
// level in game mode Game. The consent and notification waits count towards the progress step's
// times. One object per loader visit, created from the scene installer's template.
class Preloader final : public Platform::Engine::Cloneable<Preloader, Loader> {
public:
    static constexpr float PERMISSION_REQUEST_TIMEOUT = 2;

    Preloader();
    Preloader(const Preloader& other);
    ~Preloader() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool NotificationRequestComplete() const { return _notificationRequestComplete; }
    ShaderWarmer* Warmer() const { return warmer_; }
    PreloaderLanguageSelectionController* LanguageSelection() const { return languageSelection_.get(); }

    const ShaderWarmer* prewarmPrefab = nullptr;

protected:
    Platform::Engine::Routine LoadingCoroutine() override;

private:
    Platform::Engine::Routine AskPrivacyPermission();
    Platform::Engine::Routine AskNotificationPermission();
    Platform::Engine::Routine DecoyLoading();
    void FinishLoad();
    // Shows the language choice and answers true when it offers more than one language.
    bool TryShowLanguageSelection();
    void OnLanguageSelectionClosed();

    bool _notificationRequestComplete = false;
    NotificationPermissionManager* _notificationPermissionManager = nullptr;
    LoaderInitializationHelper* _loaderInitializationHelper = nullptr;
    ShaderWarmer* warmer_ = nullptr;
    std::unique_ptr<PreloaderLanguageSelectionController> languageSelection_;
};

}  // namespace Game
