#pragma once

#include <functional>
#include <set>
#include <vector>

#include "game/profile/language/SoviLanguage.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class BackgroundAnimationService;
class ColorProvider;
class ILanguageSelectionView;
class LanguageService;
struct LanguageSelectionPopupOpenEvent;
struct LanguageSelectionViewModel;
struct VFXConfig;

// The language popup of the settings screen. LanguageSelectionPopupOpenEvent fades the settings
// panel (the event's canvas group) out over 0.25 s and then opens the popup on top, listing every
// language of the game, the current one first. Each tap makes its language current at once
// (texts, stored language, cleared level caches). Continue with the opening language fades the
// settings back in; continue after a change reports "language_chanded" (old, new, screen "Intro"
// over the loader, else "Settings"), deletes the in-level saves of the daily and the normal mode
// and loads the loader. Back (and the back key) restores the opening language and fades the
// settings back in. Registered in the UI contexts of the menu and the game scene; main thread.
class LanguageSelectionViewController final : public BasePopupViewController<ILanguageSelectionView> {
    using Base = BasePopupViewController<ILanguageSelectionView>;

public:
    static constexpr const char* CONTINUE_TEXT_KEY = "ContinueText";
    static constexpr const char* DAILY_SAVE_KEY = "daily_save_data_key";
    static constexpr const char* LEVEL_SAVE_KEY = "level_save_data_key";
    static constexpr float SETTINGS_FADE_SECONDS = 0.25f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void OnLanguageSelectionPopupOpen(const LanguageSelectionPopupOpenEvent& event);
    void OnLanguageSet(int language);
    void OnCloseButtonPressed(bool isApplied);

    SoviLanguage OpeningLanguage() const { return _selectedLanguage; }
    Platform::Engine::CanvasGroup* SettingsCanvasGroup() const { return _settingsCanvasGroup.Get(); }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::LanguageSelection; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    LanguageSelectionViewModel BuildModel();
    void FadeSettings(float alpha, std::function<void()> onComplete);
    void OnButtonPressed();
    void OnButtonReleased();

    LanguageService* _languageService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    std::set<SoviLanguage> _languages;
    SoviLanguage _selectedLanguage = SoviLanguage::English;
    Platform::Engine::ObjectRef<Platform::Engine::CanvasGroup> _settingsCanvasGroup;   // gone with the settings screen
    std::vector<std::function<void()>> _onCompleted;
};

}  // namespace Game
