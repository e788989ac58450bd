#pragma once

#include <functional>
#include <set>

#include "game/profile/LanguageSelectionViewModel.h"
#include "game/profile/language/SoviLanguage.h"

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class BasePlatformHapticProvider;
class LanguageService;
class SoundManager;
struct VFXConfig;

// The first launch's language choice in the loader: the languages suggested for the first launch
// (taken once, at creation), the view model of the choice with its continue and back buttons, the
// selection (the language becomes the current one and the choice counts as shown) and the close
// (the language-change analytics event from no language to the current one on screen "Intro",
// then the loader's continuation, then the choice counts as shown). Made and owned by the
// preloader; the services are app-wide and outlive it.
class PreloaderLanguageSelectionController final {
public:
    static constexpr const char* CONTINUE_TEXT_KEY = "ContinueText";
    static constexpr const char* ANALYTICS_SCREEN = "Intro";

    PreloaderLanguageSelectionController(AnalyticsEventDispatcher* analyticsEventDispatcher,
                                         LanguageService* languageService, VFXConfig* vfxConfig,
                                         Platform::Engine::Camera* camera, SoundManager* soundManager,
                                         BasePlatformHapticProvider* hapticProvider, std::function<void()> onLanguageSet);

    int LanguageCount() const { return static_cast<int>(_languages.size()); }
    LanguageSelectionViewModel GetViewModel();

    void OnLanguageSet(int languageIndex);
    void OnCloseButtonPressed();

private:
    void OnButtonPressed();
    void OnButtonReleased();

    AnalyticsEventDispatcher* _analyticsEventDispatcher;
    LanguageService* _languageService;
    VFXConfig* _vfxConfig;
    Platform::Engine::Camera* _camera;
    SoundManager* _soundManager;
    BasePlatformHapticProvider* _hapticProvider;
    std::set<SoviLanguage> _languages;
    std::function<void()> _onLanguageSet;
};

}  // namespace Game
