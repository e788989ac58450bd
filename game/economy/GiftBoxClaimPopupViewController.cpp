/*
 * Adapts a gift-box open event to the claim popup flow of the base controller. OnTintedRequest
 * writes the pulse order into the request, and InitializeView later copies it into the view model
 * with the title, items and tap handler. A tap comes back through OnGiftBoxTapped, which may
 * report it and then closes the popup.
 */
#include "game/economy/GiftBoxClaimPopupViewController.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/economy/GiftClaimPopupViewModel.h"
#include "game/economy/IGiftBoxClaimPopupView.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

// An empty callback is skipped; any other is wrapped in a one-entry listener list, the form passed
// to SafeInvoke.
void Invoke(const std::function<void()>& callback, const char* name) {
    if (!callback) return;
    Lanmere::Tandrel::Tools::SafeInvoke(
        Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(callback, name)));
}

}  // namespace

void GiftBoxClaimPopupViewController::OnTintedRequest(Request& request) {
    Invoke(request.payload.OnPopupOpened, "OnPopupOpened");
    request.overridePulseSortingOrder = true;
    // An event order of 10 gives a pulse order of 16.
    request.pulseSortingOrder = request.payload.Order + PULSE_ORDER_OFFSET;
}

void GiftBoxClaimPopupViewController::BeforeHandOver(const Request& request) {
    // Other requests are handed over without their OnPopupClosed being called here.
    if (request.isMoonHintClaim) Invoke(request.payload.OnPopupClosed, "OnPopupClosed");
}

void GiftBoxClaimPopupViewController::InitializeView(IGiftBoxClaimPopupView& view, const Request& request) {
    const GiftBoxClaimPopupOpenEvent& payload = request.payload;
    GiftClaimPopupViewModel model;
    model.Title = Lanmere::Corvane::Tools::Localization::GetText(payload.TitleTextKey);
    for (const auto& [type, amount] : payload.ItemList) {
        // Without an icon config the item is still listed with its type and amount, but with a
        // null sprite.
        model.ItemList.emplace_back(type, _gameIconConfig != nullptr ? _gameIconConfig->GetIcon(type).iconSprite : nullptr,
                                    amount);
    }
    model.CloseButtonOnClick += TANDREL_LISTENER(this, &GiftBoxClaimPopupViewController::OnGiftBoxTapped);
    model.CloseButtonActivationDelay = GetOpeningDuration();
    model.OverridePulseSortingOrder = request.overridePulseSortingOrder;
    model.PulseSortingOrder = request.pulseSortingOrder;
    view.InitializeView(model);
}

void GiftBoxClaimPopupViewController::OnGiftBoxTapped() {
    const Request* shown = Current();
    // The shown request is examined before CloseFromTap; whether or not the tap is reported, the
    // popup is closed.
    if (shown != nullptr && shown->payload.ClaimReasonId == GIFTBOX_CLAIM_REASON && analyticsEventDispatcher != nullptr) {
        analyticsEventDispatcher->OnKoiGiftBoxTap();
    }
    CloseFromTap();
}

}  // namespace Game
