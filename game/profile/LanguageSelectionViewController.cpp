/*
 * Opens the language popup over the settings and settles the choice when it closes. The open event
 * fades the settings out and then opens the view, and OnBuild notes the language in use and hands
 * over the model. A tapped language goes to the language service at once, while _selectedLanguage
 * keeps the one from the opening, so closing can compare with it or restore it. The closing work
 * is queued in _onCompleted and run in order by OnClose.
 */
#include "game/profile/LanguageSelectionViewController.h"

#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/ILanguageSelectionView.h"
#include "game/profile/LanguageSelectionViewModel.h"
#include "game/profile/language/CountryCodeLanguageMapper.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LanguageSelectionPopupOpenEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/scenes/SceneController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Game {
namespace {

// The id is the language's enum value as an int; OnLanguageSet casts it back, so the two must stay
// in step.
LanguageOptionModel LanguageOptionOf(SoviLanguage language, SoviLanguage current) {
    return {static_cast<int>(language), CountryCodeLanguageMapper::GetLocalizedName(language), language == current};
}

}  // namespace

void LanguageSelectionViewController::Inject(Lanmere::Tandrel::Injector& in) {
    Base::Inject(in);
    in(_languageService, false);
    in(_analyticsEventDispatcher, false);
    in(_backgroundAnimationService, false);
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_camera, false);
}

void LanguageSelectionViewController::FollowEvents() {
    // UnfollowEvents builds its own listener to remove this one, so both must name the same object
    // and method.
    FollowEvent<LanguageSelectionPopupOpenEvent>(
        this, TANDREL_LISTENER(this, &LanguageSelectionViewController::OnLanguageSelectionPopupOpen));
}

void LanguageSelectionViewController::UnfollowEvents() {
    UnfollowEvent<LanguageSelectionPopupOpenEvent>(
        this, TANDREL_LISTENER(this, &LanguageSelectionViewController::OnLanguageSelectionPopupOpen));
}

// Runs onComplete whether or not there is anything to fade: with no canvas group it is called at
// once, so the popup still opens.
void LanguageSelectionViewController::FadeSettings(float alpha, std::function<void()> onComplete) {
    Platform::Engine::CanvasGroup* group = _settingsCanvasGroup.Get();
    if (group == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto tween = PresentationTweens::GroupAlpha(group, alpha, SETTINGS_FADE_SECONDS);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void LanguageSelectionViewController::OnLanguageSelectionPopupOpen(const LanguageSelectionPopupOpenEvent& event) {
    if (_languageService != nullptr) _languages = _languageService->GetLanguageList();
    _settingsCanvasGroup = Platform::Engine::ObjectRef<Platform::Engine::CanvasGroup>(event.SettingsCanvasGroup);
    // The view opens after the fade ends, or within this call when there is no group to fade.
    FadeSettings(0.0f, [this] { OpenView(true, 0); });
    // Assigning instead of appending drops steps left from an earlier opening and puts this one
    // first; OnCloseButtonPressed adds the others behind it.
    _onCompleted = {[this] {
        if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    }};
}

// Options comes from the list taken at the open event, AllOptions from the service's sorted list.
// Both mark _selectedLanguage as current, so it must be set first. The callbacks hold this
// controller, which has to outlive the view's use of the model.
LanguageSelectionViewModel LanguageSelectionViewController::BuildModel() {
    LanguageSelectionViewModel model;
    const SoviLanguage current = _selectedLanguage;
    for (const SoviLanguage language : _languages) model.Options.push_back(LanguageOptionOf(language, current));
    if (_languageService != nullptr) {
        for (const auto& [language, setName] : _languageService->GetSortedLanguageList()) {
            model.AllOptions.push_back(LanguageOptionOf(language, current));
        }
    }
    model.OnSelected = [this](int language) { OnLanguageSet(language); };

    const ButtonVFXData effects{_vfxConfig, _camera};
    const auto colour = [this](ColorType type, Alpha alpha = Alpha::Alpha100) {
        return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{0.08f, 0.2f, 0.26f, 1};
    };
    auto& next = model.ContinueButtonModel;
    next.Text = SoviLocalization::GetText(CONTINUE_TEXT_KEY);
    next.ColorData = {colour(ColorType::DarkPrimary), colour(ColorType::LightMediumContrastPrimary)};
    next.RippleColor = colour(ColorType::DarkPrimary, Alpha::Alpha10);
    next.ButtonVFXData = effects;
    // Continue passes true to keep the chosen language; the back button below passes false to
    // restore the old one.
    next.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnCloseButtonPressed(true); }, "OnContinue");
    next.OnPress += TANDREL_LISTENER(this, &LanguageSelectionViewController::OnButtonPressed);
    next.OnRelease += TANDREL_LISTENER(this, &LanguageSelectionViewController::OnButtonReleased);

    auto& back = model.BackButtonModel;
    // Zero alpha leaves no disc behind the arrow.
    back.ButtonColorData.BackgroundColor = colour(ColorType::DarkPrimary, Alpha::Zero);
    // The arrow stands on the popup's light card: in the title's colour, so that it is seen.
    back.ButtonColorData.IconColor = colour(ColorType::DarkHighContrastPrimary);
    back.RippleColor = colour(ColorType::DarkPrimary, Alpha::Alpha10);
    back.ButtonVFXData = effects;
    back.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnCloseButtonPressed(false); }, "OnBack");
    back.OnPress += TANDREL_LISTENER(this, &LanguageSelectionViewController::OnButtonPressed);
    back.OnRelease += TANDREL_LISTENER(this, &LanguageSelectionViewController::OnButtonReleased);
    return model;
}

