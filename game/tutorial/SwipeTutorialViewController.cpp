/*
 * Forwards stage data, letter touches and interface fades to the open tutorial view, looking the
 * view up anew on each call and doing nothing when there is none. OpenView subscribes to the fade
 * event and Dismiss unsubscribes, with _followsFade keeping the two paired however often either
 * one runs.
 */
#include "game/tutorial/SwipeTutorialViewController.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/tutorial/SwipeTutorialController.h"
#include "game/tutorial/SwipeTutorialData.h"

namespace Game {

namespace {
constexpr float SWIPE_HAND_FADE_THRESHOLD = 0.5f;
}  // namespace

BaseTutorialController* SwipeTutorialViewController::TutorialController() const { return _swipeTutorialController.Value(); }

void SwipeTutorialViewController::OpenView(const std::shared_ptr<SwipeTutorialData>& data) {
    if (!_followsFade) {
        FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialViewController::FadeGameEvent));
        _followsFade = true;
    }
    // Must come before the lookup below, which finds the view that the base opens here.
    BaseTutorialViewController<SwipeTutorialView>::OpenView(false, 0);
    if (SwipeTutorialView* view = TutorialView()) view->SetTutorial(*data);
}

void SwipeTutorialViewController::SetSecondStage(const std::shared_ptr<SwipeTutorialData>& data) {
    if (SwipeTutorialView* view = TutorialView()) view->SetSecondStage(*data);
}

void SwipeTutorialViewController::LetterTouch() {
    if (SwipeTutorialView* view = TutorialView()) view->PauseAnimation();
}

void SwipeTutorialViewController::LetterUntouch() {
    if (SwipeTutorialView* view = TutorialView()) view->ResumeAnimation();
}

void SwipeTutorialViewController::FadeGameEvent(const FadeUIEvent& event) {
    SwipeTutorialView* view = TutorialView();
    if (view == nullptr) return;
    // The fade's target picks the branch, not its start: going from 1 to 0.2 stops the hand, while
    // a target of exactly 0.5 restarts it.
    if (event.fade < SWIPE_HAND_FADE_THRESHOLD) {
        view->PauseAnimation();
    } else {
        view->ResumeAnimation();
    }
    view->FadeText(event.from, event.fade, event.duration);
}

void SwipeTutorialViewController::Dismiss() {
    if (!_followsFade) return;
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialViewController::FadeGameEvent));
    _followsFade = false;
}

}  // namespace Game
