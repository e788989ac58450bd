#pragma once

#include <memory>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Platform::Engine { class Camera; }

namespace Game {

class ColorProvider;
class IBaseInfoPopupView;
class LanguageService;
class PlayerInventory;
struct AccentPopupParameters;
struct NewGameEvent;
struct VFXConfig;

// The accent popup: an information popup with the text "AccentInfoText" and a "GotItText" button
// that closes it, for players of chosen languages at chosen levels ("accent_popup_parameters": the
// language abbreviations and level numbers, paired by position; an unknown abbreviation is
// English). When the game scene starts it decides once whether the player's language and level
// make a pair; if so every new game of the scene queues the popup on the viewer's stream, else it
// stops following new games. A record with fewer levels than languages pairs only as far as both
// go (logged once). A popup controller of the game scene on the information popup's factory.
// Main thread only.
class AccentPopupViewController final : public BasePopupViewController<IBaseInfoPopupView> {
public:
    static constexpr const char* DESCRIPTION_TEXT_KEY = "AccentInfoText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    bool ShouldShowPopup() const;
    void OnNewGame(const NewGameEvent& event);
    bool IsFollowingNewGames() const { return following_; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Accent; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;

private:
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    LanguageService* _languageService = nullptr;
    std::shared_ptr<AccentPopupParameters> _accentPopupParameters;
    bool following_ = false;
};

}  // namespace Game
