/*
 * Turns an open event into a shown popup and frames it with a screen fade and a change of
 * background speed. The event's words are kept in _words, and OnBuild later reads them through
 * BuildModel to fill the view. OnOpen and OnClose mirror each other: the base opens first and
 * closes last, with the fade and particle changes in between.
 */
#include "game/economy/ExtraWordPopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/economy/IExtraWordPopupView.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

void ExtraWordPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    // Every use of these two pointers checks for null, so the popup also works without them.
    in(_backgroundAnimationService, false);
    in(_extraWordsController, false);
    Base::Inject(in);
}

void ExtraWordPopupViewController::FollowEvents() {
    FollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &ExtraWordPopupViewController::OnPopupOpened));
}

void ExtraWordPopupViewController::UnfollowEvents() {
    UnfollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &ExtraWordPopupViewController::OnPopupOpened));
}

void ExtraWordPopupViewController::OnPopupOpened(const ExtraWordPopupOpenEvent& event) {
    // The words must be stored before OpenView, because BuildModel takes the list from _words and
    // not from the event.
    _words = event.ExtraWords;
    OpenView(true, 0);
}

ExtraWordPopupModel ExtraWordPopupViewController::BuildModel() {
    const auto config = RemoteConfigController::GetExtraWordsConfig();
    std::string subtitle;
    // A null config counts as disabled and gives the plain subtitle.
    if (config != nullptr && config->IsEnabled) {
        subtitle = Localization::GetText(SubtitleHintText);
        const std::string left = std::to_string(_extraWordsController != nullptr ? _extraWordsController->RemainingExtraWords() : 0);
        // Each search resumes just past the inserted number, so every "%" is replaced once. With
        // 12 left, "Find % more" has its "%" at 5, becomes "Find 12 more", and the search goes on
        // from 7.
        for (std::size_t at = subtitle.find('%'); at != std::string::npos; at = subtitle.find('%', at + left.size())) {
            subtitle.replace(at, 1, left);
        }
    } else {
        subtitle = Localization::GetText(SubTitleText);
    }
    ExtraWordPopupModel model;
    model.extraWords = _words;
    model.headerText = Localization::GetText(HeaderText);
    model.subTitleText = subtitle;
    // The reward is read even when the config is disabled, since this amount does not depend on
    // IsEnabled; without a config or rewards it is 0.
    model.rewardAmount = config != nullptr && config->rewards.has_value() ? config->rewards->RewardCount : 0;
    model.emptyListText = Localization::GetText(EmptyListText);
    return model;
}

void ExtraWordPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    // With no view there is nothing to fill, yet the open event has already been sent.
    if (IExtraWordPopupView* shown = view()) shown->InitializeView(BuildModel());
}

void ExtraWordPopupViewController::OnOpen() {
    Base::OnOpen();
    SendEvent(this, FadeUIOut(FADE_OUT_DURATION, [] {}));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
}

void ExtraWordPopupViewController::OnClose() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
    SendEvent(this, FadeUIIn(FADE_BACK_DURATION, [] {}));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    Base::OnClose();
}

}  // namespace Game
