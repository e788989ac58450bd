#pragma once

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/tutorial/TutorialLevelIntroView.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

// The tutorial level's intro: when the scene starts it hides the game interface at once, starts the
// intro's music and screen unless the first-run language choice was ever shown (its popup did so),
// and queues its full-screen view (no safe area, fade or buttons; opening 1.5 s). Built, it reports
// "intro_start" and hands the view its steps: the fog step (EarlyTutorialIntroAnimationFinishedEvent,
// which slides the fog away) and the start-game step (the game interface shown at once,
// TutorialIntroAnimationFinishedEvent, which starts the level, and the view closed); a skip closes
// the view first. It follows no events. Scene service of the tutorial level. Main thread only.
class TutorialLevelIntroController final : public BasePopupViewController<TutorialLevelIntroView> {
public:
    static constexpr float INTRO_OPENING_DURATION = 1.5f;

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return INTRO_OPENING_DURATION; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::TutorialLevelIntro; }
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;
    void OnStartClose() override;

private:
    void FogStep();
    void StartGameStep();
    void CloseIntro();
};

}  // namespace Game
