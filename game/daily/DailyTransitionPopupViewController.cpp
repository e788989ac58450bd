/*
 * Opens the loading overlay for each DailyTransitionPopupEvent and closes it when its animation
 * ends. The handler stores the event and asks for the view; OnBuild then turns the stored event
 * into a model with localised texts, a colour and wrapped callbacks, and gives it to the view.
 */
#include "game/daily/DailyTransitionPopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/daily/DailyTransitionPopupView.h"
#include "game/ui/colors/ColorProvider.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

void DailyTransitionPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    Base::Inject(in);
}

void DailyTransitionPopupViewController::FollowEvents() {
    FollowEvent<DailyTransitionPopupEvent>(this, TANDREL_LISTENER(this, &DailyTransitionPopupViewController::OnDailyTransitionPopup));
}

void DailyTransitionPopupViewController::UnfollowEvents() {
    // Has to name the same object and method as FollowEvents, so that the listener removed is the
    // one that was added.
    UnfollowEvent<DailyTransitionPopupEvent>(this, TANDREL_LISTENER(this, &DailyTransitionPopupViewController::OnDailyTransitionPopup));
}

void DailyTransitionPopupViewController::OnDailyTransitionPopup(const DailyTransitionPopupEvent& event) {
    // Stored before OpenView because OnBuild takes its callbacks from _event.
    _event = event;
    OpenView(true, 0);
}

void DailyTransitionPopupViewController::OnBuild() {
    DailyTransitionPopupView* shown = view();
    if (shown == nullptr) return;
    SendPopupOpenEvent();
    DailyTransitionPopupModel model;
    // Captured as a copy of its own, so a later event that overwrites _event can't change what
    // this overlay runs at its end.
    const std::function<void()> onComplete = _event.OnCompleteCallback;
    model.OnStartCallback = _event.OnStartCallback;
    model.OnMidCallback = _event.OnMidCallback;
    model.OnCompleteCallback = [this, onComplete] {
        // The sender's callback runs first, while the overlay is still open, and Close follows
        // even when the sender gave none.
        if (onComplete) onComplete();
        Close();
    };
    using Lanmere::Corvane::Tools::Localization;
    // The upper bound is exclusive, giving 0 to 8. A draw of 4 looks up "DailyPuzzleLoadingText4",
    // so raising LOADING_TEXT_COUNT needs a localised text for each new number.
    const int variant = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, LOADING_TEXT_COUNT);
    model.Description = Localization::GetText(std::string(LOADING_TEXT_KEY) + std::to_string(variant));
    model.Header = Localization::GetText(DAILY_PUZZLE_TEXT_KEY);
    model.DescriptionColor = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::DarkHighContrastPrimary)
                                                        : Platform::Engine::Color{0.1f, 0.1f, 0.1f, 1};
    shown->Initialize(model);
}

}  // namespace Game
