/*
 * Turns the progress of the tutorial's intro popup into events for the rest of the scene.
 * OnInitialize opens the view, OnBuild hands it three callbacks, and from then on the view decides
 * when each step runs. The callbacks hold a plain pointer to this controller, so it has to outlive
 * them.
 */
#include "game/tutorial/TutorialLevelIntroController.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/EarlyTutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"

namespace Game {

void TutorialLevelIntroController::OnInitialize() {
    SendEvent(this, FadeUIEvent{{}, 0.0f, 0.0f, 1.0f, {}, false});
    if (!GameInfo::LanguageSelectionShowed()) SendEvent(this, TutorialSceneInitializedEvent{});
    OpenView(false, 0);
}

void TutorialLevelIntroController::OnBuild() {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->IntroStartEvent();
    TutorialLevelIntroView* view = this->view();
    if (view == nullptr) return;
    TutorialLevelIntroModel model;
    model.onMidCallback = [this] { FogStep(); };
    model.onAnimationComplete = [this] { StartGameStep(); };
    model.onSkip = [this] { CloseIntro(); };
    view->Initialize(model);
}

void TutorialLevelIntroController::OnStartClose() {
    if (TutorialLevelIntroView* view = this->view()) view->AnimatePopupClosing({});
}

void TutorialLevelIntroController::FogStep() { SendEvent(this, EarlyTutorialIntroAnimationFinishedEvent{}); }

void TutorialLevelIntroController::StartGameStep() {
    SendEvent(this, FadeUIEvent{{}, 1.0f, 0.0f, 0.0f, {}, false});
    SendEvent(this, TutorialIntroAnimationFinishedEvent{});
    CloseIntro();
}

// A skip gets here twice, first at once and then through StartGameStep when the view's delayed end
// runs, so a call that finds no view left does nothing.
void TutorialLevelIntroController::CloseIntro() {
    if (this->view() != nullptr) this->Close();
}

}  // namespace Game
