#pragma once

#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class ArenaService;
class AvatarRenderTextureService;
class DailyGameService;
class DailyQuestService;
class IProfilePopupView;
class KintsugiService;
class ProfileColorConfigProvider;
class ProfileService;
struct OpenProfilePopupEvent;
struct VFXConfig;

// The profile popup: OpenProfilePopupEvent queues it in the menu's popup stream and fills it with the
// player's name, days since the first start and the four collection counts (koi, owl cards, mended
// vases, arena visits from the end-of-level screen). Every avatar pick is stored at once (announced
// by the profile service) and plays the avatar's sound; a saved name is stored as the view trims it.
// Closing it fades the menu's interface back in and stops the avatar rendering. Lives in the menu UI
// context; its services belong to the contexts above. Main thread only.
class ProfilePopupViewController final : public BasePopupViewController<IProfilePopupView> {
    using Base = BasePopupViewController<IProfilePopupView>;

public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    void OnAvatarSelected(int avatarIndex);
    void OnUsernameSaved(const std::string& newUsername);
    void OnPress();
    void OnRelease();

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ProfilePopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnOpenProfilePopup(const OpenProfilePopupEvent& event);

    DailyQuestService* _dailyQuestService = nullptr;
    KintsugiService* _kintsugiService = nullptr;
    ArenaService* _arenaService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
    ProfileService* _profileService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    AvatarRenderTextureService* _avatarRenderTextureService = nullptr;
    ButtonVFXData _buttonVFXData;
    bool _isFromIntro = false;
};

}  // namespace Game
