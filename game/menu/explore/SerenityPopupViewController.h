#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/explore/SerenityPopupViewModel.h"
#include "game/presentation/VibrationType.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/IconButtonColorData.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class ColorProvider;
class ExploreService;
class PlayerInventory;
class SerenityPopupView;
class SettingsService;
class ToastMessageController;
struct OpenSerenityPopupEvent;
struct VFXConfig;

// The calm view's controller: OpenSerenityPopupEvent opens the view of the set at once. It keeps
// the music and ambient volumes the player had at the opening and puts them back when the view
// closes (a toggle in the view lasts only while it is open); each toggle stores and applies the
// new volume, reports it ("serenity_music", "serenity_ambient"), plays its haptic (Success when
// a toggle goes off, Warning when it goes on; the like button the other way round) and shows its
// popover. The like button keeps the favourites ("favorites_used"); the download button saves the
// picture ("serenity_image_download_attempt") after a 1.5 s wait the first time ever and 5 s
// after that; the music strip opens the music player. A service of the menu scene, eager; main
// thread only.
class SerenityPopupViewController final : public BasePopupViewController<SerenityPopupView> {
    using Base = BasePopupViewController<SerenityPopupView>;

public:
    static constexpr float SAVE_IMAGE_REQUEST_WAIT_DURATION = 1.5f;
    static constexpr float SAVE_IMAGE_SAVE_DURATION = 5;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    void MusicButtonClicked();
    void AmbientButtonClicked();
    void LikeButtonClicked();
    void DownloadButtonClicked();
    void OnMusicPlayerButtonClicked();
    void OnMusicPlayerClosed();
    void OnMusicChanged();
    void OnBackButtonClicked();
    void OnScreenShotSaveAction();
    void OnScreenShotSaveError(const std::string& message);
    void OnPermissionDeniedAction();
    std::string GetCurrentSongName() const;
    bool IsMusicOn() const;
    bool IsAmbientOn() const;

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::SerenityPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnSerenityPopupOpen(const OpenSerenityPopupEvent& event);
    BaseIconButtonModel GetIconButtonModel(const Lanmere::Tandrel::Listener<void()>& onClick);
    SerenityPopupViewModel GetViewModel();
    void Popover(const std::string& key, Platform::Engine::RectTransform* target, float xOffset);
    void PlayButtonPressedSound();
    void PlayButtonReleasedSound();
    void Haptic(VibrationType type);

    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    SettingsService* _settingsService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ExploreService* _exploreService = nullptr;
    IconButtonColorData _iconButtonColorData;
    ButtonVFXData _buttonVFXData;
    std::function<void()> _onCloseCallback;
    std::int32_t _setIndex = 0;
    bool _isFavorite = false;
    float _ambientVolumeLevel = 1;
    float _musicVolumeLevel = 1;
    VibrationType _toggleOnVibrationType = VibrationType::Success;
    VibrationType _toggleOffVibrationType = VibrationType::Warning;
};

}  // namespace Game
