/*
 * Supplies the first-start language choice with its data and reacts to its input. The constructor
 * collects the suggested languages, and GetViewModel turns them into options and binds the
 * callbacks to this object, which must therefore outlive the view using the model. A selection is
 * applied to the language service at once; pressing a button to close reports the language in
 * force and tells the owner to go on.
 */
#include "game/shell/loader/PreloaderLanguageSelectionController.h"

#include <set>
#include <string>
#include <utility>

#include "framework/listeners/Listener.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/language/CountryCodeLanguageMapper.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/settings/GameInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;

// The languages the first start offers: the country's and the device's suggestions.
std::set<SoviLanguage> FirstStartLanguages(const LanguageService& languageService) {
    // Being a set, the result holds a language once even if it is suggested twice, so duplicates
    // can't make one language look like a choice.
    return languageService.GetInitialLanguageList();
}

LanguageOptionModel Option(SoviLanguage language, SoviLanguage current) {
    // The enum value serves as the option's id and comes back through OnSelected, where
    // OnLanguageSet casts it to the enum again.
    return {static_cast<int>(language), CountryCodeLanguageMapper::GetLocalizedName(language), language == current};
}

// Scales 0 to 255 channels to 0 to 1, so 95 becomes about 0.37; alpha is already in 0 to 1 and
// passes unchanged.
Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

}  // namespace

PreloaderLanguageSelectionController::PreloaderLanguageSelectionController(
    AnalyticsEventDispatcher* analyticsEventDispatcher, LanguageService* languageService, VFXConfig* vfxConfig,
    Platform::Engine::Camera* camera, SoundManager* soundManager, BasePlatformHapticProvider* hapticProvider,
    std::function<void()> onLanguageSet)
    : _analyticsEventDispatcher(analyticsEventDispatcher),
      _languageService(languageService),
      _vfxConfig(vfxConfig),
      _camera(camera),
      _soundManager(soundManager),
      _hapticProvider(hapticProvider),
      _languages(FirstStartLanguages(*languageService)),
      _onLanguageSet(std::move(onLanguageSet)) {}

LanguageSelectionViewModel PreloaderLanguageSelectionController::GetViewModel() {
    LanguageSelectionViewModel model;
    const SoviLanguage current = _languageService->Language();
    // Options holds just the suggested languages, AllOptions each one the service has a set name
    // for. Both mark the language that was current when the model was built.
    for (const SoviLanguage language : _languages) model.Options.push_back(Option(language, current));
    for (const auto& [language, setName] : LanguageService::LanguageSetNames()) {
        model.AllOptions.push_back(Option(language, current));
    }
    model.OnSelected = [this](int languageIndex) { OnLanguageSet(languageIndex); };

    auto& next = model.ContinueButtonModel;
    next.Text = Lanmere::Corvane::Tools::Localization::GetText(CONTINUE_TEXT_KEY);
    next.OnPress = TANDREL_LISTENER(this, &PreloaderLanguageSelectionController::OnButtonPressed);
    next.OnRelease = TANDREL_LISTENER(this, &PreloaderLanguageSelectionController::OnButtonReleased);
    next.OnClick = TANDREL_LISTENER(this, &PreloaderLanguageSelectionController::OnCloseButtonPressed);
    next.RippleColor = Rgb(95, 87, 144, 0.1f);
    next.ColorData = {Rgb(67, 59, 115), Color{1, 1, 1, 1}};
    next.ButtonVFXData = {_vfxConfig, _camera};

    auto& back = model.BackButtonModel;
    // Back shares the continue button's listeners, so it closes the choice in the same way and
    // doesn't undo a selection. The continue model must be filled first, since these are copied
    // from it.
    back.OnPress = next.OnPress;
    back.OnRelease = next.OnRelease;
    back.OnClick = next.OnClick;
    back.ButtonColorData = {Color{0, 0, 0, 0}, Color{0, 0, 0, 0}};
    back.ButtonVFXData = next.ButtonVFXData;
    return model;
}

void PreloaderLanguageSelectionController::OnLanguageSet(int languageIndex) {
    // The id is cast without a range check, so it must be one that Option produced.
    _languageService->SetLanguage(static_cast<SoviLanguage>(languageIndex));
    GameInfo::SetLanguageSelectionShowed();
}

void PreloaderLanguageSelectionController::OnCloseButtonPressed() {
    // Reads the language from the service at closing time, so it reports the last selection, or
    // the unchanged language if none was made.
    _analyticsEventDispatcher->LanguageChangedEvent("", std::string(SoviLanguageName(_languageService->Language())),
                                                    ANALYTICS_SCREEN);
    if (_onLanguageSet) _onLanguageSet();
    // Also set here because the player may close without selecting, in which case OnLanguageSet
    // never ran.
    GameInfo::SetLanguageSelectionShowed();
}

void PreloaderLanguageSelectionController::OnButtonPressed() {
    _soundManager->PlayButtonPressed();
    _hapticProvider->PlayHaptic(VibrationType::Light);
}

void PreloaderLanguageSelectionController::OnButtonReleased() { _soundManager->PlayButtonReleased(); }

}  // namespace Game
