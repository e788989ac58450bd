#pragma once

#include <cstdint>
#include <string>

#include "game/profile/IProfileIntroductionPopup.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class AnalyticsEventDispatcher;
class AvatarRenderTextureService;
class IProfileIntroductionPopupView;
class PlayerInventory;
class ProfileColorConfigProvider;
class ProfileService;
struct ProfileIntroductionPopupOpenedEvent;
struct VFXConfig;

// The profile introduction: the menu's profile request (ProfileIntroductionPopupOpenedEvent) opens
// it on top while the introduction is not finished, else asks for the profile popup at once. The
// name is stored as typed when the name step ends; the avatar and the finished flag when the avatar
// step ends, which asks for the profile popup's introduction-complete opening and closes this popup
// 500 ms (real time) later. The first avatar pick (the row's own, as it is built) only colours the
// screen; later picks recolour it with the avatar's sound and "profileIntroAvatarSelect". The menu's
// interface fades out under it. Lives in the menu UI context; its services belong to the contexts
// above. Main thread only.
class ProfileIntroductionPopupViewController final : public BasePopupViewController<IProfileIntroductionPopupView>,
                                                     public IProfileIntroductionPopup {
    using Base = BasePopupViewController<IProfileIntroductionPopupView>;

public:
    static constexpr float CLOSE_DELAY_SECONDS = 0.5f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    // The menu button may ask for it: it and the profile popup it leads to are built.
    bool CanOpen() const override { return true; }

    void OnAvatarSelected(int avatarId);
    void OnProfileNameEntered(const std::string& profileName);
    void OnPress();
    void OnRelease();
    void OnAvatarSelectionDone();
    void OnProfileNameEntryDone();

    const std::string& CurrentProfileName() const { return _currentProfileName; }
    int CurrentAvatarId() const { return _currentAvatarId; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ProfileIntroductionPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override;
    void OnBuild() override;
    void OnStartClose() override;

private:
    void OnProfileIntroductionPopupOpened(const ProfileIntroductionPopupOpenedEvent& event);
    void SendFade();
    std::int32_t LevelNumber() const;

    ProfileService* _profileService = nullptr;
    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
    AvatarRenderTextureService* _avatarRenderTextureService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    std::string _currentProfileName;
    int _currentAvatarId = 0;
    bool _isColorsSetInitially = false;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
