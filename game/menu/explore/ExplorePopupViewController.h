#pragma once

#include <cstdint>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/runtime/DateTime.h"
#include <memory>

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class BackgroundService;
class ColorProvider;
class ExploreService;
class IExplorePopupView;
class PlayerInventory;
class PopoverService;
class ToastMessageController;
class VirtualAmbianceService;
struct ShowExploreScreenEvent;
struct VFXConfig;

// The explore gallery's controller: ShowExploreScreenEvent opens the gallery on top (nothing while
// it is open) with the explore music. It builds the view on the player's set with the live
// favourites list and its seven buttons, reports "explore_entered", tells the ambience which portal
// is shown, toggles favourites with a popover over the heart, enters a portal once its full
// background is on the device (downloading it first under a loading animation of at most 5 s, after
// which the loading ends with the no-internet toast and a later enter is taken again; a late
// delivery still enters), hands over to the calm view and takes the gallery back when it closes.
// Closing brings the menu's background effects and UI back and ends on the main-menu music.
// A service of the menu scene, eager; main thread only.
class ExplorePopupViewController final : public BasePopupViewController<IExplorePopupView> {
    using Base = BasePopupViewController<IExplorePopupView>;

public:
    static constexpr const char* FAVORITES_KEY = "LikesText";
    static constexpr const char* ALL_KEY = "AllText";
    static constexpr const char* ENTER_CALM_KEY = "ExplorePortalEnterButtonText";
    static constexpr const char* GO_FIRST_KEY = "FirstText";
    static constexpr const char* GO_LAST_KEY = "LastText";
    static constexpr float LOADING_SECONDS = 5;
    static constexpr float POPOVER_X_OFFSET = -15;
    static constexpr float POPOVER_Y_OFFSET = 55;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    std::int32_t CurrentSetIndex() const { return _currentSetIndex; }
    bool IsPortalLoading() const { return _portalLoadingAnimationStarted; }

    void FavoritesButtonPressed();
    void AnyButtonPressed();
    void ButtonReleased();
    void LikeButtonPressed();
    void LikeButtonClicked();
    void OnCloseExplore();
    void OnSetIndexChanged(std::int32_t setIndex);
    void OnShowNoInternetToastMessage();
    void OnCalmEnterTriggered();
    void OnPortalEnterAnimationEnd();
    void OnBgDownloaded(const std::shared_ptr<Platform::Engine::Sprite>& sprite);
    void OnSerenityClose();
    // "LikesText" + " (n)" with the favourites count.
    std::string FavoritesButtonText() const;

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ExplorePopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;

private:
    void OnShowExploreScreen(const ShowExploreScreenEvent& event);
    void EnterSerenityEntry();
    void OnLoadingEnded();
    bool IsNirvana() const;

    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ExploreService* _exploreService = nullptr;
    ArenaService* _arenaService = nullptr;
    BackgroundService* _backgroundService = nullptr;
    PopoverService* _popoverService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    VirtualAmbianceService* _virtualAmbianceService = nullptr;
    Platform::DateTime _serenityEntryTime;
    ButtonVFXData _buttonVFXData;
    std::int32_t _currentSetIndex = 0;
    bool _portalLoadingAnimationStarted = false;
};

}  // namespace Game
