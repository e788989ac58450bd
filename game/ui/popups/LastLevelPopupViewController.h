#pragma once

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Platform::Engine { class Camera; }

namespace Game {

class ColorProvider;
class IBaseInfoPopupView;
struct LastLevelPopupOpenEvent;
struct VFXConfig;

// The last-level popup: on LastLevelPopupOpenEvent it opens at once on top, an information popup
// with the text "LastLevelText" and a "GotItText" button that closes it (pressed sound and a Light
// haptic on press, released sound on release); the fade does not close it. Nothing sends the event
// yet. A popup controller of the game scene on the information popup's factory. Main thread only.
class LastLevelPopupViewController final : public BasePopupViewController<IBaseInfoPopupView> {
public:
    static constexpr const char* DESCRIPTION_TEXT_KEY = "LastLevelText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    void OnLastLevelPopupOpen(const LastLevelPopupOpenEvent& event);

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::LastLevelPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;

private:
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    VFXConfig* _vfxConfig = nullptr;
};

}  // namespace Game