void LanguageSelectionViewController::OnBuild() {
    SendPopupOpenEvent();
    // Read before BuildModel, which marks this language as selected. It is also the baseline for
    // closing; without a service it is English.
    _selectedLanguage = _languageService != nullptr ? _languageService->Language() : SoviLanguage::English;
    if (ILanguageSelectionView* shown = view()) shown->Initialize(BuildModel());
}

void LanguageSelectionViewController::OnLanguageSet(int language) {
    // _selectedLanguage is left alone on purpose: changing it here would make every close look
    // like no change and leave nothing to restore.
    if (_languageService != nullptr) _languageService->SetLanguage(static_cast<SoviLanguage>(language));
}

// Queues the steps for this way of closing and then closes. They must be queued before Close, as
// OnClose takes the whole list.
void LanguageSelectionViewController::OnCloseButtonPressed(bool isApplied) {
    if (isApplied) {
        _onCompleted.push_back([this] {
            // Compares what the service has now with the language at opening. Tapping another
            // language and then the first one again counts as no change, so the settings just fade
            // back in.
            const SoviLanguage current = _languageService != nullptr ? _languageService->Language() : _selectedLanguage;
            if (current == _selectedLanguage) {
                FadeSettings(1.0f, {});
                return;
            }
            // Gives the old language for the analytics event and makes the new one the baseline in
            // one step.
            const SoviLanguage old = std::exchange(_selectedLanguage, current);
            const bool overLoader = SceneController::lastLoadedScene() == SceneType::LOADER;
            if (_analyticsEventDispatcher != nullptr) {
                _analyticsEventDispatcher->LanguageChangedEvent(std::string(SoviLanguageName(old)), std::string(SoviLanguageName(current)),
                                                                overLoader ? "Intro" : "Settings");
            }
            auto& preferences = Platform::Engine::Application::Current().Preferences();
            // Both saves are removed before the loader scene is started, so the reload does not
            // find them. The settings are not faded back in here, since the loader follows.
            preferences.DeleteKey(DAILY_SAVE_KEY);
            preferences.DeleteKey(LEVEL_SAVE_KEY);
            SceneController::LoadLoader();
        });
    } else {
        _onCompleted.push_back([this] {
            // Undoes whatever was tapped while the popup was open, however many times, by setting
            // the language from the opening.
            if (_languageService != nullptr) _languageService->SetLanguage(_selectedLanguage);
            FadeSettings(1.0f, {});
        });
    }
    // Has to be the last step, because the FadeSettings calls queued before it still need the
    // group.
    _onCompleted.push_back([this] { _settingsCanvasGroup = {}; });
    Close();
}

void LanguageSelectionViewController::OnClose() {
    Base::OnClose();
    // The steps run in order; a step may queue the next scene, so the list is taken first.
    auto steps = std::exchange(_onCompleted, {});
    for (auto& step : steps) {
        if (step) step();
    }
}

// Shared by the continue and back buttons, and by the view's show-all button, which copies the
// continue button's listeners.
void LanguageSelectionViewController::OnButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void LanguageSelectionViewController::OnButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

}  // namespace Game
