/*
 * Turns an open event into a shown card popup, and the player's tap into claim, flight and close.
 * The event handler stores the claim action, the close listener and the card index before it calls
 * OpenView, because OnBuild reads them to request the card and fill the view's model. The view
 * reports back through two listeners: one for the card's arrival, which plays the haptic, and one
 * for the tap. The address of _asyncRequestKey identifies the art request, so loading and
 * cancelling must both use that same member.
 */
#include "game/menu/DailyCardClaimViewController.h"

#include <memory>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyGameService.h"
#include "game/menu/DailyCardClaimModel.h"
#include "game/menu/IDailyCardClaimView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/shell/events/OpenDailyCardClaimPopupEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/tween/Sequence.h"

namespace Game {

void DailyCardClaimViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGameService, false);
    in(_dailyCardDataLoader, false);
    Base::Inject(in);
}

void DailyCardClaimViewController::FollowEvents() {
    FollowEvent<OpenDailyCardClaimPopupEvent>(this, TANDREL_LISTENER(this, &DailyCardClaimViewController::OnOpenDailyCardClaimPopup));
}

void DailyCardClaimViewController::UnfollowEvents() {
    // Names the same object and handler as FollowEvents, so that the listener added there is the
    // one taken off.
    UnfollowEvent<OpenDailyCardClaimPopupEvent>(this, TANDREL_LISTENER(this, &DailyCardClaimViewController::OnOpenDailyCardClaimPopup));
}

void DailyCardClaimViewController::OnOpenDailyCardClaimPopup(const OpenDailyCardClaimPopupEvent& event) {
    _onClaimComplete = event.OnClaimComplete;
    _closeAction = TANDREL_LISTENER(this, &DailyCardClaimViewController::OnCardTapped);
    _cardProgressIndex = event.ProgressIndex;
    OpenView(true, 0);
}

void DailyCardClaimViewController::OnBuild() {
    IDailyCardClaimView* shown = view();
    if (shown == nullptr) return;
    // The art may arrive after the view is gone, so the callback keeps an ObjectRef and tests it
    // before use instead of holding the raw pointer.
    const Platform::Engine::ObjectRef<IDailyCardClaimView> target(shown);
    // Drops the previous opening's record; without a loader the popup then shows empty texts
    // rather than the last card's.
    _dailyCardProgress.reset();
    if (_dailyCardDataLoader != nullptr) {
        _dailyCardProgress = _dailyCardDataLoader->LoadDailyCardData(
            _cardProgressIndex,
            [target](std::shared_ptr<Platform::Engine::Sprite> sprite) {
                if (target) target.Get()->SetImageSprite(std::move(sprite));
            },
            &_asyncRequestKey);
    }
    DailyCardClaimModel model;
    model.CloseAction = _closeAction;
    model.CardAppearedCallback = TANDREL_LISTENER(this, &DailyCardClaimViewController::OnCardAppeared);
    if (_dailyCardProgress.has_value()) {
        model.HeaderText = _dailyCardProgress->dailyCardContentData.title;
        model.DescriptionText = _dailyCardProgress->dailyCardContentData.description;
    }
    // Without card data the view keeps the fallback art and shows empty texts, but it is initialised
    // all the same: the tap must be able to close the popup and complete the claim.
    shown->Initialize(model);
}

void DailyCardClaimViewController::OnCardAppeared() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Success);
}

void DailyCardClaimViewController::OnCardTapped() {
    IDailyCardClaimView* shown = view();
    if (shown == nullptr) return;
    // Comes first, so that a second tap during the flight can't run the claim action again.
    shown->DisableButton();
    if (_onClaimComplete) {
        Lanmere::Tandrel::Tools::SafeInvoke(
            Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(_onClaimComplete, "OnClaimComplete")));
    }
    Platform::Tween::Sequence closing = shown->AnimateCardClaim();
    // Closing waits for the flight to complete; closing right after starting it would cut the
    // animation short.
    closing.OnComplete([this] { Close(); });
}

void DailyCardClaimViewController::OnClose() {
    Base::OnClose();
    if (_dailyCardDataLoader != nullptr) _dailyCardDataLoader->CancelRequest(&_asyncRequestKey);
}

}  // namespace Game
