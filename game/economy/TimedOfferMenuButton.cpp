/*
 * Connects the timed offer's state to its button in the menu. SetUp asks the offer service whether
 * the button and its badge are due, fills the model and puts the button into its column. Between
 * two set-ups the button changes only through a tap, which removes the badge, or the purchase
 * event, which hides it. Inject has to come first, and FollowEvents is paired with UnfollowEvents.
 */
#include "game/economy/TimedOfferMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/TimedOfferService.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/events/TimedOfferPurchasedEvent.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/buttons/TimedOfferButtonController.h"
#include "game/ui/buttons/TimedOfferButtonModel.h"
#include "game/ui/buttons/TimedOfferButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

TimedOfferButtonView& TimedOfferMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                      Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<TimedOfferButtonView>(parent, "TimedOfferButton", "offer", anchor, position);
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    return view;
}

void TimedOfferMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_timedOfferService, false);
}

void TimedOfferMenuButton::SetUp(IMenuButtonKit& kit) {
    if (_controller == nullptr) return;
    const bool shown = _timedOfferService != nullptr && _timedOfferService->ShouldShowTimedOfferButton();
    // Set in both directions, so a repeated SetUp can hide a button shown earlier or bring it
    // back. A hidden button returns before EnterColumn and is not entered there. Past the return
    // the service is known to be non-null.
    MenuButtonViews::SetActive(_controller, shown);
    if (!shown) return;
    TimedOfferButtonModel model;
    // The kit fills the shared part first, so the values set below are the ones that stay.
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &TimedOfferMenuButton::OnClick);
    model.IsBadgeActive = _timedOfferService->ShouldShowBadge();
    model.BadgeText = Lanmere::Corvane::Tools::Localization::GetText(TIMED_OFFER_HOLDER_BADGE_TEXT);
    _controller->InitializeButton(model);
    kit.EnterColumn(MenuColumn::Right, _controller);
}

void TimedOfferMenuButton::FollowEvents() {
    FollowEvent<TimedOfferPurchasedEvent>(this, TANDREL_LISTENER(this, &TimedOfferMenuButton::OnPurchased));
}

void TimedOfferMenuButton::UnfollowEvents() {
    UnfollowEvent<TimedOfferPurchasedEvent>(this, TANDREL_LISTENER(this, &TimedOfferMenuButton::OnPurchased));
}

void TimedOfferMenuButton::OnClick() {
    TimedOfferPopupOpenedEvent open;
    open.IsFromGame = false;
    SendEvent(this, open);
    // The badge state is read from the service only in SetUp, so the visible badge is taken down
    // here at once, and the service is told of the tap separately.
    if (auto* view = MenuButtonViews::ViewAs<TimedOfferButtonView>(_controller)) view->HideBadge();
    if (_timedOfferService != nullptr) _timedOfferService->OnButtonClicked();
}

void TimedOfferMenuButton::OnPurchased(const TimedOfferPurchasedEvent& /*event*/) {
    MenuButtonViews::SetActive(_controller, false);
}

}  // namespace Game
