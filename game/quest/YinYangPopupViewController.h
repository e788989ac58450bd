#pragma once

#include <functional>

#include "game/quest/YinYangPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

class YinYangPopupView;
struct YinYangPopupOpenEvent;

// A short message of the koi collection: YinYangPopupOpenEvent opens it on top with its title,
// description and pulsing tap line; a tap anywhere (even before the texts have faded in) plays the
// button sound and a light haptic and closes it, and its close runs the event's callback, when
// there is one. Nothing in the game raises the event yet; the daily quest popup fades itself out
// when it is raised. Registered by the menu scene; main thread only.
class YinYangPopupViewController final : public BasePopupViewController<YinYangPopupView> {
    using Base = BasePopupViewController<YinYangPopupView>;

public:
    static constexpr const char* TITLE_KEY = "YinYangPopupTitle";
    static constexpr const char* DESCRIPTION_KEY = "YinYangPopupDescription";
    static constexpr const char* TAP_TO_CONTINUE_KEY = "TapToContinueText";

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    YinYangPopupModel GetYinYangModel();
    void OnTapToClose();
    // A fade of the screen behind, for a feature that wants one (the popup's own flow does not).
    void SendFadeEvent(float alpha, float duration, float fromAlpha);

    int openings = 0;   // YinYangPopupOpenEvent handled

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::YinYangPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnOpened(const YinYangPopupOpenEvent& event);

    std::function<void()> _onClose;
};

}  // namespace Game
