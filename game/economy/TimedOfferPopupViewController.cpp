/*
 * Turns a request to open the timed offer into a popup filled with current data. OnPopupEvent
 * keeps the request's close callback and opens at once or through the OpenAfterDelay routine;
 * OnBuild then fills the view from BuildModel, OnOpen and OnStartClose fade it, and OnClose runs
 * the callback. Prices come from the store, while time left, rewards and product id come from the
 * offer service. The purchase itself is only started here, and its outcome reaches the service.
 */
#include "game/economy/TimedOfferPopupViewController.h"

#include <charconv>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/TimedOfferPopupModel.h"
#include "game/economy/TimedOfferPopupView.h"
#include "game/economy/TimedOfferService.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Routine.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

using Lanmere::Corvane::IAP::Purchaser;
using Lanmere::Corvane::Tools::Localization;

void TimedOfferPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_timedOfferService, false);
    in(_monoActionService, false);
    in(_gameIconConfig, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    Base::Inject(in);
}

void TimedOfferPopupViewController::FollowEvents() {
    FollowEvent<TimedOfferPopupOpenedEvent>(this, TANDREL_LISTENER(this, &TimedOfferPopupViewController::OnPopupEvent));
}

// The listeners must name the same object and method as in FollowEvents, or the subscription is
// not matched.
void TimedOfferPopupViewController::UnfollowEvents() {
    UnfollowEvent<TimedOfferPopupOpenedEvent>(this, TANDREL_LISTENER(this, &TimedOfferPopupViewController::OnPopupEvent));
}

void TimedOfferPopupViewController::OnDismiss() {
    // A routine still waiting would otherwise resume after the dismissal and open the view through
    // this controller.
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(_delayed);
    _delayed = {};
}

void TimedOfferPopupViewController::OnPopupEvent(const TimedOfferPopupOpenedEvent& event) {
    _onCloseCallback = event.OnCloseCallback;
    // Without the action service nothing can run the wait, so even a request from the game opens
    // at once.
    if (!event.IsFromGame || _monoActionService == nullptr) {
        OpenView(false, 0);
        return;
    }
    // Dropping the earlier routine first makes a second request restart the wait, so one delayed
    // opening is pending, not two.
    _monoActionService->RemoveCoroutine(_delayed);
    _delayed = _monoActionService->AddCoroutine(OpenAfterDelay(), true);
}

Platform::Engine::Routine TimedOfferPopupViewController::OpenAfterDelay() {
    co_await Platform::Engine::WaitSeconds{OPEN_DELAY};
    // The routine is past its wait, so the handle is cleared before opening and OnDismiss has no
    // finished routine to remove.
    _delayed = {};
    OpenView(false, 0);
}

std::string TimedOfferPopupViewController::OldPriceText(float price, const std::string& currency) {
    char digits[32];
    // A price of 8 gives 12 and the text "12.00". The function to_chars ignores the locale, so the
    // separator is a dot everywhere, and it writes no terminating zero, hence the string is cut at
    // written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof(digits), price * OLD_PRICE_FACTOR, std::chars_format::fixed, 2);
    return std::string(digits, written.ptr) + " " + currency;
}

TimedOfferPopupModel TimedOfferPopupViewController::BuildModel() {
    TimedOfferPopupModel model;
    model.TitleText = Localization::GetText(TITLE_TEXT_KEY);
    model.DescriptionText = Localization::GetText(
        std::string(DESC_TEXT_KEY) + std::to_string(Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, 2)));
    const std::string remaining = _timedOfferService != nullptr ? _timedOfferService->GetRemainingTimeText() : std::string();
    model.RemainingTimeText = std::string(COUNTER_TIME_ICON_TEXT) + remaining;
    // One id serves both price calls below, so the struck-through price is derived from the same
    // product as the price on the button.
    const std::string productId = _timedOfferService != nullptr ? _timedOfferService->ProductId()
                                                                : std::string(TimedOfferService::TIMED_OFFER_PRODUCT_ID);
    const std::string price = Purchaser::GetProductPriceString(productId);
    model.OldPriceText = OldPriceText(Purchaser::GetProductPrice(productId), Purchaser::Currency());
    model.DiscountBadgeText = Localization::GetText(DISCOUNT_BADGE_TEXT);
    model.BuyButtonModel.OnClick = TANDREL_LISTENER(this, &TimedOfferPopupViewController::OnBuyClicked);
    model.BuyButtonModel.Text = price;
    model.BuyButtonModel.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    model.BuyButtonModel.ColorData.BackgroundColor = {0.98f, 0.76f, 0.24f, 1};
    model.BuyButtonModel.ColorData.TextColor = {0.10f, 0.16f, 0.22f, 1};
    model.BuyButtonModel.RippleColor = {1, 1, 1, 0.3f};
    if (_timedOfferService != nullptr) {
        for (const TimedOfferReward& reward : _timedOfferService->GetRewards()) {
            const auto type = static_cast<ItemType>(reward.type);
            model.RewardList.emplace_back(type, _gameIconConfig != nullptr ? _gameIconConfig->GetIcon(type).iconSprite : nullptr,
                                          reward.amount);
        }
    }
    return model;
}

void TimedOfferPopupViewController::OnBuild() {
    // The view can be null, in which case filling is skipped but the open event is still sent.
    if (TimedOfferPopupView* shown = view()) shown->InitializeView(BuildModel());
    SendPopupOpenEvent();
}

void TimedOfferPopupViewController::OnOpen() {
    Base::OnOpen();
    if (TimedOfferPopupView* shown = view()) shown->FadeIn();
}

void TimedOfferPopupViewController::OnStartClose() {
    // The panel is lent until the close completes, so its fade-out starts with the closing.
    if (TimedOfferPopupView* shown = view()) shown->FadeOut();
}

void TimedOfferPopupViewController::OnClose() {
    Base::OnClose();
    // The member is emptied before the call, so a callback that leads to a new request can store
    // its own callback without it being wiped afterwards.
    if (auto callback = std::exchange(_onCloseCallback, nullptr)) callback();
}

void TimedOfferPopupViewController::OnBuyClicked() {
    if (_timedOfferService != nullptr) _timedOfferService->TryBuyProduct();
    // The popup closes without waiting for the store; rewards are granted in
    // TimedOfferService::OnTimedOfferPurchased.
    Close();
}

}  // namespace Game
